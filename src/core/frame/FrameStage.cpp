// The frame stage of "Create".
#include "render/Stages.h"
#include "document/SealDocument.h"
#include "frame/Frame.h"

namespace tamblor {

void drawFrame(SealDocument &doc, Canvas &canvas, const Progress &progress)
{
    makeram(doc, canvas, doc.imageSize, progress);
}

} // namespace tamblor
