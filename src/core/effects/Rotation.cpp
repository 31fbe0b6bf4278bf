/*
 * Rotates the 768 x 768 square about its centre by mapping every non-white source pixel forward
 * into a white scratch image, painted in the ink colour. Sine and cosine come from integer tables,
 * and their products are divided by 1000. The result then replaces the top-left 767 x 767 of the
 * image. A whole turn returns false and leaves the image as it was.
 */
#include "core/effects/Rotation.h"

#include "core/geometry/Trig.h"

namespace tamblor {

namespace {
constexpr int kRotationSize = 768;
constexpr int kRotationHalf = 384;
constexpr int kResultSize = 767; // the last row and column are not replaced
constexpr QRgb kWhiteRgb = 0xFFFFFFFFu;
} // namespace

bool rotateImage(QImage &image, int degrees, WinColour ink, const EffectSteps &steps)
{
    if (isWholeTurn(degrees))
        return false;
    Canvas canvas(image); // makes the image RGB32

    QImage scratch(kRotationSize, kRotationSize, QImage::Format_RGB32);
    scratch.fill(Qt::white);

    // Negative angles are moved up by one turn of 1440 table steps: -90 becomes 1080.
    int a = degrees * 4;
    if (a < 0)
        a += 1440;
    const int s = sinTable(a);
    const int c = cosTable(a);
    const QRgb inkRgb = toQRgb(ink);

    auto plot = [&](int X, int Y) {
        if (X >= 0 && Y >= 0 && X < kRotationSize && Y < kRotationSize)
            reinterpret_cast<QRgb *>(scratch.scanLine(Y))[X] = inkRgb;
    };
    for (int y = -kRotationHalf; y < kRotationHalf; ++y) {
        const int by = y + kRotationHalf;
        if (by < image.height()) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(by));
            const int w = image.width();
            for (int x = -kRotationHalf; x < kRotationHalf; ++x) {
                const int bx = x + kRotationHalf;
                if (bx >= w || row[bx] == kWhiteRgb)
                    continue; // outside the image or pure white
                const int X = (c * x) / 1000 - (s * y) / 1000 + kRotationHalf;
                const int Y = (c * y) / 1000 + (s * x) / 1000 + kRotationHalf;
                plot(X, Y);
                // A pixel read past the right edge is an invalid colour: not white.
                if (bx + 1 >= w || row[bx + 1] != kWhiteRgb)
                    plot(X + 1, Y);
            }
        }
        steps.stepDone(y + kRotationHalf, kRotationSize - 1);
    }
    // The area is whitened before the scratch image is copied over it.
    canvas.whiten(QRect(0, 0, kResultSize, kResultSize));
    copySquare(scratch, image, kResultSize);
    steps.passDone();
    return true;
}

} // namespace tamblor
