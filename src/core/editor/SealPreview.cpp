/*
 * Renders the document's working image through the raster preview with its zoom flag and scroll
 * offsets.
 */
#include "core/editor/SealPreview.h"

#include "core/document/SealDocument.h"
#include "core/raster/Preview.h"

namespace tamblor {

QImage renderPreview(const SealDocument &doc)
{
    return renderPreview(doc.image.workImage, doc.editor.zoomed, {doc.editor.scrollX, doc.editor.scrollY});
}

} // namespace tamblor
