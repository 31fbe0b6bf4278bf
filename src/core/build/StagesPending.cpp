// Stages whose drawing is not built yet: each keeps the state the later stages expect.
#include "build/Progress.h"
#include "build/Stages.h"
#include "document/SealDocument.h"
#include "frame/CentrePicture.h"

namespace tamblor {

void drawRingText(SealDocument &doc, Canvas &canvas, const Progress &progress)
{
    doc.textCharTotal = 1;
    doc.textCharDone = 0;
    progress.report(ProgressStage::RingText, 0, doc.textCharTotal);
    imposeCentrePicture(doc, canvas, progress);
}

void drawCentreLines(SealDocument &, Canvas &, const Progress &progress)
{
    progress.report(ProgressStage::CentreLines, 1, 1);
}

} // namespace tamblor
