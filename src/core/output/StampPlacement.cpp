#include "core/output/StampPlacement.h"

#include "core/document/SealDocument.h"

#include <algorithm>

namespace tamblor {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kRightMarginMm = 60.0;
constexpr double kBottomMarginMm = 67.0;

// The centre kept where the whole seal fits along one side; the middle when it cannot.
double keepWithin(double centre, double side, double seal)
{
    if (seal >= side)
        return side / 2;
    return std::clamp(centre, seal / 2, side - seal / 2);
}

} // namespace

int normalisedRotation(long long degrees)
{
    if (degrees % 90 != 0)
        return 0;
    const long long turned = ((degrees % 360) + 360) % 360;
    return static_cast<int>(turned);
}

QSizeF shownPageSizeMm(const PdfPageBox &page)
{
    const double scale = page.userUnit / kPointsPerMm;
    const QSizeF size(page.cropBox.width() * scale, page.cropBox.height() * scale);
    return page.rotation == 90 || page.rotation == 270 ? size.transposed() : size;
}

QSizeF sealSizeOnPaperMm(const SealDocument &doc)
{
    const double mmPerPixel = static_cast<double>(doc.design.sealSizeMm) / doc.design.imageSize;
    return {doc.image.workImage.width() * mmPerPixel, doc.image.workImage.height() * mmPerPixel};
}

QPointF defaultStampPlaceMm(QSizeF pageMm, QSizeF sealMm)
{
    return {keepWithin(pageMm.width() - kRightMarginMm, pageMm.width(), sealMm.width()),
            keepWithin(pageMm.height() - kBottomMarginMm, pageMm.height(), sealMm.height())};
}

QPointF shownMmToUser(const PdfPageBox &page, QPointF placeMm)
{
    const double unitsPerMm = kPointsPerMm / page.userUnit;
    const double u = placeMm.x() * unitsPerMm; // right along the shown page
    const double v = placeMm.y() * unitsPerMm; // down the shown page
    const PdfRect &box = page.cropBox;
    const double x0 = box.left, x1 = box.right, y0 = box.bottom, y1 = box.top;
    switch (page.rotation) {
    case 90: return {x0 + v, y0 + u};
    case 180: return {x1 - u, y0 + v};
    case 270: return {x1 - v, y1 - u};
    default: return {x0 + u, y1 - v};
    }
}

PdfMatrix stampMatrix(const PdfPageBox &page, QPointF placeMm, QSizeF sealMm)
{
    const double unitsPerMm = kPointsPerMm / page.userUnit;
    // The centre in user space, and the picture's turn: a page shown turned
    // clockwise by r needs the seal turned counter-clockwise by r to stand upright.
    const QPointF centre = shownMmToUser(page, placeMm);
    const double cx = centre.x(), cy = centre.y();
    double cosA = 1, sinA = 0;
    switch (page.rotation) {
    case 90: sinA = 1, cosA = 0; break;
    case 180: cosA = -1; break;
    case 270: sinA = -1, cosA = 0; break;
    default: break;
    }
    const double w = sealMm.width() * unitsPerMm;
    const double h = sealMm.height() * unitsPerMm;
    PdfMatrix m;
    m.a = w * cosA;
    m.b = w * sinA;
    m.c = -h * sinA;
    m.d = h * cosA;
    // The unit square's centre (0.5, 0.5) lands on (cx, cy).
    m.e = cx - (m.a + m.c) / 2;
    m.f = cy - (m.b + m.d) / 2;
    return m;
}

} // namespace tamblor
