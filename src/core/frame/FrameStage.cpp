// The frame stage of "Create".
#include "core/render/Stages.h"
#include "core/document/SealDocument.h"
#include "core/frame/Frame.h"

namespace tamblor {

void drawFrame(SealDocument &doc, Canvas &canvas, const Progress &progress)
{
    makeram(doc, canvas, doc.design.imageSize, progress);
}

} // namespace tamblor
