/*
 * Collects the shapes a seal render draws, turning each sink call into a VectorShape stamped with
 * the current element. It builds the form either by running that render or by tracing a finished
 * working image. Every ShapeSink call funnels into add, which drops empty areas and merges
 * consecutive frame ink into one shape. It also derives the seal's outer outline from the design
 * and grows outlines outward by a distance. The production sheet uses those for the negative's
 * ground and the cut contour.
 */
#include "core/production/VectorForm.h"

#include "core/document/SealDocument.h"
#include "core/frame/Frame.h"
#include "core/production/Tracing.h"
#include "core/progress/Progress.h"
#include "core/raster/Canvas.h"
#include "core/render/RenderSeal.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <algorithm>

namespace tamblor {

namespace {

// Boolean operations on paths flatten curves to within half a unit; done this
// many times larger, the flattening stays far below a working-image pixel.
constexpr double kBooleanScale = 64.0;

} // namespace

void VectorForm::add(const QPainterPath &area, bool cut, double capHeight)
{
    if (area.isEmpty())
        return;
    // The frame arrives in batches of its drawing: one shape all the same.
    if (!shapes_.empty() && element_.kind == ShapeElement::Kind::Frame && !cut &&
        shapes_.back().element.kind == ShapeElement::Kind::Frame && !shapes_.back().cut) {
        // Merging needs both this call and the last stored shape to be frame ink. A cut or another
        // element in between starts a new shape.
        shapes_.back().area.addPath(area);
        return;
    }
    shapes_.push_back({element_, area, cut, capHeight});
}

void VectorForm::glyph(const QPainterPath &shape, bool cut, double capHeight)
{
    add(shape, cut, capHeight);
}

void VectorForm::ink(const QPainterPath &area)
{
    add(area, false);
}

void VectorForm::cut(const QPainterPath &area)
{
    add(area, true);
}

void VectorForm::picture(const QImage &dark, const QTransform &toImage)
{
    // The trace comes out in the bitmap's own pixels, and toImage carries it into working-image
    // pixels.
    add(toImage.map(traceDarkPixels(dark)), false);
}

VectorForm productionForm(const SealDocument &doc)
{
    // When session.builtOnce is false and a working image exists, its top-left 768 by 768 pixels
    // are traced instead of the design being built.
    if (!doc.session.builtOnce && !doc.image.workImage.isNull())
        return traceFinishedSeal(doc.image.workImage.copy(0, 0, 768, 768), doc.design.sealSizeMm, doc.design.inkColour);
    return std::move(buildVectorForm(doc.design, doc.pictures).form);
}

QPainterPath sealOutline(const SealDesign &design)
{
    const double c = design.imageSize / 2;
    const int frame = frameWidthPx(design, design.imageSize);
    // A frame widens the outline only when frameConvex is set and the frame's width is positive.
    const int outside = design.settings.frameConvex ? std::max(frame, 0) : 0;
    QPainterPath outline;
    if (design.contourRound) {
        outline.addEllipse(QPointF(c, c), design.radiusXPx + outside, design.radiusYPx + outside);
        return outline;
    }
    QPolygonF polygon;
    for (int k = 1; k <= design.vertexCount; ++k)
        polygon << QPointF(design.vertexX(k) + c, design.vertexY(k) + c);
    outline.addPolygon(polygon);
    outline.closeSubpath();
    return outside > 0 ? grownOutline(outline, outside) : outline;
}

QPainterPath grownOutline(const QPainterPath &path, double distance)
{
    // A distance of zero or less returns the path unchanged.
    if (distance <= 0)
        return path;
    QTransform up;
    up.scale(kBooleanScale, kBooleanScale);
    const QPainterPath large = up.map(path);
    QPainterPathStroker stroker;
    // A stroke twice the distance wide reaches the distance past each side. At 3 pixels, it is 384
    // units wide at the 64-times scale. Mitre joins with limit 64 keep sharp corners sharp.
    stroker.setWidth(2 * distance * kBooleanScale);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(64);
    QPainterPath grown = large.united(stroker.createStroke(large)).simplified();
    // Only the outer edge: a hole the stroke left inside a thin shape is no part of an outline.
    QPainterPath outer;
    const QList<QPolygonF> polygons = grown.toSubpathPolygons();
    // The outer edge is taken to be the subpath with the widest bounding box.
    const auto widest = std::max_element(polygons.begin(), polygons.end(), [](const QPolygonF &a, const QPolygonF &b) {
        return a.boundingRect().width() < b.boundingRect().width();
    });
    if (widest != polygons.end())
        outer.addPolygon(*widest);
    outer.closeSubpath();
    return up.inverted().map(outer);
}

VectorBuild buildVectorForm(const SealDesign &design, const SealPictures &pictures)
{
    VectorBuild build;
    build.form.imageSize = design.imageSize;
    build.form.sealMm = design.sealSizeMm;
    build.form.inkColour = design.inkColour;
    build.form.outline = sealOutline(design);
    DrawingOptions options;
    options.shapes = &build.form;
    // The render draws onto a white 768-pixel square while the form, set as its shape sink,
    // records the same drawing as shapes.
    QImage sheet(768, 768, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    SealRender render = renderSeal(design, pictures, std::move(sheet), Progress(), options);
    build.image = std::move(render.image);
    // The shapes collected up to a failure are still returned, with failed set.
    build.failed = render.failure.has_value();
    return build;
}

VectorForm traceFinishedSeal(const QImage &image, int sealSizeMm, std::uint32_t inkColour)
{
    VectorForm form;
    form.imageSize = image.width();
    form.sealMm = sealSizeMm;
    form.inkColour = inkColour;
    const double c = image.width() / 2.0;
    // A finished seal's outline is taken as the circle inscribed in the image.
    form.outline.addEllipse(QPointF(c, c), c, c);
    QImage dark(image.size(), QImage::Format_Mono);
    dark.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            dark.setPixel(x, y, (line[x] & 0xFFFFFFu) != 0xFFFFFFu ? 1 : 0);
    }
    // The element is set before the picture so that the traced shape carries it.
    form.setElement({ShapeElement::Kind::Traced});
    form.picture(dark, QTransform());
    return form;
}

} // namespace tamblor
