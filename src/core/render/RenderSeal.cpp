#include "core/render/RenderSeal.h"

#include "core/document/SealDocument.h"
#include "core/frame/CentrePicture.h"
#include "core/frame/Frame.h"
#include "core/raster/Canvas.h"
#include "core/text/CentreLines.h"
#include "core/raster/DrawingCache.h"
#include "core/progress/Progress.h"
#include "core/text/RingText.h"

#include <exception>
#include <thread>

namespace tamblor {

namespace {

// Draws the ring text and the centre lines once on a scratch sheet, so that this
// thread has their faces loaded and their measurements cached; errors are left
// to the real pass.
void readyTextFaces(const SealDesign &design, const BuildFigures &figures, DrawingCache *cache)
{
    QImage scratch(design.imageSize, design.imageSize, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    Canvas canvas(scratch);
    canvas.setPenColour(design.inkColour);
    canvas.setBrushColour(design.inkColour);
    BuildFigures scratchFigures = figures;
    try {
        drawRingText(design, canvas, scratchFigures, Progress(), cache);
        drawCentreLines(design, canvas, Progress(), cache);
    } catch (const TamblorError &) {
    }
}

// The frame on a thread of its own (with that thread's drawing cache), the
// text's faces readied here meanwhile; the frame's pixels and figures are those
// of the frame drawn here.
void buildFrameAside(const SealDesign &design, const SealPictures &pictures, Canvas &canvas, BuildFigures &figures,
                     bool drawingCache)
{
    BuildFigures frameFigures = figures;
    std::exception_ptr failure;
    std::thread frame([&] {
        try {
            buildFrame(design, pictures, canvas, design.imageSize, frameFigures, Progress(),
                       drawingCache ? &threadDrawingCache() : nullptr);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    readyTextFaces(design, figures, drawingCache ? &threadDrawingCache() : nullptr);
    frame.join();
    figures = std::move(frameFigures);
    if (failure)
        std::rethrow_exception(failure);
}

void runStages(const SealDesign &design, const SealPictures &pictures, Canvas &canvas, BuildFigures &figures,
               const Progress &progress, const DrawingOptions &options)
{
    DrawingCache *cache = options.drawingCache ? &threadDrawingCache() : nullptr;
    if (options.frameOnOwnThread)
        buildFrameAside(design, pictures, canvas, figures, options.drawingCache);
    else
        buildFrame(design, pictures, canvas, design.imageSize, figures, progress, cache);
    drawRingText(design, canvas, figures, progress, cache);
    if (design.settings.centrePicture)
        imposeCentrePicture(design, pictures, canvas, figures.ringInset, progress);
    drawCentreLines(design, canvas, progress, cache);
}

} // namespace

SealRender renderSeal(const SealDesign &design, const SealPictures &pictures, QImage sheet, const Progress &progress,
                      const DrawingOptions &options)
{
    SealRender render;
    render.figures.ringInset = design.ringInset;
    render.figures.textCharTotal = design.textCharTotal;
    render.figures.textCharDone = design.textCharDone;

    {
        Canvas canvas(sheet);
        canvas.whiten(QRect(0, 0, 767, 767));
        canvas.setPenColour(design.inkColour);
        canvas.setBrushColour(design.inkColour);
        try {
            runStages(design, pictures, canvas, render.figures, progress, options);
        } catch (const TamblorError &error) {
            render.failure = error;
        }
    }
    render.image = std::move(sheet);
    return render;
}

} // namespace tamblor
