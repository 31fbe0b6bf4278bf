#pragma once
// "Испортить": hollows out thick areas of ink so that only a rim stays, as a
// worn stamp prints. The disc tests are exposed for tests and benchmarks.

#include "core/effects/AgeingStrokes.h"
#include "core/effects/EffectSteps.h"

#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

namespace tamblor {

// Whitens every pixel of the kAgeingArea square whose disc of the given radius
// (0 or more) was all ink before the effect began. Steps are percentages
// (done of 100): the snapshot takes 0..50, the disc tests 50..100, then the
// pass ends. The image becomes RGB32.
void hollowOut(QImage &image, int radius, const EffectSteps &steps = {});

// One byte per pixel of the kAgeingArea square, row by row: 1 ink, 0 paper.
// Paper is 0xFFFFF0 or more (blue and green 255, red 240 or more); pixels
// outside the image read as an invalid colour and count as ink.
using InkMask = std::vector<std::uint8_t>;
InkMask inkSnapshot(const QImage &image, const std::function<void(int row)> &rowDone = {});

// Half-widths of the disc rows: f(d) = Round(sqrt(r*r - d*d)), d = 0..r.
std::vector<int> discHalfWidths(int radius);

// Pixels (1 in the result) at least radius away from the area's border whose
// whole disc is ink in the snapshot. Uses per-row run lengths, so each disc row
// costs one comparison, and the run lengths tell how many following pixels share
// the outcome, so most pixels are never tested. rowDone is called after each
// tested row y.
InkMask hollowMask(const InkMask &snapshot, int radius, const std::function<void(int y)> &rowDone = {});
// The same by testing every cell of every disc; the reference for hollowMask.
InkMask hollowMaskDirect(const InkMask &snapshot, int radius);

} // namespace tamblor
