#include "core/effects/Hollowing.h"

#include "core/raster/Canvas.h"
#include "core/util/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tamblor {

namespace {

constexpr int kLastAreaPixel = kAgeingArea - 1;

bool isPaperForHollowing(QRgb p)
{
    // 0x00BBGGRR >= 0xFFFFF0: blue and green 255, red 240 or more.
    return (p & 0x0000FFFFu) == 0x0000FFFFu && (p & 0x00FF0000u) >= 0x00F00000u;
}

} // namespace

void hollowOut(QImage &image, int radius, const EffectSteps &steps)
{
    Canvas canvas(image); // makes the image RGB32
    const int r = std::max(0, radius);
    const InkMask snapshot =
        inkSnapshot(image, [&](int row) { steps.stepDone(static_cast<long long>(row) * 50 / kLastAreaPixel, 100); });
    const InkMask hollow = hollowMask(
        snapshot, r, [&](int y) { steps.stepDone(static_cast<long long>(y + r) * 50 / kLastAreaPixel + 50, 100); });
    const int w = std::min(kAgeingArea, image.width());
    const int h = std::min(kAgeingArea, image.height());
    const QRgb white = toQRgb(kWhite);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const std::uint8_t *marks = hollow.data() + static_cast<std::ptrdiff_t>(y) * kAgeingArea;
        for (int x = 0; x < w; ++x)
            if (marks[x])
                line[x] = white;
    }
    steps.passDone();
}

InkMask inkSnapshot(const QImage &image, const std::function<void(int row)> &rowDone)
{
    InkMask snapshot(static_cast<std::size_t>(kAgeingArea) * kAgeingArea, 1);
    const QImage source = asRgb32(image);
    const int w = std::min(kAgeingArea, source.width());
    const int h = std::min(kAgeingArea, source.height());
    for (int y = 0; y < kAgeingArea; ++y) {
        if (y < h) {
            const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
            std::uint8_t *out = snapshot.data() + static_cast<std::ptrdiff_t>(y) * kAgeingArea;
            for (int x = 0; x < w; ++x)
                out[x] = isPaperForHollowing(line[x]) ? 0 : 1;
        }
        if (rowDone)
            rowDone(y);
    }
    return snapshot;
}

std::vector<int> discHalfWidths(int radius)
{
    std::vector<int> f;
    for (int d = 0; d <= radius; ++d)
        f.push_back(roundi(std::sqrt(static_cast<double>(radius * radius - d * d))));
    return f;
}

InkMask hollowMask(const InkMask &snapshot, int radius, const std::function<void(int y)> &rowDone)
{
    constexpr int n = kAgeingArea;
    InkMask hollow(static_cast<std::size_t>(n) * n, 0);
    if (radius < 0)
        return hollow;
    // runs[y][x]: the run of equal cells that starts at (x, y) and goes right,
    // itself included: +length for ink, -length for paper.
    std::vector<std::int16_t> runs(static_cast<std::size_t>(n) * n);
    for (int y = 0; y < n; ++y) {
        const std::uint8_t *ink = snapshot.data() + static_cast<std::ptrdiff_t>(y) * n;
        std::int16_t *run = runs.data() + static_cast<std::ptrdiff_t>(y) * n;
        std::int16_t next = 0;
        for (int x = n - 1; x >= 0; --x) {
            if (ink[x])
                next = next > 0 ? static_cast<std::int16_t>(next + 1) : std::int16_t{1};
            else
                next = next < 0 ? static_cast<std::int16_t>(next - 1) : std::int16_t{-1};
            run[x] = next;
        }
    }
    const std::vector<int> f = discHalfWidths(radius);
    const auto rowAt = [&](int y) { return runs.data() + static_cast<std::ptrdiff_t>(y) * n; };

    // One disc row of half-width hw through column x, in one comparison. When
    // the row is all ink, returns 0 and lowers slack to the number of further
    // columns for which it stays all ink. Otherwise returns how far to move on:
    // every disc before that column meets the same paper cell.
    const auto probe = [](const std::int16_t *row, int x, int hw, int &slack) {
        const int run = row[x - hw];
        const int need = 2 * hw + 1;
        if (run >= need) {
            slack = std::min(slack, run - need);
            return 0;
        }
        return run > 0 ? run + 1 : -run; // past the paper cell after a short run, or past the paper
    };

    for (int y = radius; y <= n - 1 - radius; ++y) {
        std::uint8_t *out = hollow.data() + static_cast<std::ptrdiff_t>(y) * n;
        for (int x = radius; x <= n - 1 - radius;) {
            int slack = n;
            // The centre row (the widest) first: it decides most pixels.
            int jump = probe(rowAt(y), x, f[0], slack);
            for (int d = 1; d <= radius && jump == 0; ++d) {
                const int hw = f[static_cast<std::size_t>(d)];
                jump = probe(rowAt(y - d), x, hw, slack);
                if (jump == 0)
                    jump = probe(rowAt(y + d), x, hw, slack);
            }
            if (jump == 0) {
                // Every row stays all ink for slack more columns.
                const int last = std::min(x + slack, n - 1 - radius);
                std::fill(out + x, out + last + 1, std::uint8_t{1});
                x = last + 1;
            } else {
                x += jump;
            }
        }
        if (rowDone)
            rowDone(y);
    }
    return hollow;
}

InkMask hollowMaskDirect(const InkMask &snapshot, int radius)
{
    constexpr int n = kAgeingArea;
    InkMask hollow(static_cast<std::size_t>(n) * n, 0);
    if (radius < 0)
        return hollow;
    const std::vector<int> f = discHalfWidths(radius);
    const auto ink = [&](int x, int y) { return snapshot[static_cast<std::size_t>(y * n + x)] != 0; };
    // Stops at the first paper cell, row by row from the centre outwards.
    const auto discIsInk = [&](int x, int y) {
        for (int d = 0; d <= radius; ++d) {
            const int fd = f[static_cast<std::size_t>(d)];
            for (int c = x - fd; c <= x + fd; ++c)
                if (!ink(c, y - d) || !ink(c, y + d))
                    return false;
        }
        return true;
    };
    for (int y = radius; y <= n - 1 - radius; ++y)
        for (int x = radius; x <= n - 1 - radius; ++x)
            hollow[static_cast<std::size_t>(y * n + x)] = discIsInk(x, y) ? 1 : 0;
    return hollow;
}

} // namespace tamblor
