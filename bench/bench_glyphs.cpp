// Cost of one glyph drawn by drawGlyph: a 30-point letter turned to a new angle
// each time (as along a ring), the same with its font selection, and a letter
// the row's face lacks, drawn from a fallback face.
#include "core/document/SealDocument.h"
#include "core/raster/Canvas.h"
#include "core/text/GlyphPainter.h"
#include "core/session/FreshDocument.h"

#include "BenchApp.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace tamblor;

namespace {

void runPutchar(benchmark::State &state, bool selectEachTime, const QString &glyph = QStringLiteral("Ж"))
{
    tamblor::bench::app();
    SealDocument doc = freshDocument();
    doc.image.workImage = QImage(768, 768, QImage::Format_RGB32);
    doc.image.workImage.fill(Qt::white);
    Canvas canvas(doc.image.workImage);
    GlyphPainter glyphs(doc.design);
    glyphs.selectFont(30, QStringLiteral("Arial"), {});
    int angle = 0;
    for (auto _ : state) {
        if (selectEachTime)
            glyphs.selectFont(30, QStringLiteral("Arial"), {});
        glyphs.drawGlyph(glyph, angle, 384, 384, false, false, canvas);
        angle = (angle + 7) % 1440;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Putchar30Point(benchmark::State &state)
{
    runPutchar(state, false);
}
BENCHMARK(BM_Putchar30Point);

void BM_SetsfAndPutchar30Point(benchmark::State &state)
{
    runPutchar(state, true);
}
BENCHMARK(BM_SetsfAndPutchar30Point);

// A Georgian letter: the row's face (Liberation Sans) lacks it, so it is drawn
// from the fallback face.
void BM_PutcharFromFallbackFace(benchmark::State &state)
{
    runPutchar(state, false, QStringLiteral("ქ"));
}
BENCHMARK(BM_PutcharFromFallbackFace);

} // namespace
