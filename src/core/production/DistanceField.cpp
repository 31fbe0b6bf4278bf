#include "core/production/DistanceField.h"

#include <algorithm>
#include <thread>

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

// Runs work(begin, end) over parts of 0..count on the machine's cores.
template <typename Work> void inParallel(int count, const Work &work)
{
    const int cores = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    const int parts = std::clamp(count / 64, 1, cores);
    std::vector<std::thread> helpers;
    for (int t = 1; t < parts; ++t)
        helpers.emplace_back([&work, count, parts, t] { work(count * t / parts, count * (t + 1) / parts); });
    work(0, count / parts);
    for (std::thread &helper : helpers)
        helper.join();
}

// Writes into field (its memory reused: fields of a sheet at 2400 dpi are tens
// of megabytes, and fresh ones cost more in page faults than the transform).
void distanceTransform(const PixelGrid &grid, bool toSet, std::vector<float> &field)
{
    const int w = grid.width, h = grid.height;
    const auto uw = static_cast<std::size_t>(w);
    field.resize(uw * static_cast<std::size_t>(h));
    const auto squared = [](int d) { return static_cast<float>(double(d) * d); };
    // Down the columns: the squared distance to the nearest pixel of the set in
    // the same column, found by a pass down and a pass up, both along the rows.
    std::vector<int> nearest(uw, -1); // the row of the nearest such pixel passed, -1 for none
    for (int y = 0; y < h; ++y) {
        const std::uint8_t *on = grid.on.data() + static_cast<std::size_t>(y) * uw;
        float *row = field.data() + static_cast<std::size_t>(y) * uw;
        for (std::size_t x = 0; x < uw; ++x) {
            if ((on[x] != 0) == toSet)
                nearest[x] = y;
            row[x] = nearest[x] < 0 ? kFar : squared(y - nearest[x]);
        }
    }
    std::fill(nearest.begin(), nearest.end(), -1);
    for (int y = h - 1; y >= 0; --y) {
        const std::uint8_t *on = grid.on.data() + static_cast<std::size_t>(y) * uw;
        float *row = field.data() + static_cast<std::size_t>(y) * uw;
        for (std::size_t x = 0; x < uw; ++x) {
            if ((on[x] != 0) == toSet)
                nearest[x] = y;
            else if (nearest[x] >= 0)
                row[x] = std::min(row[x], squared(nearest[x] - y));
        }
    }
    // Along the rows: the lower envelope of the columns' parabolas.
    inParallel(h, [&](int begin, int end) {
        std::vector<float> f(uw);
        std::vector<double> z(uw + 1);
        std::vector<int> v(uw);
        for (int y = begin; y < end; ++y) {
            float *row = field.data() + static_cast<std::size_t>(y) * uw;
            std::copy(row, row + w, f.begin());
            transform1d(f.data(), row, w, v, z);
        }
    });
}

} // namespace

void squaredDistanceToSet(const PixelGrid &set, std::vector<float> &field)
{
    distanceTransform(set, true, field);
}

void squaredDistanceToOutside(const PixelGrid &set, std::vector<float> &field)
{
    distanceTransform(set, false, field);
}

std::vector<float> squaredDistanceToSet(const PixelGrid &set)
{
    std::vector<float> field;
    distanceTransform(set, true, field);
    return field;
}

std::vector<float> squaredDistanceToOutside(const PixelGrid &set)
{
    std::vector<float> field;
    distanceTransform(set, false, field);
    return field;
}

PixelGrid thinParts(const PixelGrid &set, double r, const std::vector<float> &distanceToOutside,
                    std::vector<float> &scratch)
{
    const auto r2 = static_cast<float>(r * r);
    // Where a disc's centre can stand: farther than r from the outside.
    PixelGrid centres{set.width, set.height, std::vector<std::uint8_t>(set.on.size())};
    for (std::size_t i = 0; i < set.on.size(); ++i)
        centres.on[i] = distanceToOutside[i] > r2 ? 1 : 0;
    squaredDistanceToSet(centres, scratch);
    const std::vector<float> &reach = scratch;
    PixelGrid thin{set.width, set.height, std::move(centres.on)};
    for (std::size_t i = 0; i < set.on.size(); ++i)
        thin.on[i] = set.on[i] != 0 && reach[i] > r2 ? 1 : 0;
    return thin;
}

PixelGrid thinParts(const PixelGrid &set, double r, const std::vector<float> &distanceToOutside)
{
    std::vector<float> scratch;
    return thinParts(set, r, distanceToOutside, scratch);
}

} // namespace tamblor
