#include "core/editor/RadiusBoxes.h"

#include "core/document/BoxFields.h"
#include "core/document/SealDocument.h"
#include "core/geometry/Contour.h"
#include "core/raster/Canvas.h"
#include "core/util/Numbers.h"

#include <cmath>

namespace tamblor {

namespace {
double limitToHalfSeal(double mm, double half)
{
    return std::fabs(mm) > half ? std::copysign(half, mm) : mm;
}
} // namespace

void clearModelView(Canvas &model)
{
    model.fillRect(QRect(0, 0, model.width(), model.height()), kWhite);
    model.setPenColour(0x000000FF); // red
    model.moveTo(66, 63);
    model.lineTo(66, 70);
    model.moveTo(63, 66);
    model.lineTo(70, 66);
    model.setPenColour(kBlack);
}

QString radiusBoxField(RadiusBox box)
{
    return box == RadiusBox::X ? boxfield::kRadiusX : boxfield::kRadiusY;
}

void applyTypedRadius(SealDocument &doc, RadiusBox box, Canvas &model)
{
    model.setPenMode(Canvas::PenMode::Copy);
    if (doc.editor.shapeOpen)
        return; // the shape still follows the mouse
    clearModelView(model);

    QString &ownText = box == RadiusBox::X ? doc.design.settings.radiusXText : doc.design.settings.radiusYText;
    QString &otherText = box == RadiusBox::X ? doc.design.settings.radiusYText : doc.design.settings.radiusXText;
    const RadiusBox otherBox = box == RadiusBox::X ? RadiusBox::Y : RadiusBox::X;
    const double half = doc.design.sealSizeMm / 2.0;
    const double a = limitToHalfSeal(parseFloatText(ownText, radiusBoxField(box)), half);
    // The other box keeps its text; its value is limited as well, so that a
    // number from a file or typed while the shape followed the mouse cannot
    // push the contour far outside the image (or overflow the pixel values).
    const double b = limitToHalfSeal(parseFloatText(otherText, radiusBoxField(otherBox)), half);
    ownText = formatFloat(static_cast<double>(roundHalfEven(a * 10.0)) / 10.0);

    const double scale = 132.0 / doc.design.sealSizeMm;
    switch (doc.design.shapeType) {
    case ShapeNone:
    case ShapeCircle:
    case ShapePolygon: {
        const double r = a * scale;
        otherText = ownText;
        if (doc.design.shapeType == ShapePolygon) {
            buildRegularPolygon(doc.design, doc.design.settings.polygonSides, r, r, &model);
            sampleVertexList(doc.design);
            doc.design.pathShape = ShapePolygon;
        } else {
            buildRoundContour(doc.design, r, r, &model);
            doc.design.pathShape = ShapeCircle;
        }
        break;
    }
    case ShapeEllipse:
    case ShapeRectangle: {
        // rx always from the X box and ry from the Y box.
        const double xmm = box == RadiusBox::X ? a : b;
        const double ymm = box == RadiusBox::X ? b : a;
        const double rx = xmm * scale;
        const double ry = ymm * scale;
        if (doc.design.shapeType == ShapeEllipse) {
            buildRoundContour(doc.design, rx, ry, &model);
            doc.design.pathShape = ShapeEllipse;
        } else {
            model.setBrushColour(kWhite);
            model.rectangle(66 + roundi(rx), 66 + roundi(ry), 132 - roundi(rx + 66), 132 - roundi(ry + 66));
            buildRectangle(doc.design, roundi(rx * doc.design.modelScale), roundi(ry * doc.design.modelScale));
            sampleVertexList(doc.design);
            doc.design.pathShape = ShapeRectangle;
        }
        break;
    }
    default: break; // broken line: nothing more
    }
}

} // namespace tamblor
