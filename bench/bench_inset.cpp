// Inset paths and ink bands: the round sampler and a band on the default circle
// and on a 16-sided polygon.
#include "core/document/SealDocument.h"
#include "core/geometry/Contour.h"
#include "core/geometry/InsetPath.h"
#include "core/raster/Canvas.h"
#include "core/session/FreshDocument.h"

#include <benchmark/benchmark.h>

using namespace tamblor;

namespace {

void BM_SampleRoundInset(benchmark::State &state)
{
    SealDocument doc = freshDocument();
    InsetPath path;
    // One path object is reused by every iteration, and insetLast is read so the sampling cannot
    // be optimised away.
    for (auto _ : state) {
        sampleRoundInset(doc.design, 60, path);
        benchmark::DoNotOptimize(path.insetLast);
    }
}
BENCHMARK(BM_SampleRoundInset);

void runBand(benchmark::State &state, SealDocument &doc)
{
    // A white RGB32 sheet is made at the design's own image size for the band to be drawn on.
    doc.image.workImage = QImage(doc.design.imageSize, doc.design.imageSize, QImage::Format_RGB32);
    doc.image.workImage.fill(Qt::white);
    Canvas canvas(doc.image.workImage);
    InsetPath path;
    doc.design.ringInset = 20;
    // Every iteration draws the same band in the same place, so later iterations paint over ink
    // that is already there.
    for (auto _ : state)
        drawBand(doc.design, canvas, doc.design.ringInset, 10, path);
}

void BM_DrawBandCircle(benchmark::State &state)
{
    SealDocument doc = freshDocument(); // the default circle
    runBand(state, doc);
}
BENCHMARK(BM_DrawBandCircle);

void BM_DrawBandPolygon16(benchmark::State &state)
{
    SealDocument doc = freshDocument();
    // The default circle is replaced by a 16-sided polygon, and contourRound is cleared with it so
    // the design no longer marks its contour as round.
    buildRegularPolygon(doc.design, 16, 63, 63, nullptr);
    doc.design.contourRound = false;
    runBand(state, doc);
}
BENCHMARK(BM_DrawBandPolygon16);

} // namespace
