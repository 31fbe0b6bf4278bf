// "Create" on every example document, and on a document with all 50 rows and
// all 50 centre lines filled. A progress sink is attached, as in the window.
#include "core/session/CreateSeal.h"
#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/io/JsonDocument.h"
#include "core/session/FreshDocument.h"

#include <QDir>
#include <QFile>
#include "BenchApp.h"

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

void BM_CreateExample(benchmark::State &state, const char *name)
{
    tamblor::bench::app();
    SealDocument doc = freshDocument();
    loadExample(doc, QString::fromLatin1(name));
    const Progress progress = statusSink();
    for (auto _ : state)
        createSeal(doc, progress);
}
BENCHMARK_CAPTURE(BM_CreateExample, round_company, "round-company")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateExample, ellipse_notary, "ellipse-notary")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateExample, hexagon_stars, "hexagon-stars")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateExample, triangle, "triangle")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateExample, inverted_row, "inverted-row")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateExample, rectangle_split, "rectangle-split")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateExample, hexagon_split, "hexagon-split")->Unit(benchmark::kMillisecond);
// Kazakh letters in the row's own face; Georgian drawn from a fallback face.
BENCHMARK_CAPTURE(BM_CreateExample, kazakh_round, "kazakh-round")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateExample, georgian_round, "georgian-round")->Unit(benchmark::kMillisecond);

// Every row and every centre line filled, small type so that the rows fit.
void fillEverything(SealDocument &doc)
{
    for (int i = 1; i <= kRowCount; ++i) {
        RingRow &row = doc.design.lines[static_cast<std::size_t>(i)];
        row.text = {QStringLiteral("ВЕРХНЯЯ СТРОКА НОМЕР %1 *").arg(i), QStringLiteral("НИЖНЯЯ СТРОКА %1").arg(i)};
        row.size = {8, 8};
        row.topIndent = 0;
        row.bottomIndent = 0;
        row.inverse = i % 10 == 0;
        row.underline = i % 5 == 0 ? 0.1 : 0.0;
    }
    for (int i = 1; i <= kCentreLineCount; ++i) {
        CentreLine &line = doc.design.centreLines[static_cast<std::size_t>(i)];
        line.text = QStringLiteral("Центральная строка %1").arg(i);
        line.size = 6;
    }
    doc.design.settings.centrePicture = false;
}

void BM_CreateFullRound(benchmark::State &state)
{
    tamblor::bench::app();
    SealDocument doc = freshDocument();
    fillEverything(doc);
    const Progress progress = statusSink();
    for (auto _ : state)
        createSeal(doc, progress);
    state.counters["glyphs"] = doc.design.textCharDone;
}
BENCHMARK(BM_CreateFullRound)->Unit(benchmark::kMillisecond);

void BM_CreateFullHexagonSplit(benchmark::State &state)
{
    tamblor::bench::app();
    SealDocument doc = freshDocument();
    loadExample(doc, QStringLiteral("hexagon-split"));
    fillEverything(doc);
    const Progress progress = statusSink();
    for (auto _ : state)
        createSeal(doc, progress);
    state.counters["glyphs"] = doc.design.textCharDone;
}
BENCHMARK(BM_CreateFullHexagonSplit)->Unit(benchmark::kMillisecond);

} // namespace
