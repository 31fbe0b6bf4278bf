// Templates: the gallery's thumbnails (every supplied template made with its
// samples and drawn), the form's seal after a keystroke (filled, fitted and
// drawn), fitting one row, and reading a table of 1,000 rows.
#include "BenchApp.h"

#include "core/editor/PictureControls.h"
#include "core/document/SealDocument.h"
#include "core/fitting/TextFitting.h"
#include "core/frame/DefaultPictures.h"
#include "core/io/CsvTable.h"
#include "core/progress/Progress.h"
#include "core/session/CreateSeal.h"
#include "core/session/FreshDocument.h"
#include "core/templates/PictureLibrary.h"
#include "core/templates/SealTemplate.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

using namespace tamblor;

const QString kDataDir = QStringLiteral(TAMBLOR_SOURCE_DIR "/data");

const QList<SealTemplate> &templates()
{
    static const QList<SealTemplate> all = listTemplates({QDir(kDataDir).filePath(QStringLiteral("templates"))});
    return all;
}

SealDocument made(const SealTemplate &seal, const FieldValues &values, bool fit)
{
    SealDocument doc = freshDocument();
    doc.session.startDir = kDataDir;
    loadStartupPictures(doc, Progress());
    TemplateFilling filling;
    filling.picturesDir = pictureLibraryDir(kDataDir);
    filling.fit = fit;
    applyTemplate(doc, seal, values, filling);
    return doc;
}

const SealTemplate &ooo()
{
    for (const SealTemplate &seal : templates())
        if (seal.name == QLatin1String("ooo"))
            return seal;
    std::abort();
}

// Every thumbnail of the gallery, as the dialog draws them (samples fit by design).
void BM_GalleryThumbnails(benchmark::State &state)
{
    bench::app();
    for (auto _ : state) {
        for (const SealTemplate &seal : templates()) {
            SealDocument doc = made(seal, seal.sampleValues(), false);
            createSeal(doc, Progress());
            benchmark::DoNotOptimize(doc.image.workImage.constBits());
        }
    }
    state.counters["templates"] = static_cast<double>(templates().size());
}
BENCHMARK(BM_GalleryThumbnails)->Unit(benchmark::kMillisecond);

// One keystroke in the form: the template filled with the typed values, fitted and drawn.
void BM_FormKeystroke(benchmark::State &state)
{
    bench::app();
    FieldValues values = ooo().sampleValues();
    int n = 0;
    for (auto _ : state) {
        values.insert(QStringLiteral("name"), QStringLiteral("РОМАШКА И ПАРТНЁРЫ %1").arg(++n % 7));
        SealDocument doc = made(ooo(), values, true);
        createSeal(doc, Progress());
        benchmark::DoNotOptimize(doc.image.workImage.constBits());
    }
}
BENCHMARK(BM_FormKeystroke)->Unit(benchmark::kMillisecond);

// Fitting the company's name row alone.
void BM_FitRow(benchmark::State &state)
{
    bench::app();
    SealDocument doc = made(ooo(), ooo().sampleValues(), false);
    makeFirstContour(doc);
    FitSettings settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(fitRingRow(doc.design, doc.pictures, 2, settings));
}
BENCHMARK(BM_FitRow)->Unit(benchmark::kMillisecond);

// A table of 1,000 companies with quoted names.
void BM_ReadTable(benchmark::State &state)
{
    QByteArray table = "name,inn,ogrn,city\r\n";
    for (int i = 0; i < 1000; ++i)
        table += QStringLiteral("\"ООО \"\"РОМАШКА %1, ЛТД\"\"\",7701234560,1027700132195,МОСКВА\r\n").arg(i).toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(parseCsv(table).records.size());
}
BENCHMARK(BM_ReadTable)->Unit(benchmark::kMicrosecond);

} // namespace
