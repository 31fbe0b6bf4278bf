// "Create" on the default document, rotation by 30 degrees, and the preview.
#include "core/session/CreateSeal.h"
#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/editor/SealPreview.h"
#include "core/session/ImageEdits.h"
#include "core/session/FreshDocument.h"

#include "BenchApp.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace tamblor;

namespace {

// The whole create runs on one document that lives across iterations, so each build after the
// first starts from whatever the previous build left in it.
void BM_CreateDefault(benchmark::State &state)
{
    tamblor::bench::app();
    SealDocument doc = freshDocument();
    for (auto _ : state)
        createSeal(doc, Progress());
}
BENCHMARK(BM_CreateDefault)->Unit(benchmark::kMillisecond);

void BM_Rotate30(benchmark::State &state)
{
    tamblor::bench::app();
    SealDocument doc = freshDocument();
    createSeal(doc, Progress());
    // A ring of ink so the rotation has pixels to move.
    QImage &img = doc.image.workImage;
    // Pixels are inked where the squared distance from the centre (384, 384) lies strictly between
    // 340² = 115600 and 367² = 134689, giving a black band about 27 pixels wide.
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 768; ++x) {
            const int dx = x - 384, dy = y - 384, r2 = dx * dx + dy * dy;
            if (r2 > 340 * 340 && r2 < 367 * 367)
                img.setPixel(x, y, qRgb(0, 0, 0));
        }
    // A deep copy of the inked image is restored before every rotation, so each iteration turns
    // the same picture and not the result of the turn before.
    const QImage original = img.copy();
    for (auto _ : state) {
        // Restoring the image is kept out of the timing, so only rotateSeal is measured.
        state.PauseTiming();
        doc.image.workImage = original.copy();
        state.ResumeTiming();
        rotateSeal(doc, 30, Progress());
    }
}
BENCHMARK(BM_Rotate30)->Unit(benchmark::kMillisecond);

void BM_ShowImage(benchmark::State &state)
{
    tamblor::bench::app();
    SealDocument doc = freshDocument();
    createSeal(doc, Progress());
    // Argument 0 times the unzoomed preview and 1 the zoomed one; the seal is built once
    // beforehand.
    doc.editor.zoomed = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(renderPreview(doc));
}
BENCHMARK(BM_ShowImage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
