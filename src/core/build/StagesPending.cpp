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

void drawRingText(SealDocument &doc, Canvas &, const Progress &progress)
{
    doc.textCharTotal = 1;
    doc.textCharDone = 0;
    progress.report(ProgressStage::RingText, 0, doc.textCharTotal);
}

void drawCentreLines(SealDocument &, Canvas &, const Progress &progress)
{
    progress.report(ProgressStage::CentreLines, 1, 1);
}

} // namespace tamblor
