/*
 * Renders a seal from its design and pictures onto a sheet taken by value, returning the image,
 * the build figures and any stage failure instead of throwing. The figures start from the design's
 * last build, the canvas carries the optional shape sink, and the stages run in a fixed order,
 * each seeing what the earlier ones drew.
 */
#include "core/render/RenderSeal.h"

#include "core/document/SealDesign.h"
#include "core/frame/CentrePicture.h"
#include "core/frame/Frame.h"
#include "core/protection/ProtectionStage.h"
#include "core/raster/Canvas.h"
#include "core/text/CentreLines.h"
#include "core/raster/DrawingCache.h"
#include "core/text/RingText.h"

namespace tamblor {

namespace {

void runStages(const SealDesign &design, const SealPictures &pictures, Canvas &canvas, BuildFigures &figures,
               const Progress &progress, const DrawingOptions &options)
{
    // The cache, when used, is the calling thread's own, so concurrent renders never share one.
    DrawingCache *cache = options.drawingCache ? &threadDrawingCache() : nullptr;
    buildFrame(design, pictures, canvas, design.imageSize, figures, progress, cache);
    drawRingText(design, canvas, figures, progress, cache);
    // The centre picture is imposed only when the design's settings ask for it.
    if (design.settings.centrePicture)
        imposeCentrePicture(design, pictures, canvas, figures.ringInset, progress);
    drawCentreLines(design, canvas, progress, cache);
    drawProtection(design, canvas);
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
        canvas.setShapeSink(options.shapes);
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
