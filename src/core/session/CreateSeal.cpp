#include "core/session/CreateSeal.h"

#include "core/document/SealDocument.h"
#include "core/editor/RadiusBoxes.h"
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

// The sheet "Create" draws on: the working image when it is 768 x 768 at 32
// bits (its right and bottom edge lines stay), else a new white one.
QImage drawingSheet(QImage work)
{
    if (work.width() == kDefaultImageSize && work.height() == kDefaultImageSize &&
        work.format() == QImage::Format_RGB32)
        return work;
    QImage sheet(kDefaultImageSize, kDefaultImageSize, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    return sheet;
}

// The first build makes the contour from the radius box before drawing.
void makeFirstContour(SealDocument &doc)
{
    if (doc.session.builtOnce)
        return;
    Canvas model(doc.editor.modelView);
    applyTypedRadius(doc, RadiusBox::X, model);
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
    doc.image.workImage = drawingSheet(std::move(doc.image.workImage));
}

void createSeal(SealDocument &doc, const Progress &progress)
{
    makeFirstContour(doc);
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

SealRender renderOnCopy(SealDocument copy, EditorPage shownPage)
{
    try {
        if (shownPage != EditorPage::Create)
            beforePageChange(copy, static_cast<int>(EditorPage::Create));
        makeFirstContour(copy);
    } catch (const TamblorError &e) {
        SealRender refused;
        refused.failure = e;
        return refused;
    }
    return renderSeal(copy.design, copy.pictures, drawingSheet(std::move(copy.image.workImage)), Progress());
}

} // namespace tamblor
