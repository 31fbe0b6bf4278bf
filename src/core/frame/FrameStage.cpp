// The frame stage of "Create".
#include "core/render/Stages.h"
#include "core/document/SealDocument.h"
#include "core/frame/Frame.h"

namespace tamblor {

void drawFrame(SealDocument &doc, Canvas &canvas, const Progress &progress)
{
    buildFrame(doc, canvas, doc.imageSize, progress);
}

} // namespace tamblor
