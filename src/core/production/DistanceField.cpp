#include "core/production/DistanceField.h"

#include <algorithm>

namespace tamblor {

namespace {

constexpr float kFar = 1e20f;

// One row or column of the squared distance transform (Felzenszwalb and
// Huttenlocher): f holds 0 on the set and kFar elsewhere, or the previous pass's
// values; d receives the lower envelope of the parabolas rooted at f.
void transform1d(const float *f, float *d, int n, std::vector<int> &v, std::vector<double> &z)
{
    const auto at = [](auto &a, int i) -> auto &
    {
        return a[static_cast<std::size_t>(i)];
    };
    const auto meet = [&](int q, int p) {
        const double fq = double(f[q]) + double(q) * q, fp = double(f[p]) + double(p) * p;
        return (fq - fp) / (2.0 * (q - p));
    };
    int k = 0;
    at(v, 0) = 0;
    at(z, 0) = -double(kFar);
    at(z, 1) = double(kFar);
    for (int q = 1; q < n; ++q) {
        double s = meet(q, at(v, k));
        while (s <= at(z, k)) {
            --k;
            s = meet(q, at(v, k));
        }
        ++k;
        at(v, k) = q;
        at(z, k) = s;
        at(z, k + 1) = double(kFar);
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (at(z, k + 1) < q)
            ++k;
        const int p = at(v, k);
        d[q] = static_cast<float>(double(q - p) * (q - p) + f[p]);
    }
}

std::vector<float> distanceTransform(const PixelGrid &grid, bool toSet)
{
    const int w = grid.width, h = grid.height;
    std::vector<float> field(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (std::size_t i = 0; i < field.size(); ++i)
        field[i] = (grid.on[i] != 0) == toSet ? 0.0f : kFar;
    const int n = std::max(w, h);
    std::vector<float> f(static_cast<std::size_t>(n));
    std::vector<double> z(static_cast<std::size_t>(n) + 1);
    std::vector<int> v(static_cast<std::size_t>(n));
    // Columns a block at a time, copied out row by row, so that the image is
    // read along its rows.
    constexpr int kBlock = 32;
    std::vector<float> block(static_cast<std::size_t>(kBlock) * static_cast<std::size_t>(h));
    for (int x0 = 0; x0 < w; x0 += kBlock) {
        const int columns = std::min(kBlock, w - x0);
        for (int y = 0; y < h; ++y) {
            const float *row = field.data() + static_cast<std::ptrdiff_t>(y) * w + x0;
            for (int b = 0; b < columns; ++b)
                block[static_cast<std::size_t>(b) * static_cast<std::size_t>(h) + static_cast<std::size_t>(y)] = row[b];
        }
        for (int b = 0; b < columns; ++b) {
            float *column = block.data() + static_cast<std::ptrdiff_t>(b) * h;
            std::copy(column, column + h, f.begin());
            transform1d(f.data(), column, h, v, z);
        }
        for (int y = 0; y < h; ++y) {
            float *row = field.data() + static_cast<std::ptrdiff_t>(y) * w + x0;
            for (int b = 0; b < columns; ++b)
                row[b] = block[static_cast<std::size_t>(b) * static_cast<std::size_t>(h) + static_cast<std::size_t>(y)];
        }
    }
    for (int y = 0; y < h; ++y) {
        float *row = field.data() + static_cast<std::ptrdiff_t>(y) * w;
        std::copy(row, row + w, f.begin());
        transform1d(f.data(), row, w, v, z);
    }
    return field;
}

} // namespace

std::vector<float> squaredDistanceToSet(const PixelGrid &set)
{
    return distanceTransform(set, true);
}

std::vector<float> squaredDistanceToOutside(const PixelGrid &set)
{
    return distanceTransform(set, false);
}

PixelGrid thinParts(const PixelGrid &set, double r, const std::vector<float> &distanceToOutside)
{
    const auto r2 = static_cast<float>(r * r);
    // Where a disc's centre can stand: farther than r from the outside.
    PixelGrid centres{set.width, set.height, std::vector<std::uint8_t>(set.on.size())};
    for (std::size_t i = 0; i < set.on.size(); ++i)
        centres.on[i] = distanceToOutside[i] > r2 ? 1 : 0;
    const std::vector<float> reach = squaredDistanceToSet(centres);
    PixelGrid thin{set.width, set.height, std::vector<std::uint8_t>(set.on.size())};
    for (std::size_t i = 0; i < set.on.size(); ++i)
        thin.on[i] = set.on[i] != 0 && reach[i] > r2 ? 1 : 0;
    return thin;
}

} // namespace tamblor
