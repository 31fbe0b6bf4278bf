// Saving and opening a 768 x 768 seal as a bitmap file, at 8 and at 24 bits, and
// encoding it as PNG: plain, transparent, and aged into more than 256 colours.

#include "core/document/SealDocument.h"
#include "core/io/SealBitmap.h"
#include "core/output/SealExport.h"
#include "core/session/FreshDocument.h"

#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

using namespace tamblor;

namespace {

// A seal-like picture: rings and radial strokes of red ink on white.
QImage sealPicture()
{
    // The pen is 6 pixels wide. Rings go from radius 370 down by 40 while above 120, giving seven
    // rings (370 to 130), and 72 strokes run from radius 130 to 330, one every 5 degrees.
    QImage image(768, 768, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(QColor(200, 20, 30), 6));
    for (int r = 370; r > 120; r -= 40)
        p.drawEllipse(QPoint(384, 384), r, r);
    for (int a = 0; a < 360; a += 5) {
        p.save();
        p.translate(384, 384);
        p.rotate(a);
        p.drawLine(130, 0, 330, 0);
        p.restore();
    }
    return image;
}

void prepare(SealDocument &doc, int bits)
{
    doc.image.workImage = sealPicture();
    // workImageBits stays 24 in both cases, so the argument changes the saved depth only through
    // builtOnce.
    doc.session.builtOnce = bits == 8; // after a build the seal is saved at 8 bits
    doc.image.workImageBits = 24;
}

void saveSeal(benchmark::State &state)
{
    QTemporaryDir dir;
    SealDocument doc = freshDocument();
    const QString path = dir.filePath(QStringLiteral("seal.bmp"));
    for (auto _ : state) {
        state.PauseTiming();
        // The image is reset untimed before each save.
        prepare(doc, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        saveSealBitmap(doc, path);
    }
}

void openSeal(benchmark::State &state)
{
    QTemporaryDir dir;
    SealDocument doc = freshDocument();
    prepare(doc, static_cast<int>(state.range(0)));
    // The file is written once before the loop, so only opening is timed, from the path that
    // saveSealBitmap returns.
    const QString path = saveSealBitmap(doc, dir.filePath(QStringLiteral("seal.bmp")));
    for (auto _ : state)
        openFinishedSeal(doc, path);
}

enum PngCase { kPlain, kTransparent, kManyColours };

void encodeSealAsPng(benchmark::State &state)
{
    SealDocument doc = freshDocument();
    doc.image.workImage = sealPicture();
    if (state.range(0) == kManyColours) {
        // A fixed seed gives the same picture every run. Every third pixel each way (256 by 256)
        // gets a random green from 0 to 255, pushing the colour count past 256.
        std::mt19937 random(1);
        for (int y = 0; y < 768; y += 3)
            for (int x = 0; x < 768; x += 3)
                doc.image.workImage.setPixel(x, y, qRgb(200, static_cast<int>(random() % 256), 30));
    }
    const Paper paper = state.range(0) == kTransparent ? Paper::Transparent : Paper::White;
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = static_cast<std::size_t>(encodeSealPng(doc, paper).size());
    // The counter records the size from the last iteration.
    state.counters["bytes"] = static_cast<double>(bytes);
}

} // namespace

BENCHMARK(encodeSealAsPng)->Arg(kPlain)->Arg(kTransparent)->Arg(kManyColours)->Unit(benchmark::kMillisecond);
BENCHMARK(saveSeal)->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(openSeal)->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond);
