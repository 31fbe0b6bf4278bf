// "Create" on every example document, and on a document with all 50 rows and
// all 50 centre lines filled. A progress sink is attached, as in the window.
//
// Each seal is timed three ways: as Create runs (the glyph cache warm from the
// iterations before), cold (the cache emptied before every build, so every
// glyph is drawn and then stored) and plain (the render with the cache off).
#include "core/session/CreateSeal.h"
#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/files/JsonDocument.h"
#include "core/session/FreshDocument.h"
#include "core/render/RenderSeal.h"
#include "core/raster/DrawingCache.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include "BenchApp.h"
#include "FullSeal.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace tamblor;

namespace {

Progress statusSink()
{
    return Progress([](const QString &text) { benchmark::DoNotOptimize(text.size()); });
}

void loadExample(SealDocument &doc, const QString &name)
{
    QFile file(QStringLiteral(TAMBLOR_SOURCE_DIR "/examples/") + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open example %s", qPrintable(name));
    applyJson(doc, parseJsonText(file.readAll()));
}

enum class Way { Create, Cold, Plain };

// Builds the document's seal state.iterations() times the given way.
void build(benchmark::State &state, SealDocument &doc, Way way)
{
    const Progress progress = statusSink();
    createSeal(doc, progress); // the first build makes the contour
    QImage sheet = doc.image.workImage;
    for (auto _ : state) {
        if (way == Way::Create) {
            createSeal(doc, progress);
            continue;
        }
        if (way == Way::Cold)
            threadDrawingCache().clear();
        SealRender render = renderSeal(doc.design, doc.pictures, std::move(sheet), progress,
                                       DrawingOptions{.drawingCache = way == Way::Cold});
        sheet = std::move(render.image);
    }
    state.counters["glyphs"] = doc.design.textCharDone;
}

void BM_CreateExample(benchmark::State &state, const char *name, Way way)
{
    tamblor::bench::app();
    SealDocument doc = freshDocument();
    loadExample(doc, QString::fromLatin1(name));
    build(state, doc, way);
}

#define EXAMPLE_BENCHMARKS(id, name)                                                                                   \
    BENCHMARK_CAPTURE(BM_CreateExample, id, name, Way::Create)->Unit(benchmark::kMillisecond);                         \
    BENCHMARK_CAPTURE(BM_CreateExample, id##_cold, name, Way::Cold)->Unit(benchmark::kMillisecond);                    \
    BENCHMARK_CAPTURE(BM_CreateExample, id##_plain, name, Way::Plain)->Unit(benchmark::kMillisecond)

EXAMPLE_BENCHMARKS(round_company, "round-company");
EXAMPLE_BENCHMARKS(ellipse_notary, "ellipse-notary");
EXAMPLE_BENCHMARKS(hexagon_stars, "hexagon-stars");
EXAMPLE_BENCHMARKS(triangle, "triangle");
EXAMPLE_BENCHMARKS(inverted_row, "inverted-row");
EXAMPLE_BENCHMARKS(rectangle_split, "rectangle-split");
EXAMPLE_BENCHMARKS(hexagon_split, "hexagon-split");
// Kazakh letters in the row's own face; Georgian drawn from a fallback face.
EXAMPLE_BENCHMARKS(kazakh_round, "kazakh-round");
EXAMPLE_BENCHMARKS(georgian_round, "georgian-round");

void BM_CreateFullRound(benchmark::State &state, Way way)
{
    tamblor::bench::app();
    SealDocument doc = freshDocument();
    bench::fillEverything(doc);
    build(state, doc, way);
}
BENCHMARK_CAPTURE(BM_CreateFullRound, create, Way::Create)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateFullRound, cold, Way::Cold)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateFullRound, plain, Way::Plain)->Unit(benchmark::kMillisecond);

void BM_CreateFullHexagonSplit(benchmark::State &state, Way way)
{
    tamblor::bench::app();
    SealDocument doc = freshDocument();
    loadExample(doc, QStringLiteral("hexagon-split"));
    bench::fillEverything(doc);
    build(state, doc, way);
}
BENCHMARK_CAPTURE(BM_CreateFullHexagonSplit, create, Way::Create)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateFullHexagonSplit, cold, Way::Cold)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateFullHexagonSplit, plain, Way::Plain)->Unit(benchmark::kMillisecond);

// A round seal of exactly state.range(0) glyphs: rows filled from the outside in,
// 20 characters a line, the last line shorter, no centre lines. Create should grow linearly with it.
void fillGlyphs(SealDocument &doc, int glyphs)
{
    static const QString sample = QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ РОМАШКА ИНН 7701234567 ");
    int used = 0;
    for (int i = 1; i <= kRowCount; ++i) {
        RingRow &row = doc.design.lines[static_cast<std::size_t>(i)];
        for (QString &line : row.text) {
            const int take = std::min(20, glyphs - used);
            line = sample.mid(used % 40, take);
            used += take;
        }
        row.size = {8, 8};
        row.topIndent = 0;
        row.bottomIndent = 0;
    }
    for (int i = 1; i <= kCentreLineCount; ++i)
        doc.design.centreLines[static_cast<std::size_t>(i)].text.clear();
    doc.design.settings.centrePicture = false;
}

void BM_CreateGlyphs(benchmark::State &state, Way way)
{
    tamblor::bench::app();
    SealDocument doc = freshDocument();
    fillGlyphs(doc, static_cast<int>(state.range(0)));
    build(state, doc, way);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
void glyphCounts(benchmark::internal::Benchmark *run)
{
    for (const int glyphs : {10, 100, 1000, 2000})
        run->Arg(glyphs);
    run->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_CreateGlyphs, create, Way::Create)->Apply(glyphCounts);
BENCHMARK_CAPTURE(BM_CreateGlyphs, cold, Way::Cold)->Apply(glyphCounts);
BENCHMARK_CAPTURE(BM_CreateGlyphs, plain, Way::Plain)->Apply(glyphCounts);

} // namespace
