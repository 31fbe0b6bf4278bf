#pragma once
// Exact Euclidean distances on a pixel grid, and the morphological opening
// built on them: what a disc of a given size cannot reach inside a set.

#include <cstdint>
#include <vector>

namespace tamblor {

struct PixelGrid {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> on; // 1 for a pixel of the set, row after row

    bool at(int x, int y) const
    {
        return on[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] != 0;
    }
};

// For every pixel the squared distance (in pixels) to the nearest pixel of the
// set (0 on it); a set without pixels gives a huge value everywhere. Pixels
// beyond the grid belong to no set.
std::vector<float> squaredDistanceToSet(const PixelGrid &set);
// The same for the pixels outside the set.
std::vector<float> squaredDistanceToOutside(const PixelGrid &set);
// The same written into field, whose memory is reused.
void squaredDistanceToSet(const PixelGrid &set, std::vector<float> &field);
void squaredDistanceToOutside(const PixelGrid &set, std::vector<float> &field);

// The pixels of the set that a disc of radius r (pixels) lying wholly inside
// the set cannot cover: its thin parts, and the tips of its sharp corners.
PixelGrid thinParts(const PixelGrid &set, double r, const std::vector<float> &distanceToOutside);
// The same with a field of the grid's size to work in.
PixelGrid thinParts(const PixelGrid &set, double r, const std::vector<float> &distanceToOutside,
                    std::vector<float> &scratch);

} // namespace tamblor
