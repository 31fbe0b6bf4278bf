/*
 * Converts an image to a one-bit potrace bitmap, runs potrace on it and turns the resulting curves
 * into a single QPainterPath in the image's pixel coordinates. The bitmap struct owns the word
 * buffer its map points into, so the map stays valid for the whole trace. Each potrace path
 * becomes one closed subpath. Holes and islands come out as further subpaths, and the odd-even
 * fill sorts them out.
 */
#include "core/production/Tracing.h"

#include <potracelib.h>

#include <climits>
#include <memory>
#include <vector>

namespace tamblor {

namespace {

constexpr int kWordBits = static_cast<int>(sizeof(potrace_word) * CHAR_BIT);
// The mask for a row's first pixel within a word. Later pixels shift right from it.
constexpr potrace_word kHighBit = potrace_word(1) << (kWordBits - 1);

// The bitmap as potrace reads it: rows of words, the first pixel in the highest bit.
struct PotraceBitmap {
    std::vector<potrace_word> words;
    potrace_bitmap_t bitmap{};
};

std::unique_ptr<PotraceBitmap> toPotrace(const QImage &image)
{
    // darkIsOne tells which bit value is the darker of the table's two colours; a table with fewer
    // than two entries is taken as bit 1 dark.
    const QImage mono =
        image.format() == QImage::Format_Mono ? image : image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    // Format_Mono from a conversion puts black at index 0 or 1 as its table says.
    const bool darkIsOne = mono.colorCount() < 2 || qGray(mono.color(1)) < qGray(mono.color(0));
    auto result = std::make_unique<PotraceBitmap>();
    const int w = mono.width(), h = mono.height();
    // Words per row, rounded up: a 100-pixel row with 64-bit words needs 2, and pixel 70 goes into
    // word 1 under the mask kHighBit >> 6.
    const int dy = (w + kWordBits - 1) / kWordBits;
    // Zero-filled so that padding bits past the width, and all light pixels, stay 0.
    result->words.assign(static_cast<std::size_t>(dy) * static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y) {
        const uchar *line = mono.constScanLine(y);
        potrace_word *row = result->words.data() + static_cast<std::ptrdiff_t>(y) * dy;
        for (int x = 0; x < w; ++x) {
            // Format_Mono packs eight pixels per byte, the first in the byte's most significant
            // bit.
            const bool one = (line[x >> 3] >> (7 - (x & 7))) & 1;
            if (one == darkIsOne)
                row[x / kWordBits] |= kHighBit >> (x % kWordBits);
        }
    }
    result->bitmap.w = w;
    result->bitmap.h = h;
    result->bitmap.dy = dy;
    result->bitmap.map = result->words.data();
    return result;
}

QPointF point(const potrace_dpoint_t &p)
{
    return {p.x, p.y};
}

void addCurve(QPainterPath &path, const potrace_curve_t &curve)
{
    if (curve.n <= 0)
        return;
    // A potrace curve starts at the end point of its last segment, so the path begins there.
    path.moveTo(point(curve.c[curve.n - 1][2]));
    for (int i = 0; i < curve.n; ++i) {
        const auto *c = curve.c[i];
        if (curve.tag[i] == POTRACE_CURVETO) {
            path.cubicTo(point(c[0]), point(c[1]), point(c[2]));
        } else {
            // A corner segment runs straight to its vertex c[1] and then to its end c[2]. Its c[0]
            // is not used.
            path.lineTo(point(c[1]));
            path.lineTo(point(c[2]));
        }
    }
    path.closeSubpath();
}

} // namespace

QPainterPath traceDarkPixels(const QImage &bitmap)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    if (bitmap.isNull())
        return path;
    const auto input = toPotrace(bitmap);
    // Holding the parameters and the state in unique_ptrs with potrace's free functions releases
    // them on every return.
    std::unique_ptr<potrace_param_t, decltype(&potrace_param_free)> param(potrace_param_default(), &potrace_param_free);
    if (!param)
        return path;
    // potrace's turdsize drops specks of up to that many pixels, so 0 keeps them all.
    param->turdsize = 0; // keep every speck: a dot of the picture is part of the seal
    std::unique_ptr<potrace_state_t, decltype(&potrace_state_free)> state(potrace_trace(param.get(), &input->bitmap),
                                                                          &potrace_state_free);
    // A failed trace returns the empty path.
    if (!state || state->status != POTRACE_STATUS_OK)
        return path;
    for (const potrace_path_t *p = state->plist; p != nullptr; p = p->next)
        addCurve(path, p->curve);
    return path;
}

} // namespace tamblor
