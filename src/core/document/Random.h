#pragma once
#include <cstdint>
#include <random>

namespace tamblor {

// The session's one uniform random generator: seeded from the clock at start,
// settable for repeatable tests and renders.
class Random {
public:
    Random();
    void seed(std::uint64_t value);
    std::uint64_t currentSeed() const { return seed_; }
    // Uniform integer in 0..range-1 (range > 0), as Random(range) of the old runtime.
    int below(int range);

private:
    std::uint64_t seed_ = 0;
    std::mt19937_64 engine_;
};

} // namespace tamblor
