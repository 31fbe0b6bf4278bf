/*
 * Runs "Create" directly on the document: the contour comes from the radius box on the first
 * build, the working image is reset to a white square of RGB32, the ink is set as pen and brush,
 * then frame, ring text and centre lines are drawn in that order.
 */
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
    doc.scrollMax = 617;
    doc.scrollMaxY = 617;
    doc.workImageBits = 24;
    doc.workImageColourTable.clear();
    // Scroll positions are clamped to the new maximum.
    doc.scrollX = std::min(doc.scrollX, doc.scrollMax);
    doc.scrollY = std::min(doc.scrollY, doc.scrollMax);
    QImage &work = doc.workImage;
    // The image is replaced only when its size or format differs; a matching one keeps its pixels
    // until the whitening below.
    if (work.width() != kDefaultImageSize || work.height() != kDefaultImageSize ||
        work.format() != QImage::Format_RGB32) {
        work = QImage(kDefaultImageSize, kDefaultImageSize, QImage::Format_RGB32);
        work.fill(Qt::white);
    }
}

void createSeal(SealDocument &doc, const Progress &progress)
{
    if (!doc.builtOnce) {
        Canvas model(doc.modelView);
        applyTypedRadius(doc, RadiusBox::X, model);
    }
    doc.builtOnce = true;
    doc.statusNotice.clear();
    restoreWorkImage(doc);

    Canvas canvas(doc.workImage);
    // The right and bottom edge lines are outside this rectangle and keep what they held.
    canvas.whiten(QRect(0, 0, 767, 767));
    canvas.setPenColour(doc.inkColour);
    canvas.setBrushColour(doc.inkColour);

    drawFrame(doc, canvas, progress);
    drawRingText(doc, canvas, progress);
    drawCentreLines(doc, canvas, progress);

    progress.clear();
    if (!doc.statusNotice.isEmpty())
        progress.message(doc.statusNotice);
    // Undo is turned off after a build.
    doc.undoAvailable = false;
    doc.sealCommandsShown = true;
}

} // namespace tamblor
