/*
 * Keeps a 64-bit Mersenne Twister together with the seed it was last given, so a run can be
 * repeated; below() gives 0 for any range of one or less.
 */
#include "core/document/Random.h"

#include <chrono>

namespace tamblor {

Random::Random()
{
    seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void Random::seed(std::uint64_t value)
{
    seed_ = value;
    engine_.seed(value);
}

int Random::below(int range)
{
    if (range <= 1)
        return 0;
    std::uniform_int_distribution<int> dist(0, range - 1);
    return dist(engine_);
}

} // namespace tamblor
