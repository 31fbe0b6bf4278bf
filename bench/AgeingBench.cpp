// Ageing effects and the negative on a drawn test seal, with the direct
// per-pixel method beside the fast one where there is one.
#include "../tests/core/TestSeal.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/effects/AgeingStrokes.h"
#include "core/effects/Hollowing.h"
#include "core/raster/Canvas.h"
#include "core/session/ImageEdits.h"
#include "core/session/FreshDocument.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace tamblor;

namespace {

const QImage &testSeal()
{
    static const QImage seal = [] {
        QImage image(768, 768, QImage::Format_RGB32);
        testseal::drawTestSeal(image, 0x00802010);
        return image;
    }();
    return seal;
}

SealDocument &withTestSeal(SealDocument &doc)
{
    // copy() gives the document its own pixel buffer, so the effect's writes never reach the
    // shared static image and every timed run starts from the same undamaged seal.
    doc.image.workImage = testSeal().copy();
    return doc;
}

// The smear walk through the canvas's single-pixel calls.
void smearLineThroughCanvas(Canvas &canvas, int tolerance, int x1, int y1, int x2, int y2)
{
    // Clamping to 0..767 keeps both ends inside the 768-pixel image that withTestSeal installs, so
    // the canvas is only read and written within bounds; for example, x1 = -5 becomes 0 and 900
    // becomes 767.
    x1 = std::clamp(x1, 0, 767), x2 = std::clamp(x2, 0, 767);
    y1 = std::clamp(y1, 0, 767), y2 = std::clamp(y2, 0, 767);
    // When the line rises more than it runs, x and y are swapped so that the loop steps along the
    // longer axis. For example, (0,0)-(3,10) is steep and is walked as (0,0)-(10,3), which gives
    // one pixel per step with no gaps.
    const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
    if (steep) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    // Both ends are swapped together, so the line stays the same while the walk always goes with
    // increasing a.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int dx = x2 - x1, dy = std::abs(y2 - y1), step = y2 > y1 ? 1 : -1;
    // e is the midpoint error term, starting at 2dy - dx. budget counts how many more pixels get
    // the carried colour.
    int e = 2 * dy - dx, budget = 0;
    WinColour carried = 0;
    for (int a = x1, b = y1;; ++a) {
        const int px = steep ? b : a, py = steep ? a : b;
        const WinColour c = canvas.pixel(px, py);
        // Any pixel whose value is below kWhite refills the budget and becomes the carried colour.
        // With a tolerance of 3, that pixel and the next two are written with its colour, and the
        // third after it is left alone unless it refills the budget itself.
        if (c < kWhite) {
            budget = tolerance;
            carried = c;
        }
        if (budget > 0)
            canvas.setPixel(px, py, carried);
        // budget goes on falling below zero on white runs, which is harmless because only budget >
        // 0 paints.
        --budget;
        // The test comes after the pixel is handled, so the end x2 is included.
        if (a == x2)
            break;
        if (e >= 0) {
            b += step;
            e += 2 * (dy - dx);
        } else {
            e += 2 * dy;
        }
    }
}

void runEffect(benchmark::State &state, void (*effect)(SealDocument &, const Progress &), int lines, int tolerance)
{
    SealDocument doc = freshDocument();
    // The seed is set once, before the loop, so later iterations continue the random stream
    // instead of repeating the first one's strokes.
    doc.session.random.seed(1);
    doc.design.settings.ageingLines = lines;
    doc.design.settings.ageingTolerance = tolerance;
    setSmudgeDirection(doc, {1, 1});
    for (auto _ : state) {
        // Resetting the image is untimed, so only the effect itself is measured.
        state.PauseTiming();
        withTestSeal(doc);
        state.ResumeTiming();
        effect(doc, Progress());
        benchmark::DoNotOptimize(doc.image.workImage.constBits());
    }
}

void BM_Smear5000(benchmark::State &state)
{
    runEffect(state, &smear, 5000, 3);
}
void BM_Scratch5000(benchmark::State &state)
{
    runEffect(state, &inexact, 5000, 3);
}
void BM_Auto(benchmark::State &state)
{
    runEffect(state, &autoAge, 300, 3);
}
void BM_Spoil(benchmark::State &state)
{
    // The tolerance is the benchmark's argument, 3 or 9, as registered below.
    runEffect(state, &spoil, 300, static_cast<int>(state.range(0)));
}
void BM_Negative(benchmark::State &state)
{
    runEffect(state, &negative, 300, 3);
}

// The strokes come from strokeRunOf and nextStroke with the same seed and smudge direction as the
// setup used for BM_Smear5000, and each stroke is drawn pixel by pixel through the Canvas with a
// tolerance of 3.
void BM_Smear5000Direct(benchmark::State &state)
{
    SealDocument doc = freshDocument();
    doc.session.random.seed(1);
    setSmudgeDirection(doc, {1, 1});
    for (auto _ : state) {
        state.PauseTiming();
        withTestSeal(doc);
        state.ResumeTiming();
        Canvas canvas(doc.image.workImage);
        const StrokeRun run = strokeRunOf(doc);
        for (int s = 0; s < 5000; ++s) {
            const Stroke st = nextStroke(run, doc.image.workImage.size(), doc.session.random);
            smearLineThroughCanvas(canvas, 3, st.x1, st.y1, st.x2, st.y2);
        }
        benchmark::DoNotOptimize(doc.image.workImage.constBits());
    }
}

void BM_NegativeDirect(benchmark::State &state)
{
    SealDocument doc = freshDocument();
    for (auto _ : state) {
        state.PauseTiming();
        withTestSeal(doc);
        state.ResumeTiming();
        Canvas canvas(doc.image.workImage);
        // XOR with 0x00FFFFFF flips the three colour bytes and keeps the top byte, so 0x00FF0000
        // becomes 0x0000FFFF; the walk goes column by column.
        for (int x = 0; x < 768; ++x)
            for (int y = 0; y < 768; ++y)
                canvas.setPixel(x, y, canvas.pixel(x, y) ^ 0x00FFFFFFu);
        benchmark::DoNotOptimize(doc.image.workImage.constBits());
    }
}

// The disc tests alone: run lengths against every cell, on the seal (range 1 = 0)
// and on its negative (range 1 = 1), where the background counts as ink too.
InkMask benchSnapshot(bool negativeSeal)
{
    // The invert acts on a copy, so the static seal stays positive for the other benchmarks.
    QImage image = testSeal().copy();
    if (negativeSeal)
        image.invertPixels();
    return inkSnapshot(image);
}

void BM_HollowMask(benchmark::State &state)
{
    // The snapshot is made once, outside the timed loop, so only the mask computation is timed.
    const InkMask snapshot = benchSnapshot(state.range(1) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(hollowMask(snapshot, static_cast<int>(state.range(0))).data());
}

void BM_HollowMaskDirect(benchmark::State &state)
{
    const InkMask snapshot = benchSnapshot(state.range(1) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(hollowMaskDirect(snapshot, static_cast<int>(state.range(0))).data());
}

} // namespace

BENCHMARK(BM_Smear5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Smear5000Direct)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scratch5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Auto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Spoil)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond);
// ArgsProduct makes four runs: (3,0), (3,1), (9,0) and (9,1).
BENCHMARK(BM_HollowMask)->ArgsProduct({{3, 9}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HollowMaskDirect)->ArgsProduct({{3, 9}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Negative)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NegativeDirect)->Unit(benchmark::kMillisecond);
