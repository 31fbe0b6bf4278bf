/*
 * Builds the start-up document: editor pages loaded from the defaults, then a round contour of 63
 * units drawn on the model view as a circle path.
 */
#include "core/session/FreshDocument.h"

#include "core/editor/EditorPages.h"
#include "core/geometry/Contour.h"
#include "core/raster/Canvas.h"

namespace tamblor {

SealDocument freshDocument()
{
    SealDocument doc;
    loadLinesPage(doc);
    loadParamsPage(doc);
    loadCentrePage(doc);
    Canvas model(doc.editor.modelView);
    buildRoundContour(doc.design, 63.0, 63.0, &model);
    doc.design.pathShape = ShapeCircle;
    doc.design.shapeType = ShapeNone;
    return doc;
}

} // namespace tamblor
