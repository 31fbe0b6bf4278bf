#include "core/effects/Negative.h"

#include "core/raster/Canvas.h"

#include <algorithm>

namespace tamblor {

namespace {
constexpr int kNegativeArea = 768;
constexpr QRgb kChannelBits = 0x00FFFFFFu;
constexpr int kStripColumns = 64;
} // namespace

void makeNegative(QImage &image, const EffectSteps &steps)
{
    Canvas canvas(image); // makes the image RGB32
    const int w = std::min(kNegativeArea, image.width());
    const int h = std::min(kNegativeArea, image.height());
    // Column by column as the steps tell, done in strips of columns so that
    // each row's pixels are read in order.
    for (int first = 0; first < kNegativeArea; first += kStripColumns) {
        const int end = std::min(first + kStripColumns, kNegativeArea);
        for (int x = first; x < end; ++x)
            steps.stepDone(x, kNegativeArea - 1);
        const int stripEnd = std::min(end, w);
        for (int y = 0; y < h && first < stripEnd; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = first; x < stripEnd; ++x)
                line[x] ^= kChannelBits;
        }
    }
    steps.passDone();
}

} // namespace tamblor
