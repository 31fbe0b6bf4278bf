#pragma once
// The shape editor of the page "Форма печати": the five tool buttons, the
// rubber band in the 133 x 133 model view (doc.editor.modelView), the mouse handlers,
// the radius boxes with their stepping buttons, and the size controls.
//
// Every handler takes the document and one Canvas over doc.editor.modelView. Keep that
// canvas for the whole session: its pen mode carries from one event to the next
// (after a rubber band it stays not-xor, so the click that fixes a circle or an
// ellipse builds the contour without drawing over the band). Mouse positions
// are model units 0..132; values outside are clamped to the view.

#include "core/geometry/RadiusBoxes.h"
#include "core/raster/Canvas.h"

#include <QPoint>
#include <QString>

namespace tamblor {

struct SealDocument;

// Which controls a tool shows (true) or hides (false).
struct ShapeToolControls {
    bool radiusGroup = true;     // Edit7, Edit8, Label19, Label20, SpinButton1, SpinButton2
    bool polygonGroup = false;   // SpinEdit9, Label18
    bool segmentOptions = false; // CheckBox1, CheckBox30, CheckBox15, CheckBox16
    bool operator==(const ShapeToolControls &) const = default;
};

enum class MouseButton { Left, Right, Middle };

// What each tool shows; kind codes as in ShapeKind (0 = no tool: as at start).
ShapeToolControls shapeToolControls(int shapeType);

// Tool buttons: clear the model view, reset the editor for the tool and return
// what the window must show and hide.
ShapeToolControls SpeedButton3Click(SealDocument &doc, Canvas &model); // broken line
ShapeToolControls SpeedButton4Click(SealDocument &doc, Canvas &model); // regular polygon
ShapeToolControls SpeedButton5Click(SealDocument &doc, Canvas &model); // ellipse
ShapeToolControls SpeedButton6Click(SealDocument &doc, Canvas &model); // circle
ShapeToolControls SpeedButton7Click(SealDocument &doc, Canvas &model); // rectangle

// The rubber band of the current tool for mouse point p (q: the last vertex of a
// broken line) drawn in the given pen mode. The polygon and rectangle tools also
// rebuild the vertex list from p.
void DrawShape(SealDocument &doc, Canvas &model, QPoint p, QPoint q, Canvas::PenMode mode);

// The pointer's position in millimetres, as the status bar shows it:
// "X=10,3 mm    Y=0 mm".
QString pointerStatusText(const SealDocument &doc, int x, int y);

// Mouse moved over the model view. Returns the status bar text. May change the
// radius texts (doc.design.settings.radiusXText / radiusYText) and the model view.
QString Image2MouseMove(SealDocument &doc, Canvas &model, int x, int y);

// Mouse button released over the model view. Returns a status bar message when
// the click was refused (a broken line that no longer fits its storage), else
// an empty string (leave the status bar as it is). May change the contour and
// the model view.
QString Image2MouseUp(SealDocument &doc, Canvas &model, MouseButton button, int x, int y);

// Edit7 / Edit8 left (or Enter pressed): rebuild the contour from the radius
// texts. Throw TamblorError with the conversion message on a text that is not
// a number, after clearing the model view and before changing the contour.
void Edit7exit(SealDocument &doc, Canvas &model);
void Edit8Exit(SealDocument &doc, Canvas &model);

// Stepping buttons of Edit7 (SpinButton1) and Edit8 (SpinButton2): 0.1 mm
// down or up, then the box's exit handler. Nothing while the shape follows the
// mouse. Throw TamblorError when the box's text is not a number.
void SpinButton1DownClick(SealDocument &doc, Canvas &model);
void SpinButton1UpClick(SealDocument &doc, Canvas &model);
void SpinButton2DownClick(SealDocument &doc, Canvas &model);
void SpinButton2UpClick(SealDocument &doc, Canvas &model);

// SpinEdit7 "Размер в мм:" (20..160): the seal's side in millimetres.
void SpinEdit7Change(SealDocument &doc, int value);
// SpinEdit8 (150..2000): the working image's side in pixels. Resizes the working
// image (keeping its top-left part, new area white) and resets the preview's
// scroll position to 0 with the maximum imageSize - 151.
void SpinEdit8Change(SealDocument &doc, int value);
// SpinEdit9 "Число сторон:" (3..16): the polygon's sides; clears the model view.
void SpinEdit9Change(SealDocument &doc, Canvas &model, int value);

} // namespace tamblor
