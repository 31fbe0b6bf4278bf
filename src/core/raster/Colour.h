#pragma once
// Ink colour from the three sliders.

#include <cstdint>

namespace tamblor {

// Red + green * 256 + blue * 65536 from the sliders (red in the low byte).
constexpr std::uint32_t inkFromTrackBars(int red, int green, int blue)
{
    return static_cast<std::uint32_t>(red) + static_cast<std::uint32_t>(green) * 256u +
           static_cast<std::uint32_t>(blue) * 65536u;
}

} // namespace tamblor
