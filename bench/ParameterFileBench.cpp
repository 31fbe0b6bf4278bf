// Saving and opening a parameter file of a full document: every row and centre
// line with text, and a broken line of 200 vertices.

#include "core/editor/EditorPages.h"
#include "core/document/SealDocument.h"
#include "core/geometry/Contour.h"
#include "core/files/ParameterFile.h"
#include "core/session/FreshDocument.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace tamblor;

namespace {

// The editor pages are loaded after the design is filled, so they show this content.
SealDocument fullDocument()
{
    SealDocument doc = freshDocument();
    for (int k = 1; k <= kRowCount; ++k) {
        RingRow &row = doc.design.lines.at(static_cast<std::size_t>(k));
        row.text = {QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ %1").arg(k),
                    QStringLiteral("г. Москва * ОГРН 1027700132195 * ИНН %1").arg(k)};
        row.font = {QStringLiteral("Times New Roman"), QStringLiteral("Arial")};
        row.angle = -k;
        // The underline grows with the row, for example k = 10 gives 1.0.
        row.underline = k / 10.0;
    }
    for (int k = 1; k <= kCentreLineCount; ++k)
        doc.design.centreLines.at(static_cast<std::size_t>(k)).text = QStringLiteral("Для документов %1").arg(k);
    doc.design.vertexCount = 200;
    for (int k = 1; k <= 200; ++k) { // a star-like broken line round the centre
        // The 200 vertices are 1.8 degrees apart, with even k at radius 340 and odd k at 250. The
        // int cast truncates toward zero, so k = 50 gives (0, 340).
        const double a = k * 2 * M_PI / 200;
        const double r = (k % 2 == 0) ? 340 : 250;
        doc.design.vertexX(k) = static_cast<int>(r * std::cos(a));
        doc.design.vertexY(k) = static_cast<int>(r * std::sin(a));
    }
    // The vertices are sampled into the path after all of them are set; pathLast, reported below,
    // comes from this.
    sampleVertexList(doc.design);
    doc.design.shapeType = doc.design.pathShape = ShapePolyline;
    loadLinesPage(doc);
    loadParamsPage(doc);
    loadCentrePage(doc);
    return doc;
}

void BM_SaveParameterFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.t73"));
    const SealDocument doc = fullDocument();
    for (auto _ : state)
        writeParameterFile(doc, path);
    // The encoding for the counter happens once, after the timed loop, so it adds nothing to the
    // time.
    state.counters["bytes"] = static_cast<double>(encodeParameterFile(doc).size());
    state.counters["pathPoints"] = doc.design.pathLast + 1;
}
BENCHMARK(BM_SaveParameterFile)->Unit(benchmark::kMillisecond);

void BM_OpenParameterFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.t73"));
    // The file is written once, and each iteration reopens it into the same document.
    writeParameterFile(fullDocument(), path);
    SealDocument doc = freshDocument();
    for (auto _ : state)
        openParameterFile(doc, path);
}
BENCHMARK(BM_OpenParameterFile)->Unit(benchmark::kMillisecond);

// The same two without the file system.
void BM_EncodeParameterFile(benchmark::State &state)
{
    const SealDocument doc = fullDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeParameterFile(doc));
}
BENCHMARK(BM_EncodeParameterFile)->Unit(benchmark::kMillisecond);

void BM_DecodeParameterFile(benchmark::State &state)
{
    // The bytes are encoded once, so only decoding is timed.
    const QByteArray bytes = encodeParameterFile(fullDocument());
    SealDocument doc = freshDocument();
    for (auto _ : state)
        decodeParameterFile(doc, bytes);
}
BENCHMARK(BM_DecodeParameterFile)->Unit(benchmark::kMillisecond);

} // namespace
