/*
 * Converts Qt painter paths into cairo paths and uses them to draw a production sheet: its ground,
 * its segments of ink and cuts, and its cut contour. drawSheet picks the ink and paper tones,
 * fills a negative sheet's ground first, then draws the segments and finally strokes the contour.
 * Each ink is either clipped by its cuts or covered afterwards by cuts painted in paper tone.
 * sheetPicture wraps a QImage's pixels in a cairo surface and draws the sheet into it at the given
 * scale.
 */
#include "core/production/CairoDrawing.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace tamblor {

namespace {

constexpr QRgb kPaper = 0xFFFFFFFFu;

// On a surface of alpha only (the bitmaps) every colour is ink, and paper is
// painted by clearing.
void setColour(cairo_t *cr, QRgb colour)
{
    // An alpha-only target keeps no colour, so painting white there would still add coverage;
    // clearing removes it instead. Only the RGB channels of colour are used, never its alpha.
    const bool alphaOnly = cairo_surface_get_content(cairo_get_target(cr)) == CAIRO_CONTENT_ALPHA;
    cairo_set_operator(cr, alphaOnly && colour == kPaper ? CAIRO_OPERATOR_CLEAR : CAIRO_OPERATOR_OVER);
    cairo_set_source_rgb(cr, qRed(colour) / 255.0, qGreen(colour) / 255.0, qBlue(colour) / 255.0);
}

void appendPath(cairo_t *cr, const QPainterPath &path)
{
    // A CurveToElement holds the first control point and is followed by two CurveToDataElements,
    // the second control point and the end point. They are read here and then skipped by i += 2,
    // so the CurveToDataElement case is reached only by a stray element.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: cairo_move_to(cr, e.x, e.y); break;
        case QPainterPath::LineToElement: cairo_line_to(cr, e.x, e.y); break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            cairo_curve_to(cr, e.x, e.y, c2.x, c2.y, end.x, end.y);
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement: break;
        }
    }
}

} // namespace

void fillSheetPath(cairo_t *cr, const QPainterPath &path)
{
    // Starts a fresh path so that nothing left by an earlier call is filled with this one;
    // cairo_fill then consumes the path.
    cairo_new_path(cr);
    appendPath(cr, path);
    cairo_set_fill_rule(cr, path.fillRule() == Qt::WindingFill ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
}

namespace {

void fillPath(cairo_t *cr, const QPainterPath &path)
{
    fillSheetPath(cr, path);
}

// Clips to everything outside area.
void clipOutside(cairo_t *cr, const ProductionSheet &sheet, const QPainterPath &area)
{
    cairo_new_path(cr);
    // A rectangle well around the sheet, so that a letter's outline flips inside it.
    cairo_rectangle(cr, -sheet.widthMm, -sheet.heightMm, 3 * sheet.widthMm, 3 * sheet.heightMm);
    // With even-odd filling, points inside area are covered twice and so fall out of the clip. For
    // a 40 by 30 mm sheet the rectangle spans -40..80 by -30..60 mm. cairo_clip intersects with
    // the clip already set, so repeated calls cut out every area.
    appendPath(cr, area);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
}

void drawSegmentsClipped(cairo_t *cr, const ProductionSheet &sheet, QRgb inkTone)
{
    const auto &segments = sheet.segments;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        cairo_save(cr);
        // Segment i's ink is clipped by the cuts of segment i and of every later segment, never by
        // earlier ones. This gives the same result as the painting order of drawSegmentsOver, and
        // restore drops the clip before the next segment.
        for (std::size_t j = i; j < segments.size(); ++j) {
            for (const QPainterPath &cut : segments[j].cuts)
                clipOutside(cr, sheet, cut);
        }
        setColour(cr, inkTone);
        for (const QPainterPath &ink : segments[i].inks)
            fillPath(cr, ink);
        cairo_restore(cr);
    }
}

void drawSegmentsOver(cairo_t *cr, const ProductionSheet &sheet, QRgb inkTone, QRgb paperTone)
{
    // Each segment's ink is painted first and then its cuts in paper tone, so a later segment's
    // cuts cover earlier ink and its own ink covers earlier cuts.
    for (const SheetSegment &segment : sheet.segments) {
        setColour(cr, inkTone);
        for (const QPainterPath &ink : segment.inks)
            fillPath(cr, ink);
        setColour(cr, paperTone);
        for (const QPainterPath &cut : segment.cuts)
            fillPath(cr, cut);
    }
}

} // namespace

void drawSheet(cairo_t *cr, const ProductionSheet &sheet, CutMethod method, bool antialias)
{
    cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    // A negative sheet swaps the tones: the ground is filled with ink, shapes are painted in paper
    // and cuts in ink.
    const QRgb inkTone = sheet.negative ? kPaper : sheet.ink;
    const QRgb paperTone = sheet.negative ? sheet.ink : kPaper;
    if (sheet.negative) {
        setColour(cr, sheet.ink);
        fillPath(cr, sheet.ground);
    }
    if (method == CutMethod::Clip)
        drawSegmentsClipped(cr, sheet, inkTone);
    else
        drawSegmentsOver(cr, sheet, inkTone, paperTone);
    if (!sheet.cutContour.isEmpty()) {
        cairo_new_path(cr);
        appendPath(cr, sheet.cutContour);
        setColour(cr, kCutColour);
        // A bitmap shows the hairline at least a pixel wide.
        double pixel = 1, unused = 0;
        // Turns one device pixel into millimetres of user space; the absolute value covers a
        // negative scale. At 10 pixels a millimetre this gives 0.1 mm, and the larger of that and
        // kCutLineMm is used.
        cairo_device_to_user_distance(cr, &pixel, &unused);
        cairo_set_line_width(cr, method == CutMethod::PaintOver ? std::max(kCutLineMm, std::abs(pixel)) : kCutLineMm);
        cairo_stroke(cr);
    }
}

QImage sheetPicture(const ProductionSheet &sheet, double pixelsPerMm)
{
    // At least one pixel each way, so a tiny sheet or scale still gives a valid image.
    const int w = std::max(1, qRound(sheet.widthMm * pixelsPerMm));
    const int h = std::max(1, qRound(sheet.heightMm * pixelsPerMm));
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Format_RGB32 and CAIRO_FORMAT_RGB24 both store 32-bit pixels with an unused top byte, so
    // cairo draws straight into the image's bytes. The white fill above is the paper, since
    // drawing adds only ink.
    cairo_surface_t *surface = cairo_image_surface_create_for_data(picture.bits(), CAIRO_FORMAT_RGB24, w, h,
                                                                   static_cast<int>(picture.bytesPerLine()));
    cairo_t *cr = cairo_create(surface);
    cairo_scale(cr, pixelsPerMm, pixelsPerMm);
    drawSheet(cr, sheet, CutMethod::PaintOver, true);
    cairo_destroy(cr);
    // The context is destroyed and the surface is finished before returning, so all drawing has
    // reached the image's bytes.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return picture;
}

} // namespace tamblor
