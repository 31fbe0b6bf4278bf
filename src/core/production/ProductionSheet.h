#pragma once
// The seal laid out for the stamp maker: the vector form placed on a sheet in
// millimetres (y downward), mirrored or not, with the negative's ground and the
// cut contour. Every file and the preview draw from this one sheet.

#include "core/production/VectorForm.h"

#include <QPainterPath>
#include <QRgb>
#include <optional>
#include <vector>

namespace tamblor {

enum class ProductionFormat { Pdf, Svg, Eps, Tiff };

struct ProductionSettings {
    ProductionFormat format = ProductionFormat::Pdf;
    bool mirror = false;         // left and right swapped, as the plate reads
    bool negative = false;       // ink and paper swapped within the outline and the margin
    bool pureBlack = false;      // ink drawn black instead of the design's colour
    bool a4 = false;             // the seal centred on an A4 page instead of a sheet of its own size
    int dpi = 1200;              // the TIFF's resolution
    double marginMm = 2.0;       // paper around the seal's square
    std::optional<double> cutMm; // a cut contour this far outside the seal's outline
};

constexpr int kMinProductionDpi = 300;
constexpr int kMaxProductionDpi = 4800;
constexpr double kMaxMarginMm = 100.0;
constexpr double kCutLineMm = 0.01; // the cut contour's hairline
constexpr QRgb kCutColour = 0xFFFF0000u;

// Ink laid in order; each segment's ink is cut away by the cuts of its own and
// every later segment, as the working image's letters cut into the ink before them.
struct SheetSegment {
    std::vector<QPainterPath> inks;
    std::vector<QPainterPath> cuts;
};

struct ProductionSheet {
    double widthMm = 0;
    double heightMm = 0;
    QRgb ink = 0xFF000000u;
    bool negative = false;
    QPainterPath ground; // the negative's ink area (empty for a positive)
    std::vector<SheetSegment> segments;
    QPainterPath cutContour; // empty when none was asked for
    QTransform fromImage;    // working-image pixels to the sheet's millimetres
};

ProductionSheet layOutSheet(const VectorForm &form, const ProductionSettings &settings);

} // namespace tamblor
