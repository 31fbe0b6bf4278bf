// Stages whose drawing is not built yet: each keeps the state the later stages expect.
#include "build/Progress.h"
#include "build/Stages.h"
#include "document/SealDocument.h"

namespace tamblor {

void drawFrame(SealDocument &doc, Canvas &, const Progress &progress)
{
    doc.ringInset = 0;
    progress.report(ProgressStage::Frame, 1, 1);
}

void imposeCentrePicture(SealDocument &, Canvas &, const Progress &)
{
}

} // namespace tamblor
