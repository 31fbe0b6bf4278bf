#include "core/geometry/Trig.h"

#include <cmath>

namespace tamblor {

namespace {
TrigTables buildTables()
{
    TrigTables t;
    const long double pi = 3.14159265358979323846264338327950288L;
    for (int i = 0; i <= 2880; ++i) {
        const long double angle = static_cast<long double>(i) / 720.0L * pi;
        t.sin[static_cast<std::size_t>(i)] = static_cast<int>(std::nearbyintl(std::sin(angle) * 1000.0L));
        t.cos[static_cast<std::size_t>(i)] = static_cast<int>(std::nearbyintl(std::cos(angle) * 1000.0L));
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
