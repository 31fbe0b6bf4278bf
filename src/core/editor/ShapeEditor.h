#pragma once
// The shape editor of the page "Форма печати": the five contour tools, the
// rubber band in the 133 x 133 model view (doc.editor.modelView), the pointer moving
// over and released on that view, the radius boxes with their steppers, and
// the seal, image and polygon sizes.
//
// Every handler takes the document and one Canvas over doc.editor.modelView. Keep that
// canvas for the whole session: its pen mode carries from one event to the next
// (after a rubber band it stays not-xor, so the click that fixes a circle or an
// ellipse builds the contour without drawing over the band). Mouse positions
// are model units 0..132; values outside are clamped to the view.

#include "core/editor/RadiusBoxes.h"
#include "core/raster/Canvas.h"

#include <QPoint>
#include <QString>

namespace tamblor {

struct SealDocument;

// Which controls a tool shows (true) or hides (false).
struct ShapeToolControls {
    bool radiusGroup = true;   // "Радиус X:", "Радиус Y:" with their boxes and steppers
    bool polygonGroup = false; // "Число сторон:" and its box
    // "Разбиение по сторонам", "Звёздочки" в углах, "Равномерность", "Распр-ние по стороне"
    bool segmentOptions = false;
    bool operator==(const ShapeToolControls &) const = default;
};

enum class MouseButton { Left, Right, Middle };

// What each tool shows; kind codes as in ShapeKind (0 = no tool: as at start).
ShapeToolControls shapeToolControls(int shapeType);

// Chooses a contour tool (a ShapeKind: broken line, regular polygon, ellipse,
// circle or rectangle): clears the model view, resets the editor for the tool,
// presses its button alone and returns what the window must show and hide.
ShapeToolControls chooseContourTool(SealDocument &doc, Canvas &model, int shapeType);

// The rubber band of the current tool for mouse point p (q: the last vertex of a
// broken line) drawn in the given pen mode. The polygon and rectangle tools also
// rebuild the vertex list from p.
void drawRubberBand(SealDocument &doc, Canvas &model, QPoint p, QPoint q, Canvas::PenMode mode);

// The pointer's position in millimetres, as the status bar shows it:
// "X=10,3 mm    Y=0 mm".
QString pointerStatusText(const SealDocument &doc, int x, int y);

// The pointer moved over the model view: the open shape follows it. Returns the
// status bar text. May change the radius texts (doc.design.settings.radiusXText /
// radiusYText) and the model view.
QString followPointerOnModel(SealDocument &doc, Canvas &model, int x, int y);

// A mouse button released over the model view: fixes the shape, adds a vertex
// to the broken line (left) or finishes it (right). Returns a status bar message when
// the click was refused (a broken line that no longer fits its storage), else
// an empty string (leave the status bar as it is). May change the contour and
// the model view.
QString releaseOnModel(SealDocument &doc, Canvas &model, MouseButton button, int x, int y);

// A radius typed in a box (applyTypedRadius of RadiusBoxes.h) takes effect when
// the box is left or Enter is pressed.

// The stepper beside a radius box: 0.1 mm up (direction +1) or down (-1), then
// the typed radius applied. Nothing while the shape follows the mouse. Throws
// TamblorError when the box's text is not a number.
void stepRadius(SealDocument &doc, RadiusBox box, int direction, Canvas &model);

// "Размер в мм:" (20..160): the seal's side in millimetres.
void setSealSize(SealDocument &doc, int value);
// The working image's side in pixels (150..2000). Resizes the working image
// (keeping its top-left part, new area white) and resets the preview's scroll
// position to 0 with the maximum imageSize - 151.
void setImageSize(SealDocument &doc, int value);
// "Число сторон:" (3..16): the polygon's sides; clears the model view.
void setPolygonSides(SealDocument &doc, Canvas &model, int value);

} // namespace tamblor
