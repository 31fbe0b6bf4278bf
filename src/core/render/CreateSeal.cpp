#include "core/render/CreateSeal.h"

#include "core/progress/Progress.h"
#include "core/render/Stages.h"
#include "core/document/SealDocument.h"
#include "core/geometry/RadiusBoxes.h"
#include "core/raster/Canvas.h"

#include <algorithm>

namespace tamblor {

void restoreWorkImage(SealDocument &doc)
{
    doc.editor.scrollMax = 617;
    doc.editor.scrollMaxY = 617;
    doc.image.workImageBits = 24;
    doc.image.workImageColourTable.clear();
    doc.editor.scrollX = std::min(doc.editor.scrollX, doc.editor.scrollMax);
    doc.editor.scrollY = std::min(doc.editor.scrollY, doc.editor.scrollMax);
    QImage &work = doc.image.workImage;
    if (work.width() != kDefaultImageSize || work.height() != kDefaultImageSize ||
        work.format() != QImage::Format_RGB32) {
        work = QImage(kDefaultImageSize, kDefaultImageSize, QImage::Format_RGB32);
        work.fill(Qt::white);
    }
}

void createSeal(SealDocument &doc, const Progress &progress)
{
    if (!doc.session.builtOnce) {
        Canvas model(doc.editor.modelView);
        applyRadiusBox(doc, RadiusBox::X, model);
    }
    doc.session.builtOnce = true;
    doc.statusNotice.clear();
    restoreWorkImage(doc);

    Canvas canvas(doc.image.workImage);
    canvas.whiten(QRect(0, 0, 767, 767));
    canvas.setPenColour(doc.design.inkColour);
    canvas.setBrushColour(doc.design.inkColour);

    drawFrame(doc, canvas, progress);
    drawRingText(doc, canvas, progress);
    drawCentreLines(doc, canvas, progress);

    progress.clear();
    if (!doc.statusNotice.isEmpty())
        progress.message(doc.statusNotice);
    doc.image.undoAvailable = false;
    doc.editor.sealCommandsShown = true;
}

} // namespace tamblor
