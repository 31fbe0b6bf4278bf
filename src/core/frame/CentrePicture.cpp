/*
 * Turns the loaded centre picture into two-tone output, where a pixel is dark when its red + green
 * + blue falls below a threshold. centrePreview samples the picture nearest-neighbour onto a fixed
 * 89 x 89 square. centrePictureBox works out the box half sizes, either from the free room inside
 * the rings or from the picture's own size, then scales them by the size percentages and places
 * the box by the picture offset. imposeCentrePicture uses that box to paint the dark pixels in ink
 * onto the part of the box that lies on the canvas image. When the canvas has a shape sink, it
 * also records the whole picture there as a mono image with a transform.
 */
#include "core/frame/CentrePicture.h"

#include "core/progress/Progress.h"
#include "core/document/DesignMeasures.h"
#include "core/document/SealDesign.h"
#include "core/frame/PicturePath.h"
#include "core/geometry/InsetPath.h"
#include "core/raster/Canvas.h"
#include "core/raster/ShapeSink.h"
#include "core/util/Numbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tamblor {

namespace {

constexpr int kPreviewSide = 89;
constexpr long long kNoSampleDistance = 100000; // the squared radius when no sample is nearer
// Box sizes and offsets are held within this many pixels: far beyond any image,
// near enough to keep the pixel arithmetic inside int.
constexpr long long kFarPixels = 1'000'000;

// A box size taken from settings is held to ±kFarPixels before it is narrowed to int, so later
// sums such as centre + dx cannot leave int.
int clampedPixels(long long value)
{
    return static_cast<int>(std::clamp(value, -kFarPixels, kFarPixels));
}

// The test is strictly below the threshold, so with threshold 384 a mid grey of (128, 128, 128)
// sums to 384 and is not dark.
bool isDark(QRgb c, int threshold)
{
    return qRed(c) + qGreen(c) + qBlue(c) < threshold;
}

// Radius of the free circle inside a segmented contour: the nearest sample of
// the inset path at depth ringInset.
int segmentedFreeRadius(const SealDesign &design, int ringInset)
{
    InsetPath path;
    sampleInsetContour(design, ringInset, path);
    // When the inset path has no samples (insetLast -1), the loop below does not run and the
    // radius comes out as the rounded root of kNoSampleDistance.
    long long nearest = kNoSampleDistance;
    for (int i = 0; i <= path.insetLast; ++i) {
        const long long x = path.insetX[static_cast<std::size_t>(i)];
        const long long y = path.insetY[static_cast<std::size_t>(i)];
        nearest = std::min(nearest, x * x + y * y);
    }
    // The loop keeps squared distances and takes the root only once, of the smallest.
    return roundi(std::sqrt(double(nearest)));
}

// Source index of box offset d (-h..h): ((d + h) * size div h) div 2, kept
// inside the picture.
int sourceIndex(int d, int h, int size)
{
    // With h = 10 and size = 5, offset -10 maps to 0, offset 0 maps to 50 / 10 / 2 = 2, and offset
    // 10 maps to 5.
    const int s = static_cast<int>((static_cast<long long>(d) + h) * size / h / 2);
    // Only d = h reaches s = size, one past the last pixel, and that case is pulled back to size -
    // 1.
    return s > size - 1 ? s - 1 : s;
}

// Source indices of the box offsets first..last.
std::vector<int> sourceIndices(int first, int last, int h, int size)
{
    std::vector<int> indices;
    for (int d = first; d <= last; ++d)
        indices.push_back(sourceIndex(d, h, size));
    return indices;
}

// The picture's dark pixels as a shape: source pixel s covers the box offsets
// whose sourceIndex is s, 2h / size pixels of the box each.
void recordCentrePicture(ShapeSink &shapes, const QImage &source, int threshold, const PictureBox &box)
{
    // Index 1 of the colour table is black, so each dark pixel is written as 1.
    QImage dark(source.size(), QImage::Format_Mono);
    dark.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            dark.setPixel(x, y, isDark(in[x], threshold) ? 1 : 0);
    }
    // The transform sends source pixel (0, 0) to the box's top-left corner and stretches the
    // picture width to 2·hx and its height to 2·hy.
    QTransform toImage;
    toImage.translate(box.centre.x() - box.hx, box.centre.y() - box.hy);
    toImage.scale(2.0 * box.hx / source.width(), 2.0 * box.hy / source.height());
    // The element kind is set before the picture, so the sink files the picture under it.
    shapes.setElement({ShapeElement::Kind::CentrePicture});
    shapes.picture(dark, toImage);
}

} // namespace

int brightnessThreshold(int trackPosition)
{
    return 384 - trackPosition;
}

QImage centrePreview(const QImage &picture, int threshold, const Progress &progress)
{
    QImage preview(kPreviewSide, kPreviewSide, QImage::Format_RGB32);
    preview.fill(Qt::white);
    if (picture.isNull())
        return preview;
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const int w = source.width(), h = source.height();
    const QRgb black = qRgb(0, 0, 0);
    int shown = -1;
    for (int i = 0; i < kPreviewSide; ++i) {
        // Outer index i is the preview column: with a source width of 178, column i reads source
        // column 2i.
        const int sx = i * w / kPreviewSide;
        for (int j = 0; j < kPreviewSide; ++j) {
            // The percentage climbs to 100 on the last pixel: (88·88 + 88)·100 / 7832 = 100.
            // Progress is reported only when this value changes.
            const int percent = (i * 88 + j) * 100 / 7832;
            if (percent != shown) {
                progress.report(ProgressStage::LoadCentrePicture, percent, 100);
                shown = percent;
            }
            // Source row j·h/89 is read for preview row j; the picture was converted to RGB32
            // above, so each scan line holds QRgb values.
            const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(j * h / kPreviewSide));
            if (isDark(in[sx], threshold))
                reinterpret_cast<QRgb *>(preview.scanLine(j))[i] = black;
        }
    }
    return preview;
}

PictureBox centrePictureBox(const SealDesign &design, const SealPictures &pictures, int ringInset)
{
    const Settings &s = design.settings;
    PictureBox box;
    // With auto size, a round contour uses its smaller radius less ringInset, and any other
    // contour uses the distance to the nearest sample of its inset path.
    if (s.pictureAutoSize) {
        const int r = design.contourRound ? std::min(design.radiusXPx, design.radiusYPx) - ringInset
                                          : segmentedFreeRadius(design, ringInset);
        box.hx = box.hy = r;
    } else {
        // Without auto size, the box starts at half the picture's own size.
        box.hx = pictures.centrePicture.width() / 2;
        box.hy = pictures.centrePicture.height() / 2;
    }
    // The size settings are percentages: pictureSizeX 150 on hx 40 gives 60.
    box.hx = clampedPixels(static_cast<long long>(s.pictureSizeX) * box.hx / 100);
    box.hy = clampedPixels(static_cast<long long>(s.pictureSizeY) * box.hy / 100);
    // Only zero is raised to 1; a negative half size is kept, so imposeCentrePicture draws nothing
    // for it.
    if (box.hx == 0)
        box.hx = 1;
    if (box.hy == 0)
        box.hy = 1;
    const int half = design.imageSize / 2;
    // The offsets in millimetres become pixels from the image centre, which is half the image
    // side.
    box.centre = {design.mmToPx(pictureOffsetXMm(design)) + half, design.mmToPx(pictureOffsetYMm(design)) + half};
    return box;
}

void imposeCentrePicture(const SealDesign &design, const SealPictures &pictures, Canvas &canvas, int ringInset,
                         const Progress &progress)
{
    if (!design.settings.centrePicture)
        return;
    const PictureBox box = centrePictureBox(design, pictures, ringInset);
    const QImage &picture = pictures.centrePicture;
    // A negative half size means the rings leave no room, so the stage draws nothing.
    if (picture.isNull() || box.hx < 0 || box.hy < 0)
        return;
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const int threshold = brightnessThreshold(design.settings.brightness);
    const QRgb ink = toQRgb(design.inkColour);
    QImage &image = canvas.image();
    // The sink receives the whole picture before the clipped painting below.
    if (ShapeSink *shapes = canvas.shapeSink())
        recordCentrePicture(*shapes, source, threshold, box);

    // Only the part of the box that lies on the image is walked.
    const int firstX = std::max(-box.hx, -box.centre.x());
    const int lastX = std::min(box.hx, image.width() - 1 - box.centre.x());
    const int firstY = std::max(-box.hy, -box.centre.y());
    const int lastY = std::min(box.hy, image.height() - 1 - box.centre.y());
    // Every column uses the same row offsets, so their source rows are worked out once.
    const std::vector<int> rows = sourceIndices(firstY, lastY, box.hy, source.height());
    long long shown = -1;
    for (int dx = firstX; dx <= lastX; ++dx) {
        // The percentage is measured over the whole box, so when the left side is clipped it
        // starts above 0. With hx 50, offset dx 50 gives 100.
        const long long percent = static_cast<long long>(dx + box.hx) * 100 / (2LL * box.hx);
        if (percent != shown) {
            progress.report(ProgressStage::CentrePicture, percent, 100);
            shown = percent;
        }
        const int sx = sourceIndex(dx, box.hx, source.width());
        const int x = box.centre.x() + dx;
        for (int dy = firstY; dy <= lastY; ++dy) {
            // rows is indexed from firstY, matching how sourceIndices filled it.
            const int sy = rows[static_cast<std::size_t>(dy - firstY)];
            if (isDark(reinterpret_cast<const QRgb *>(source.constScanLine(sy))[sx], threshold))
                reinterpret_cast<QRgb *>(image.scanLine(box.centre.y() + dy))[x] = ink;
        }
    }
}

} // namespace tamblor
