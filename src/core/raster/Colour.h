#pragma once
// Ink colour from the three sliders.

#include <cstdint>

namespace tamblor {

// TrackBar2 + TrackBar3 * 256 + TrackBar4 * 65536 (red in the low byte).
constexpr std::uint32_t inkFromTrackBars(int red, int green, int blue)
{
    return static_cast<std::uint32_t>(red) + static_cast<std::uint32_t>(green) * 256u +
           static_cast<std::uint32_t>(blue) * 65536u;
}

} // namespace tamblor
