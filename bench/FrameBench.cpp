// "Create" with frames and the centre picture, using the supplied pictures.
#include "core/session/CreateSeal.h"
#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/editor/PictureControls.h"
#include "core/frame/CentrePicture.h"
#include "core/frame/DefaultPictures.h"
#include "core/editor/FrameControls.h"
#include "core/raster/Canvas.h"
#include "core/session/FreshDocument.h"

#include "BenchApp.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace tamblor;

namespace {

// A fresh document with the supplied pictures loaded.
void prepare(SealDocument &doc)
{
    tamblor::bench::app();
    doc.session.startDir = QStringLiteral(TAMBLOR_SOURCE_DIR "/data");
    if (!loadStartupPictures(doc, Progress()).isEmpty())
        throw std::runtime_error("supplied pictures missing");
}

// The default seal: r1 inside the default circle, emblem at auto size.
void BM_CreateDefaultFrame(benchmark::State &state)
{
    SealDocument doc = freshDocument();
    prepare(doc);
    for (auto _ : state)
        createSeal(doc, Progress());
}
BENCHMARK(BM_CreateDefaultFrame)->Unit(benchmark::kMillisecond);

// The same seal with neither frame nor centre picture, for comparison.
void BM_CreateWithoutFrameOrPicture(benchmark::State &state)
{
    SealDocument doc = freshDocument();
    prepare(doc);
    doc.design.settings.frameThicknessText = QStringLiteral("0");
    doc.design.settings.centrePicture = false;
    for (auto _ : state)
        createSeal(doc, Progress());
}
BENCHMARK(BM_CreateWithoutFrameOrPicture)->Unit(benchmark::kMillisecond);

// r3 with its presets (outside, 1.5 mm, 40 pictures shared by length) on a 16-sided polygon.
void BM_CreateR3OutsidePolygon16(benchmark::State &state)
{
    SealDocument doc = freshDocument();
    prepare(doc);
    chooseFramePicture(doc, 3);
    doc.design.shapeType = ShapePolygon;
    doc.design.settings.polygonSides = 16;
    doc.design.settings.radiusXText = QStringLiteral("17");
    for (auto _ : state)
        createSeal(doc, Progress());
}
BENCHMARK(BM_CreateR3OutsidePolygon16)->Unit(benchmark::kMillisecond);

// The imposition alone: the emblem at auto size inside the default frame and ring.
void BM_ImposeCentrePictureAutoSize(benchmark::State &state)
{
    SealDocument doc = freshDocument();
    prepare(doc);
    doc.design.ringInset = 23;
    Canvas canvas(doc.image.workImage);
    for (auto _ : state)
        imposeCentrePicture(doc.design, doc.pictures, canvas, doc.design.ringInset, Progress());
}
BENCHMARK(BM_ImposeCentrePictureAutoSize)->Unit(benchmark::kMillisecond);

} // namespace
