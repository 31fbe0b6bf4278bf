#pragma once
// The radius boxes of the shape page ("Радиус X:", "Радиус Y:"): leaving a box
// rebuilds the contour of the current tool from the typed radii.

#include <QString>

namespace tamblor {

struct SealDocument;
class Canvas;

enum class RadiusBox { X, Y };

// Paints the model view white with a red centre cross; pen back to black.
void clearModelView(Canvas &model);

// The box's field name for conversion errors (document/BoxFields.h).
QString radiusBoxField(RadiusBox box);

// The radius typed in one box (doc.design.settings.radiusXText / radiusYText) applied:
// the contour of the current tool rebuilt from both boxes. Nothing while the
// shape follows the mouse. Throws TamblorError on a box that is not a number
// (the model view is then cleared and the contour left as it was).
void applyTypedRadius(SealDocument &doc, RadiusBox box, Canvas &model);

} // namespace tamblor
