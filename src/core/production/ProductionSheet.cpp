/*
 * Lays a vector form out on a sheet in millimetres: the sheet's size and ink, one transform from
 * working-image pixels to the sheet, the negative's ground and the cut contour grown from the
 * seal's outline, and the shapes grouped into segments. The transform centres the seal's square on
 * the sheet and, when mirrored, flips it within that same square. Shapes keep the order the form
 * recorded them in, and a new segment opens whenever ink follows a cut, so each segment is a run
 * of inks followed by the cuts that come after them.
 */
#include "core/production/ProductionSheet.h"

#include "core/raster/Canvas.h"

namespace tamblor {

namespace {

constexpr double kA4WidthMm = 210.0;
constexpr double kA4HeightMm = 297.0;

QTransform imageToSheet(const VectorForm &form, const ProductionSettings &settings, double widthMm, double heightMm)
{
    const double scale = form.mmPerPixel();
    // The seal's square is centred on the sheet: on A4 with a 40 mm seal, left = (210 - 40) / 2 =
    // 85.
    const double left = (widthMm - form.sealMm) / 2, top = (heightMm - form.sealMm) / 2;
    QTransform t;
    if (settings.mirror) {
        // Mirrored, image x = 0 lands at widthMm - left and the far edge lands at left, so the
        // flipped seal fills the same square: 125 down to 85 in the A4 example.
        t.translate(widthMm - left, top);
        t.scale(-scale, scale);
    } else {
        t.translate(left, top);
        t.scale(scale, scale);
    }
    return t;
}

} // namespace

ProductionSheet layOutSheet(const VectorForm &form, const ProductionSettings &settings)
{
    ProductionSheet sheet;
    sheet.widthMm = settings.a4 ? kA4WidthMm : form.sealMm + 2 * settings.marginMm;
    sheet.heightMm = settings.a4 ? kA4HeightMm : form.sealMm + 2 * settings.marginMm;
    // The alpha byte is forced opaque whichever colour is chosen.
    sheet.ink = settings.pureBlack ? 0xFF000000u : toQRgb(form.inkColour) | 0xFF000000u;
    sheet.negative = settings.negative;
    sheet.fromImage = imageToSheet(form, settings, sheet.widthMm, sheet.heightMm);
    // grownOutline works in working-image pixels, so the margin and cut distances are converted
    // from millimetres before growing and mapped onto the sheet after.
    const double pixelsPerMm = 1.0 / form.mmPerPixel();
    if (settings.negative)
        sheet.ground = sheet.fromImage.map(grownOutline(form.outline, settings.marginMm * pixelsPerMm));
    if (settings.cutMm)
        sheet.cutContour = sheet.fromImage.map(grownOutline(form.outline, *settings.cutMm * pixelsPerMm));
    for (const VectorShape &shape : form.shapes()) {
        // Ink, cut, ink gives two segments, {inks a, cuts c} and {inks b}. Consecutive cuts, or
        // inks before any cut, share a segment.
        if (sheet.segments.empty() || (!shape.cut && !sheet.segments.back().cuts.empty()))
            sheet.segments.emplace_back();
        QPainterPath area = sheet.fromImage.map(shape.area);
        // The mapped copy is given the source shape's own fill rule.
        area.setFillRule(shape.area.fillRule());
        (shape.cut ? sheet.segments.back().cuts : sheet.segments.back().inks).push_back(std::move(area));
    }
    return sheet;
}

} // namespace tamblor
