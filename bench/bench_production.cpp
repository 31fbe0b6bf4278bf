// The seal for the stamp maker: its vector form beside the raster "Create" of
// the same seal (the vector form should take at most twice as long), a 2400-dpi
// TIFF of a 40 mm seal (within 300 ms), the dialog's preview after an option
// change (within 150 ms) and the preflight.
#include "core/document/SealDocument.h"
#include "core/files/JsonDocument.h"
#include "core/production/CairoDrawing.h"
#include "core/production/Preflight.h"
#include "core/production/ProductionFile.h"
#include "core/production/VectorForm.h"
#include "core/progress/Progress.h"
#include "core/render/RenderSeal.h"
#include "core/session/CreateSeal.h"
#include "core/session/FreshDocument.h"
#include "BenchApp.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tamblor;

namespace {

SealDocument roundCompany()
{
    bench::app();
    SealDocument doc = freshDocument();
    QFile file(QStringLiteral(TAMBLOR_SOURCE_DIR "/examples/round-company.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open round-company");
    applyJson(doc, parseJsonText(file.readAll()));
    createSeal(doc, Progress()); // the contour
    return doc;
}

void BM_RasterCreate(benchmark::State &state)
{
    SealDocument doc = roundCompany();
    for (auto _ : state)
        createSeal(doc, Progress());
}
BENCHMARK(BM_RasterCreate)->Unit(benchmark::kMillisecond);

void BM_VectorForm(benchmark::State &state)
{
    const SealDocument doc = roundCompany();
    for (auto _ : state) {
        const VectorBuild build = buildVectorForm(doc.design, doc.pictures);
        benchmark::DoNotOptimize(build.form.shapes().size());
    }
}
BENCHMARK(BM_VectorForm)->Unit(benchmark::kMillisecond);

void BM_Tiff2400(benchmark::State &state)
{
    const SealDocument doc = roundCompany();
    const VectorForm form = buildVectorForm(doc.design, doc.pictures).form;
    ProductionSettings settings;
    settings.format = ProductionFormat::Tiff;
    settings.dpi = 2400;
    settings.marginMm = 0; // the seal's 40 mm: 3780 x 3780 pixels
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.tif"));
    for (auto _ : state)
        writeProductionFile(layOutSheet(form, settings), settings, path);
}
BENCHMARK(BM_Tiff2400)->Unit(benchmark::kMillisecond);

void BM_Pdf(benchmark::State &state)
{
    const SealDocument doc = roundCompany();
    const VectorForm form = buildVectorForm(doc.design, doc.pictures).form;
    ProductionSettings settings;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.pdf"));
    for (auto _ : state)
        writeProductionFile(layOutSheet(form, settings), settings, path);
}
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);

// What the dialog does when an option changes: the sheet laid out again and
// drawn 440 pixels across.
void BM_DialogPreview(benchmark::State &state)
{
    const SealDocument doc = roundCompany();
    const VectorForm form = buildVectorForm(doc.design, doc.pictures).form;
    ProductionSettings settings;
    settings.cutMm = 1.0;
    bool mirror = false;
    for (auto _ : state) {
        settings.mirror = mirror = !mirror;
        const ProductionSheet sheet = layOutSheet(form, settings);
        benchmark::DoNotOptimize(sheetPicture(sheet, 440 / sheet.widthMm).constBits());
    }
}
BENCHMARK(BM_DialogPreview)->Unit(benchmark::kMillisecond);

void BM_Preflight(benchmark::State &state)
{
    const SealDocument doc = roundCompany();
    const VectorForm form = buildVectorForm(doc.design, doc.pictures).form;
    for (auto _ : state)
        benchmark::DoNotOptimize(preflight(form, ProductionSettings(), PreflightLimits()).size());
}
BENCHMARK(BM_Preflight)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
