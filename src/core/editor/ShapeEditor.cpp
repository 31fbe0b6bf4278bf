/*
 * Drives the model view of the shape page, a grid from 0 to 132 centred on 66, from mouse moves,
 * releases and controls. chooseContourTool must run first: it sets shapeType, clears the view and
 * sets shapeOpen, which makes every tool except the broken line follow the pointer. Moves erase
 * the previous rubber band by drawing it again in NotXor at the stored anchor, then draw the new
 * one. A left release fixes the current tool's contour in doc.design; a right release ends a
 * broken-line stretch and builds its path. Model units map to millimetres by sealSizeMm / 132 and
 * to working-image pixels by modelScale.
 */
#include "core/editor/ShapeEditor.h"

#include "core/document/SealDocument.h"
#include "core/geometry/Contour.h"
#include "core/util/Numbers.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace tamblor {

namespace {

constexpr int kModelCentre = 66;
constexpr int kModelLast = 132;
// Half the view: no circle or polygon radius is larger than the distance from the centre to an
// edge.
constexpr int kMaxModelRadius = 66;

QPoint clampToView(int x, int y)
{
    // A pointer outside the view is held at its edge: (-5, 140) becomes (0, 132).
    return {std::clamp(x, 0, kModelLast), std::clamp(y, 0, kModelLast)};
}

double distanceFromCentre(QPoint p)
{
    return std::hypot(static_cast<double>(kModelCentre - p.x()), static_cast<double>(kModelCentre - p.y()));
}

// Distance from the centre in whole model units, at most 66.
int modelRadius(QPoint p)
{
    // The corner (0, 0) lies 93.3 units from the centre and is held at 66.
    return std::min(roundi(distanceFromCentre(p)), kMaxModelRadius);
}

// Model units to millimetres, rounded to a tenth.
double unitsToTenthsMm(const SealDocument &doc, double units)
{
    // With a 40 mm seal, 17 units give 17 * 40 / 132 = 5.1515 mm, 51.515 tenths, rounded to 52, so
    // 5.2.
    return static_cast<double>(roundHalfEven(units * doc.design.sealSizeMm / 132.0 * 10.0)) / 10.0;
}

// Model point to working-image coordinates.
int toImage(const SealDocument &doc, int modelCoordinate)
{
    // Coordinates are relative to the image centre: with modelScale 5, model 76 becomes 50 and
    // model 56 becomes -50.
    return roundi((modelCoordinate - kModelCentre) * doc.design.modelScale);
}

// Index into Settings::shapeButtonDown (rectangle, circle, ellipse, polygon, broken line).
int buttonIndex(int shapeType)
{
    switch (shapeType) {
    case ShapeRectangle: return 0;
    case ShapeCircle: return 1;
    case ShapeEllipse: return 2;
    case ShapePolygon: return 3;
    case ShapePolyline: return 4;
    // -1 matches no index, so choosing any other type leaves every button up.
    default: return -1;
    }
}

QString brokenLineFullMessage()
{
    return QCoreApplication::translate("ShapeEditor", "Ломаная линия заполнена: новая вершина не помещается");
}

// Whether a click at p may add a vertex to the broken line: the vertex list has
// room for it, and the path will have room for every drawn piece.
bool roomForVertex(const SealDocument &doc, QPoint p)
{
    if (doc.design.vertexCount >= kMaxVertices)
        return false;
    // A first vertex, or one after a right release, is drawn as a new stretch and needs no path
    // points.
    if (!doc.editor.shapeOpen || doc.design.vertexCount < 1)
        return true; // the new vertex starts a stretch: no new piece
    const int last = doc.design.vertexCount;
    // Adds the points already in the vertex list to those of the new piece from the last vertex to
    // the click, in image coordinates.
    const long long needed =
        vertexListPointCount(doc.design) +
        piecePointCount(doc.design.vertexX(last), doc.design.vertexY(last), toImage(doc, p.x()), toImage(doc, p.y()));
    return needed <= kPathCapacity;
}

void appendVertex(SealDocument &doc, QPoint p)
{
    // Vertices are numbered from 1; the count grows before the new vertex is written.
    const int v = ++doc.design.vertexCount;
    doc.design.vertexFlags(v) = doc.editor.shapeOpen ? 0 : 1; // 1: the pen was lifted before this vertex
    doc.design.vertexX(v) = toImage(doc, p.x());
    doc.design.vertexY(v) = toImage(doc, p.y());
    // From the second vertex on, the layout stops treating the contour as round.
    if (v >= 2)
        doc.design.contourRound = false; // the text layout follows the vertex list at once
}

// Left release: fixes the shape of the current tool. Returns whether a contour
// was built or changed.
bool fixShape(SealDocument &doc, Canvas &model, QPoint p)
{
    bool built = false;
    switch (doc.design.shapeType) {
    case ShapeCircle:
        // Circle and ellipse are built once per tool choice: chooseContourTool clears
        // shapeComputed and later releases leave the contour.
        if (!doc.editor.shapeComputed) {
            const int r = modelRadius(p);
            buildRoundContour(doc.design, r, r, &model);
            built = true;
        }
        doc.editor.shapeComputed = true;
        break;
    case ShapeEllipse:
        if (!doc.editor.shapeComputed) {
            // The ellipse radii are the signed offsets of the release point from the centre.
            buildRoundContour(doc.design, p.x() - kModelCentre, p.y() - kModelCentre, &model);
            built = true;
        }
        doc.editor.shapeComputed = true;
        break;
    case ShapeRectangle:
        doc.design.radiusXPx = toImage(doc, p.x());
        doc.design.radiusYPx = toImage(doc, p.y());
        sampleVertexList(doc.design); // the rectangle the last rubber band left
        built = true;
        break;
    case ShapePolygon:
        // With modelScale 5, a radius of 40 units gives 40 * 5 / 2 = 100 pixels for both radii.
        doc.design.radiusXPx = roundi(modelRadius(p) * doc.design.modelScale / 2.0);
        doc.design.radiusYPx = doc.design.radiusXPx;
        sampleVertexList(doc.design); // the polygon the last rubber band left
        built = true;
        break;
    case ShapePolyline:
        appendVertex(doc, p);
        built = true;
        break;
    default: break;
    }
    return built;
}

QString leftRelease(SealDocument &doc, Canvas &model, QPoint p)
{
    // A full broken line returns the message before any state changes, so the click adds nothing.
    if (doc.design.shapeType == ShapePolyline && !roomForVertex(doc, p))
        return brokenLineFullMessage();
    doc.editor.lastMouseX = p.x();
    doc.editor.lastMouseY = p.y();
    // The press point is recorded only when no shape is following the pointer, so it marks where a
    // stretch or shape starts.
    if (!doc.editor.shapeOpen) {
        doc.editor.pressX = p.x();
        doc.editor.pressY = p.y();
    }
    const bool built = fixShape(doc, model, p);
    // After a left release only the broken line keeps following the pointer; other tools stop
    // until chosen again.
    doc.editor.shapeOpen = doc.design.shapeType == ShapePolyline;
    if (built)
        doc.design.pathShape = doc.design.shapeType;
    return {};
}

// Right release with the broken-line tool: the path of every drawn piece. While
// the broken line has no piece yet the path keeps the contour it had, so the
// frame and the ageing effects always have points to work on.
void buildBrokenLinePath(SealDocument &doc)
{
    doc.design.vertexFlags(1) = 0;
    // With no drawn piece the path keeps its previous contour.
    if (vertexListPointCount(doc.design) == 0)
        return;
    sampleVertexList(doc.design);
    doc.design.contourRound = false;
    doc.design.pathShape = ShapePolyline;
}

// The working image at a new side, its top-left part kept, the rest white.
QImage resizedWorkImage(const QImage &image, int side)
{
    QImage resized(side, side, QImage::Format_RGB32);
    resized.fill(Qt::white);
    // The copy below needs both images in RGB32 so rows can be copied as whole QRgb runs.
    const QImage old = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    // Growing from 660 to 800 keeps the 660 x 660 image and leaves the rest white; shrinking to
    // 500 crops to its top-left 500 x 500.
    const int width = std::min(old.width(), side);
    const int height = std::min(old.height(), side);
    for (int y = 0; y < height; ++y)
        std::memcpy(resized.scanLine(y), old.constScanLine(y), static_cast<std::size_t>(width) * sizeof(QRgb));
    return resized;
}

} // namespace

ShapeToolControls shapeToolControls(int shapeType)
{
    switch (shapeType) {
    case ShapePolyline: return {false, false, true};
    case ShapePolygon: return {true, true, true};
    case ShapeRectangle: return {true, false, true};
    // Every type not listed, including no tool, gets the circle's flags.
    default: return {true, false, false}; // circle, ellipse, no tool
    }
}

ShapeToolControls chooseContourTool(SealDocument &doc, Canvas &model, int shapeType)
{
    clearModelView(model);
    // The view was just wiped, so the next move must not try to erase an old rubber band.
    doc.editor.dragging = false;
    doc.design.shapeType = shapeType;
    const int down = buttonIndex(shapeType);
    for (int i = 0; i < static_cast<int>(doc.design.settings.shapeButtonDown.size()); ++i)
        doc.design.settings.shapeButtonDown[static_cast<std::size_t>(i)] = (i == down);
    // Every tool but the broken line starts following the pointer; the broken line starts closed
    // with no vertices.
    doc.editor.shapeOpen = shapeType != ShapePolyline;
    if (shapeType == ShapeEllipse || shapeType == ShapeCircle)
        doc.editor.shapeComputed = false;
    if (shapeType == ShapePolyline)
        doc.design.vertexCount = 0;
    return shapeToolControls(shapeType);
}

void drawRubberBand(SealDocument &doc, Canvas &model, QPoint p, QPoint q, Canvas::PenMode mode)
{
    // NotXor lets the same band drawn twice erase itself.
    model.setPenMode(mode);
    model.setBrushColour(kWhite);
    switch (doc.design.shapeType) {
    case ShapePolygon: {
        const int r = modelRadius(p);
        buildRegularPolygon(doc.design, doc.design.settings.polygonSides, r, r, &model);
        break;
    }
    case ShapePolyline:
        model.moveTo(p.x(), p.y());
        model.lineTo(q.x(), q.y());
        break;
    case ShapeRectangle:
        // The rectangle is symmetric about the centre, and its vertex list is rebuilt on each draw
        // so a left release can sample it.
        model.rectangle(p.x(), p.y(), kModelLast - p.x(), kModelLast - p.y());
        buildRectangle(doc.design, toImage(doc, p.x()), toImage(doc, p.y()));
        break;
    case ShapeEllipse: model.ellipse(p.x(), p.y(), kModelLast - p.x(), kModelLast - p.y()); break;
    case ShapeCircle: {
        const int r = modelRadius(p);
        model.ellipse(kModelCentre - r, kModelCentre - r, kModelCentre + r, kModelCentre + r);
        break;
    }
    default: break;
    }
}

QString pointerStatusText(const SealDocument &doc, int x, int y)
{
    // Values are signed millimetres from the centre: with a 40 mm seal, x = 99 is 33 units, 10 mm
    // right, and y grows downward.
    return QStringLiteral("X=") + formatFloat(unitsToTenthsMm(doc, x - kModelCentre)) + QStringLiteral(" mm    Y=") +
           formatFloat(unitsToTenthsMm(doc, y - kModelCentre)) + QStringLiteral(" mm");
}

QString followPointerOnModel(SealDocument &doc, Canvas &model, int x, int y)
{
    const QPoint p = clampToView(x, y);
    const QString status = pointerStatusText(doc, p.x(), p.y());

    if ((doc.design.shapeType == ShapeRectangle || doc.design.shapeType == ShapeEllipse) && doc.editor.shapeOpen) {
        doc.design.settings.radiusXText = formatFloat(unitsToTenthsMm(doc, p.x() - kModelCentre));
        doc.design.settings.radiusYText = formatFloat(unitsToTenthsMm(doc, p.y() - kModelCentre));
    }
    if (doc.design.shapeType == ShapeCircle || doc.design.shapeType == ShapePolygon) {
        // Capped at half the seal: the corner (0, 0) with a 40 mm seal gives 28.3 mm, shown as 20.
        const double mm = std::min(unitsToTenthsMm(doc, distanceFromCentre(p)), doc.design.sealSizeMm / 2.0);
        if (doc.editor.shapeOpen) {
            doc.design.settings.radiusXText = formatFloat(mm);
            doc.design.settings.radiusYText = doc.design.settings.radiusXText;
        }
        doc.editor.dragRadius = modelRadius(p);
    }

    // With no open shape the anchor only tracks the pointer and nothing is drawn.
    if (!doc.editor.shapeOpen) {
        doc.editor.anchorX = p.x();
        doc.editor.anchorY = p.y();
        return status;
    }
    const QPoint lastVertex(doc.editor.lastMouseX, doc.editor.lastMouseY);
    // Redraws the band at the previous anchor to erase it before the new one is drawn.
    if (doc.editor.dragging)
        drawRubberBand(doc, model, QPoint(doc.editor.anchorX, doc.editor.anchorY), lastVertex, Canvas::PenMode::NotXor);
    doc.editor.dragging = true;
    doc.editor.anchorX = p.x();
    doc.editor.anchorY = p.y();
    drawRubberBand(doc, model, p, lastVertex, Canvas::PenMode::NotXor);
    return status;
}

QString releaseOnModel(SealDocument &doc, Canvas &model, MouseButton button, int x, int y)
{
    const QPoint p = clampToView(x, y);
    model.setPenColour(kBlack);
    doc.editor.releaseX = p.x();
    doc.editor.releaseY = p.y();
    const bool brokenLine = doc.design.shapeType == ShapePolyline;

    // Ends the stretch: the band is drawn once more in NotXor and shapeOpen drops, so the next
    // left click starts a new stretch.
    if (button == MouseButton::Right && brokenLine && doc.editor.shapeOpen) {
        doc.editor.anchorX = p.x();
        doc.editor.anchorY = p.y();
        drawRubberBand(doc, model, p, QPoint(doc.editor.lastMouseX, doc.editor.lastMouseY), Canvas::PenMode::NotXor);
        doc.editor.shapeOpen = false;
    }
    if (button == MouseButton::Left)
        return leftRelease(doc, model, p);
    // Builds the path on any right release with the broken-line tool, even when no stretch was
    // open.
    if (button == MouseButton::Right && brokenLine)
        buildBrokenLinePath(doc);
    return {};
}

void stepRadius(SealDocument &doc, RadiusBox box, int direction, Canvas &model)
{
    // Ignored while the shape follows the mouse; direction 0 steps down, then the typed radius is
    // applied as if the box was left.
    if (doc.editor.shapeOpen)
        return;
    QString &text = box == RadiusBox::X ? doc.design.settings.radiusXText : doc.design.settings.radiusYText;
    text = formatFloat(parseFloatText(text, radiusBoxField(box)) + (direction > 0 ? 0.1 : -0.1));
    applyTypedRadius(doc, box, model);
}

void setSealSize(SealDocument &doc, int value)
{
    // A value of 10 becomes 20 and 200 becomes 160.
    doc.design.settings.sealSizeMmControl = std::clamp(value, 20, 160);
    doc.design.sealSizeMm = doc.design.settings.sealSizeMmControl;
}

void setImageSize(SealDocument &doc, int value)
{
    const int side = std::clamp(value, 150, 2000);
    doc.design.settings.imageSizeControl = side;
    doc.design.imageSize = side;
    // A side of 660 gives modelScale 5 and a scroll maximum of 509; scrolling restarts at the top
    // left.
    doc.design.modelScale = side / 132.0;
    doc.image.workImage = resizedWorkImage(doc.image.workImage, side);
    doc.editor.scrollX = 0;
    doc.editor.scrollY = 0;
    doc.editor.scrollMax = side - 151;
    doc.editor.scrollMaxY = side - 151;
}

void setPolygonSides(SealDocument &doc, Canvas &model, int value)
{
    doc.design.settings.polygonSides = std::clamp(value, 3, 16);
    // The view is cleared next, so there is no rubber band left for the next move to erase.
    doc.editor.dragging = false;
    clearModelView(model);
}

} // namespace tamblor
