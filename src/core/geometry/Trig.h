#pragma once
#include <array>

namespace tamblor {

// Sine and cosine times 1000 in quarter-degree steps, indices 0..2880 (two turns).
struct TrigTables {
    std::array<int, 2881> sin{};
    std::array<int, 2881> cos{};
};
const TrigTables &trig();
inline int sinTable(int i)
{
    return trig().sin.at(static_cast<std::size_t>(i));
}
inline int cosTable(int i)
{
    return trig().cos.at(static_cast<std::size_t>(i));
}

} // namespace tamblor
