#include "core/session/CreateSeal.h"

#include "core/document/SealDocument.h"
#include "core/geometry/RadiusBoxes.h"
#include "core/progress/Progress.h"
#include "core/raster/Canvas.h"
#include "core/render/RenderSeal.h"

#include <algorithm>
#include <utility>

namespace tamblor {

namespace {

// Vertex 0 and vertex count + 1 hold copies of the neighbours across the
// closing corner, as the frame read them.
void storeVertexWrapCopies(SealDesign &design)
{
    const int count = std::min(design.vertexCount, kMaxVertices);
    design.vertexX(0) = design.vertexX(count - 1);
    design.vertexY(0) = design.vertexY(count - 1);
    design.vertexX(count + 1) = design.vertexX(2);
    design.vertexY(count + 1) = design.vertexY(2);
}

} // namespace

void recordBuild(SealDesign &design, const BuildFigures &figures)
{
    design.ringInset = figures.ringInset;
    design.textCharTotal = figures.textCharTotal;
    design.textCharDone = figures.textCharDone;
    if (figures.vertexListWalked)
        storeVertexWrapCopies(design);
}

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
        applyTypedRadius(doc, RadiusBox::X, model);
    }
    doc.session.builtOnce = true;
    doc.statusNotice.clear();
    restoreWorkImage(doc);

    // The working image is handed over, not shared, so drawing does not copy it.
    SealRender render = renderSeal(doc.design, doc.pictures, std::move(doc.image.workImage), progress);
    doc.image.workImage = std::move(render.image);
    recordBuild(doc.design, render.figures);
    if (render.failure)
        throw *render.failure;

    progress.clear();
    doc.statusNotice = render.figures.notices.join(QStringLiteral("; "));
    if (!doc.statusNotice.isEmpty())
        progress.message(doc.statusNotice);
    doc.image.undoAvailable = false;
    doc.editor.sealCommandsShown = true;
}

} // namespace tamblor
