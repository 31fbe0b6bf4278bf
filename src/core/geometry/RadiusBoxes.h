#pragma once
// The radius boxes of the shape page (Edit7 "Радиус X:", Edit8 "Радиус Y:"):
// leaving a box rebuilds the contour of the current tool from the typed radii.

namespace tamblor {

struct SealDocument;
class Canvas;

enum class RadiusBox { X, Y };

// clearing: paints the model view white with a red centre cross; pen back to black.
void clearing(Canvas &model);

// Edit7exit / Edit8Exit on the texts in doc.design.settings.radiusXText / radiusYText.
// Throws TamblorError on a box that is not a number (the model view is then
// cleared and the contour left as it was).
void applyRadiusBox(SealDocument &doc, RadiusBox box, Canvas &model);

} // namespace tamblor
