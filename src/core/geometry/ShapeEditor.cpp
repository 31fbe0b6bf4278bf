/*
 * Turns mouse actions on the 133-pixel model view and the shape page's buttons and boxes into a
 * seal contour in the document. A tool button picks the shape type and resets the drag state.
 * Pointer moves draw a rubber band in NotXor mode, which is erased by drawing it again at the
 * previous anchor, and also update the radius texts. A left release fixes the shape; for the
 * broken line it adds a vertex, and a right release ends the line and samples its pieces into the
 * path. The spin boxes clamp the seal size, working-image side and polygon sides, and the image
 * side also sets modelScale.
 */
#include "core/geometry/ShapeEditor.h"

#include "core/document/SealDocument.h"
#include "core/geometry/Contour.h"
#include "core/util/Numbers.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace tamblor {

namespace {

// The model view spans 0..132 in both axes, so its centre is at 66.
constexpr int kModelCentre = 66;
constexpr int kModelLast = 132;
constexpr int kMaxModelRadius = 66;

QPoint clampToView(int x, int y)
{
    return {std::clamp(x, 0, kModelLast), std::clamp(y, 0, kModelLast)};
}

double distanceFromCentre(QPoint p)
{
    return std::hypot(static_cast<double>(kModelCentre - p.x()), static_cast<double>(kModelCentre - p.y()));
}

// Distance from the centre in whole model units, at most 66.
int modelRadius(QPoint p)
{
    return std::min(roundi(distanceFromCentre(p)), kMaxModelRadius);
}

// Model units to millimetres, rounded to a tenth.
double unitsToTenthsMm(const SealDocument &doc, double units)
{
    // Example: with sealSizeMm 40, 33 units give 33 * 40 / 132 = 10, that is 10.0 mm.
    return static_cast<double>(roundHalfEven(units * doc.sealSizeMm / 132.0 * 10.0)) / 10.0;
}

// Model point to working-image coordinates.
int toImage(const SealDocument &doc, int modelCoordinate)
{
    // Example: with an image side of 660, modelScale is 5, so model x 76 becomes (76 - 66) * 5 =
    // 50.
    return roundi((modelCoordinate - kModelCentre) * doc.modelScale);
}

// Index into Settings::shapeButtonDown (SpeedButton7, 6, 5, 4, 3).
int buttonIndex(int shapeType)
{
    switch (shapeType) {
    case ShapeRectangle: return 0;
    case ShapeCircle: return 1;
    case ShapeEllipse: return 2;
    case ShapePolygon: return 3;
    case ShapePolyline: return 4;
    // With -1, chooseTool leaves no button down.
    default: return -1;
    }
}

ShapeToolControls chooseTool(SealDocument &doc, Canvas &model, int shapeType)
{
    clearing(model);
    doc.dragging = false;
    doc.shapeType = shapeType;
    const int down = buttonIndex(shapeType);
    for (int i = 0; i < static_cast<int>(doc.settings.shapeButtonDown.size()); ++i)
        doc.settings.shapeButtonDown[static_cast<std::size_t>(i)] = (i == down);
    // The broken line starts closed, so its first click has its pen-lifted flag set and starts a
    // stretch instead of drawing a piece.
    doc.shapeOpen = shapeType != ShapePolyline;
    if (shapeType == ShapeEllipse || shapeType == ShapeCircle)
        doc.shapeComputed = false;
    if (shapeType == ShapePolyline)
        doc.vertexCount = 0;
    return shapeToolControls(shapeType);
}

QString brokenLineFullMessage()
{
    return QCoreApplication::translate("ShapeEditor", "Ломаная линия заполнена: новая вершина не помещается");
}

// Whether a click at p may add a vertex to the broken line: the vertex list has
// room for it, and the path will have room for every drawn piece.
bool roomForVertex(const SealDocument &doc, QPoint p)
{
    if (doc.vertexCount >= kMaxVertices)
        return false;
    if (!doc.shapeOpen || doc.vertexCount < 1)
        return true; // the new vertex starts a stretch: no new piece
    const int last = doc.vertexCount;
    // The new piece runs from the last stored vertex to the click, converted to working-image
    // coordinates as appendVertex will store it.
    const long long needed = vertexListPointCount(doc) +
                             piecePointCount(doc.vertexX(last), doc.vertexY(last), toImage(doc, p.x()), toImage(doc, p.y()));
    return needed <= kPathCapacity;
}

void appendVertex(SealDocument &doc, QPoint p)
{
    const int v = ++doc.vertexCount;
    doc.vertexFlags(v) = doc.shapeOpen ? 0 : 1; // 1: the pen was lifted before this vertex
    doc.vertexX(v) = toImage(doc, p.x());
    doc.vertexY(v) = toImage(doc, p.y());
    if (v >= 2)
        doc.contourRound = false; // the text layout follows the vertex list at once
}

// Left release: fixes the shape of the current tool. Returns whether a contour
// was built or changed.
bool fixShape(SealDocument &doc, Canvas &model, QPoint p)
{
    bool built = false;
    switch (doc.shapeType) {
    case ShapeCircle:
        // shapeComputed stops later releases from rebuilding the contour until the tool is chosen
        // again.
        if (!doc.shapeComputed) {
            const int r = modelRadius(p);
            circling(doc, r, r, &model);
            built = true;
        }
        doc.shapeComputed = true;
        break;
    case ShapeEllipse:
        if (!doc.shapeComputed) {
            // The semi-axes are the signed offsets of the release point from the centre.
            circling(doc, p.x() - kModelCentre, p.y() - kModelCentre, &model);
            built = true;
        }
        doc.shapeComputed = true;
        break;
    case ShapeRectangle:
        doc.radiusXPx = toImage(doc, p.x());
        doc.radiusYPx = toImage(doc, p.y());
        // DrawShape's buildRectangle rebuilds the vertex list on every move, so this samples the
        // rectangle of the last rubber band.
        sampleVertexList(doc); // the rectangle the last rubber band left
        built = true;
        break;
    case ShapePolygon:
        // Example: a model radius of 40 with modelScale 5 gives 40 * 5 / 2 = 100 pixels.
        doc.radiusXPx = roundi(modelRadius(p) * doc.modelScale / 2.0);
        doc.radiusYPx = doc.radiusXPx;
        sampleVertexList(doc); // the polygon the last rubber band left
        built = true;
        break;
    case ShapePolyline:
        appendVertex(doc, p);
        built = true;
        break;
    default:
        break;
    }
    return built;
}

QString leftRelease(SealDocument &doc, Canvas &model, QPoint p)
{
    // A full broken line returns the message before any state changes.
    if (doc.shapeType == ShapePolyline && !roomForVertex(doc, p))
        return brokenLineFullMessage();
    // lastMouseX/Y becomes the fixed end of the next rubber-band piece in DrawShape.
    doc.lastMouseX = p.x();
    doc.lastMouseY = p.y();
    if (!doc.shapeOpen) {
        doc.pressX = p.x();
        doc.pressY = p.y();
    }
    const bool built = fixShape(doc, model, p);
    // After a click only the broken line stays open, so the mouse moves that follow draw its next
    // piece; other tools stop their rubber band here.
    doc.shapeOpen = doc.shapeType == ShapePolyline;
    if (built)
        doc.pathShape = doc.shapeType;
    return {};
}

// Right release with the broken-line tool: the path of every drawn piece. While
// the broken line has no piece yet the path keeps the contour it had, so the
// frame and the ageing effects always have points to work on.
void buildBrokenLinePath(SealDocument &doc)
{
    // The first vertex always has its flag cleared here before sampling.
    doc.vertexFlags(1) = 0;
    if (vertexListPointCount(doc) == 0)
        return;
    sampleVertexList(doc);
    doc.contourRound = false;
    doc.pathShape = ShapePolyline;
}

void stepRadiusBox(SealDocument &doc, Canvas &model, RadiusBox box, double step)
{
    // The boxes do not step while a shape is still being dragged.
    if (doc.shapeOpen)
        return;
    QString &text = box == RadiusBox::X ? doc.settings.radiusXText : doc.settings.radiusYText;
    // Both the parse and applyRadiusBox can throw TamblorError; on a parse failure the text is
    // left unchanged.
    text = formatFloat(parseFloatText(text, box == RadiusBox::X ? QStringLiteral("Edit7") : QStringLiteral("Edit8")) + step);
    applyRadiusBox(doc, box, model);
}

// The working image at a new side, its top-left part kept, the rest white.
QImage resizedWorkImage(const QImage &image, int side)
{
    QImage resized(side, side, QImage::Format_RGB32);
    resized.fill(Qt::white);
    // Converting to RGB32 gives both images four bytes per pixel, so each kept row can be copied
    // with a single memcpy.
    const QImage old = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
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
    // The polygon tool is the only one whose second control is true.
    case ShapePolygon: return {true, true, true};
    case ShapeRectangle: return {true, false, true};
    default: return {true, false, false}; // circle, ellipse, no tool
    }
}

ShapeToolControls SpeedButton3Click(SealDocument &doc, Canvas &model) { return chooseTool(doc, model, ShapePolyline); }
ShapeToolControls SpeedButton4Click(SealDocument &doc, Canvas &model) { return chooseTool(doc, model, ShapePolygon); }
ShapeToolControls SpeedButton5Click(SealDocument &doc, Canvas &model) { return chooseTool(doc, model, ShapeEllipse); }
ShapeToolControls SpeedButton6Click(SealDocument &doc, Canvas &model) { return chooseTool(doc, model, ShapeCircle); }
ShapeToolControls SpeedButton7Click(SealDocument &doc, Canvas &model) { return chooseTool(doc, model, ShapeRectangle); }

void DrawShape(SealDocument &doc, Canvas &model, QPoint p, QPoint q, Canvas::PenMode mode)
{
    // In NotXor mode drawing the same outline twice restores the pixels, which is how the callers
    // erase the previous rubber band.
    model.setPenMode(mode);
    model.setBrushColour(kWhite);
    switch (doc.shapeType) {
    case ShapePolygon: {
        const int r = modelRadius(p);
        mrect(doc, doc.settings.polygonSides, r, r, &model);
        break;
    }
    case ShapePolyline:
        model.moveTo(p.x(), p.y());
        model.lineTo(q.x(), q.y());
        break;
    case ShapeRectangle:
        // The outline runs from p to its mirror point 132 - p, so it is always centred on the
        // model view.
        model.rectangle(p.x(), p.y(), kModelLast - p.x(), kModelLast - p.y());
        buildRectangle(doc, toImage(doc, p.x()), toImage(doc, p.y()));
        break;
    case ShapeEllipse:
        model.ellipse(p.x(), p.y(), kModelLast - p.x(), kModelLast - p.y());
        break;
    case ShapeCircle: {
        const int r = modelRadius(p);
        model.ellipse(kModelCentre - r, kModelCentre - r, kModelCentre + r, kModelCentre + r);
        break;
    }
    default:
        break;
    }
}

QString pointerStatusText(const SealDocument &doc, int x, int y)
{
    return QStringLiteral("X=") + formatFloat(unitsToTenthsMm(doc, x - kModelCentre)) + QStringLiteral(" mm    Y=") +
           formatFloat(unitsToTenthsMm(doc, y - kModelCentre)) + QStringLiteral(" mm");
}

QString Image2MouseMove(SealDocument &doc, Canvas &model, int x, int y)
{
    const QPoint p = clampToView(x, y);
    const QString status = pointerStatusText(doc, p.x(), p.y());

    // These texts show the signed pointer offset in mm and change only while a shape is open.
    if ((doc.shapeType == ShapeRectangle || doc.shapeType == ShapeEllipse) && doc.shapeOpen) {
        doc.settings.radiusXText = formatFloat(unitsToTenthsMm(doc, p.x() - kModelCentre));
        doc.settings.radiusYText = formatFloat(unitsToTenthsMm(doc, p.y() - kModelCentre));
    }
    if (doc.shapeType == ShapeCircle || doc.shapeType == ShapePolygon) {
        // The radius is capped at half the seal size, because a corner of the view lies farther
        // from the centre than the edges do.
        const double mm = std::min(unitsToTenthsMm(doc, distanceFromCentre(p)), doc.sealSizeMm / 2.0);
        if (doc.shapeOpen) {
            doc.settings.radiusXText = formatFloat(mm);
            doc.settings.radiusYText = doc.settings.radiusXText;
        }
        // dragRadius follows the pointer even when the shape is not open.
        doc.dragRadius = modelRadius(p);
    }

    // With no open shape the anchor is still recorded, but no rubber band is drawn.
    if (!doc.shapeOpen) {
        doc.anchorX = p.x();
        doc.anchorY = p.y();
        return status;
    }
    const QPoint lastVertex(doc.lastMouseX, doc.lastMouseY);
    // Redrawing at the old anchor erases the outline the previous move drew; on the first move
    // after a tool change nothing has been drawn yet.
    if (doc.dragging)
        DrawShape(doc, model, QPoint(doc.anchorX, doc.anchorY), lastVertex, Canvas::PenMode::NotXor);
    doc.dragging = true;
    doc.anchorX = p.x();
    doc.anchorY = p.y();
    DrawShape(doc, model, p, lastVertex, Canvas::PenMode::NotXor);
    return status;
}

QString Image2MouseUp(SealDocument &doc, Canvas &model, MouseButton button, int x, int y)
{
    const QPoint p = clampToView(x, y);
    model.setPenColour(kBlack);
    doc.releaseX = p.x();
    doc.releaseY = p.y();
    const bool brokenLine = doc.shapeType == ShapePolyline;

    // Drawing the piece from p to the last vertex once more in NotXor mode removes the rubber band
    // when the last move drew it at the same point; closing the shape then ends the broken line.
    if (button == MouseButton::Right && brokenLine && doc.shapeOpen) {
        doc.anchorX = p.x();
        doc.anchorY = p.y();
        DrawShape(doc, model, p, QPoint(doc.lastMouseX, doc.lastMouseY), Canvas::PenMode::NotXor);
        doc.shapeOpen = false;
    }
    if (button == MouseButton::Left)
        return leftRelease(doc, model, p);
    // A right release with any other tool changes nothing beyond the release point.
    if (button == MouseButton::Right && brokenLine)
        buildBrokenLinePath(doc);
    return {};
}

void Edit7exit(SealDocument &doc, Canvas &model) { applyRadiusBox(doc, RadiusBox::X, model); }
void Edit8Exit(SealDocument &doc, Canvas &model) { applyRadiusBox(doc, RadiusBox::Y, model); }

void SpinButton1DownClick(SealDocument &doc, Canvas &model) { stepRadiusBox(doc, model, RadiusBox::X, -0.1); }
void SpinButton1UpClick(SealDocument &doc, Canvas &model) { stepRadiusBox(doc, model, RadiusBox::X, 0.1); }
void SpinButton2DownClick(SealDocument &doc, Canvas &model) { stepRadiusBox(doc, model, RadiusBox::Y, -0.1); }
void SpinButton2UpClick(SealDocument &doc, Canvas &model) { stepRadiusBox(doc, model, RadiusBox::Y, 0.1); }

void SpinEdit7Change(SealDocument &doc, int value)
{
    // The control and the document keep the same clamped value, 20..160 mm.
    doc.settings.sealSizeMmControl = std::clamp(value, 20, 160);
    doc.sealSizeMm = doc.settings.sealSizeMmControl;
}

void SpinEdit8Change(SealDocument &doc, int value)
{
    const int side = std::clamp(value, 150, 2000);
    doc.settings.imageSizeControl = side;
    doc.imageSize = side;
    // Example: side 660 gives modelScale 5 and a scroll limit of 509.
    doc.modelScale = side / 132.0;
    doc.workImage = resizedWorkImage(doc.workImage, side);
    doc.scrollX = 0;
    doc.scrollY = 0;
    doc.scrollMax = side - 151;
    doc.scrollMaxY = side - 151;
}

void SpinEdit9Change(SealDocument &doc, Canvas &model, int value)
{
    doc.settings.polygonSides = std::clamp(value, 3, 16);
    doc.dragging = false;
    // Clearing the view together with dragging = false keeps the next move from redrawing an old
    // outline, which in NotXor mode would ink it instead of erasing it.
    clearing(model);
}

} // namespace tamblor
