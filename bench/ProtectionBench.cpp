// A round seal with protective elements (a negative microtext rim, a rosette of
// 12 curves and a hairline screen at 80 lines/cm): "Create" should take at most
// twice as long as the same seal without them, its vector form at most 200 ms.
#include "core/document/SealDocument.h"
#include "core/files/JsonDocument.h"
#include "core/production/VectorForm.h"
#include "core/progress/Progress.h"
#include "core/session/CreateSeal.h"
#include "core/session/FreshDocument.h"
#include "BenchApp.h"

#include <QFile>
#include <benchmark/benchmark.h>

using namespace tamblor;

namespace {

SealDocument roundCompany(bool guarded)
{
    bench::app();
    SealDocument doc = freshDocument();
    QFile file(QStringLiteral(TAMBLOR_SOURCE_DIR "/examples/round-company.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open round-company");
    applyJson(doc, parseJsonText(file.readAll()));
    if (guarded) {
        ProtectiveElement rim = defaultProtectiveElement(ProtectionKind::MicrotextRing);
        rim.text = QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ");
        ProtectiveElement rosette = defaultProtectiveElement(ProtectionKind::GuillocheRosette);
        rosette.petals = 12;
        rosette.curves = 12;
        ProtectiveElement screen = defaultProtectiveElement(ProtectionKind::HairlineScreen);
        screen.insetMm = 14;
        doc.design.protection = {rim, rosette, screen};
    }
    createSeal(doc, Progress()); // the contour
    return doc;
}

void BM_CreatePlain(benchmark::State &state)
{
    SealDocument doc = roundCompany(false);
    for (auto _ : state)
        createSeal(doc, Progress());
}
BENCHMARK(BM_CreatePlain)->Unit(benchmark::kMillisecond);

void BM_CreateProtected(benchmark::State &state)
{
    SealDocument doc = roundCompany(true);
    for (auto _ : state)
        createSeal(doc, Progress());
}
BENCHMARK(BM_CreateProtected)->Unit(benchmark::kMillisecond);

void BM_VectorFormProtected(benchmark::State &state)
{
    const SealDocument doc = roundCompany(true);
    for (auto _ : state) {
        const VectorBuild build = buildVectorForm(doc.design, doc.pictures);
        benchmark::DoNotOptimize(build.form.shapes().size());
    }
}
BENCHMARK(BM_VectorFormProtected)->Unit(benchmark::kMillisecond);

} // namespace
