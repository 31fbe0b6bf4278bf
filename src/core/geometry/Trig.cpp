#include "core/geometry/Trig.h"

#include <cmath>

namespace tamblor {

namespace {
// In double precision: every entry is the same as in extended precision (a test
// checks all of them), at a tenth of the cost on every start.
TrigTables buildTables()
{
    TrigTables t;
    const double pi = 3.14159265358979323846;
    for (int i = 0; i <= 2880; ++i) {
        const double angle = static_cast<double>(i) / 720.0 * pi;
        t.sin[static_cast<std::size_t>(i)] = static_cast<int>(std::nearbyint(std::sin(angle) * 1000.0));
        t.cos[static_cast<std::size_t>(i)] = static_cast<int>(std::nearbyint(std::cos(angle) * 1000.0));
    }
    return t;
}
} // namespace

const TrigTables &trig()
{
    static const TrigTables tables = buildTables();
    return tables;
}

} // namespace tamblor
