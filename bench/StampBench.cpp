// Stamping documents as an office does. A text document of 500 A4 pages stamped on
// every page with a different hand-stamped look each (turn, shift, density and an
// uneven pressure), round-company's seal: the time, and the process's peak memory
// as a counter (MB). The stamp dialog: choosing another page until it is shown
// with the seal on it, and one frame of a drag (a new place and the repaint).
#include "gui/output/StampDialog.h"
#include "gui/output/StampPageReader.h"
#include "gui/output/StampPreview.h"
#include "core/document/SealDocument.h"
#include "core/files/JsonDocument.h"
#include "core/pdf/PdfStamp.h"
#include "core/progress/Progress.h"
#include "core/session/CreateSeal.h"
#include "core/session/FreshDocument.h"
#include "BenchApp.h"

#include <QApplication>
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

using namespace tamblor;

namespace {

// pages A4 pages of fifty lines of text each.
QString textDocument(const QString &path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QPainter painter(&writer);
    for (int n = 1; n <= pages; ++n) {
        if (n > 1)
            writer.newPage();
        for (int line = 0; line < 50; ++line)
            painter.drawText(QPoint(240, 300 + line * 60),
                             QStringLiteral("Page %1. The parties agree on delivery, payment and the terms.").arg(n));
    }
    painter.end();
    return path;
}

const QTemporaryDir &folder()
{
    static const QTemporaryDir dir;
    return dir;
}

const SealDocument &roundSeal()
{
    static const SealDocument doc = [] {
        bench::app<QApplication>();
        SealDocument made = freshDocument();
        openJsonDocument(made, QStringLiteral(TAMBLOR_SOURCE_DIR "/examples/round-company.json"));
        createSeal(made, Progress());
        return made;
    }();
    return doc;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void BM_StampEveryPageByHand(benchmark::State &state)
{
    const SealDocument &doc = roundSeal();
    static const QString input = textDocument(folder().filePath(QStringLiteral("long.pdf")), 500);
    StampRequest request;
    request.input = input;
    request.output = folder().filePath(QStringLiteral("stamped.pdf"));
    request.pages = PageList::parse(QStringLiteral("all"));
    request.look = {.turnDeg = 3, .shiftMm = 2, .inkPercent = 85, .pressure = true};
    request.seed = 1;
    for (auto _ : state)
        stampPdfFile(doc, request, Progress());
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_StampEveryPageByHand)->Unit(benchmark::kMillisecond)->Iterations(2);

// The dialog with a 20-page document: page 1, 2, ... chosen in turn. Held so that
// it is closed before the process's ending unloads what shows its pages.
StampDialog &dialog()
{
    static const std::unique_ptr<StampDialog> made = [] {
        auto shown = std::make_unique<StampDialog>(roundSeal());
        shown->show();
        shown->choosePdf(textDocument(folder().filePath(QStringLiteral("twenty.pdf")), 20));
        return shown;
    }();
    return *made;
}

// Until the page asked for is read (in a child process, off the GUI thread) and shown.
void waitForPage()
{
    while (dialog().pageReader()->busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_DialogShowsAnotherPage(benchmark::State &state)
{
    auto *page = dialog().findChild<QSpinBox *>(QStringLiteral("StampPage"));
    waitForPage();
    int next = 1;
    for (auto _ : state) {
        page->setValue(next);
        waitForPage();
        dialog().preview()->repaint();
        next = next % 20 + 1;
    }
}
BENCHMARK(BM_DialogShowsAnotherPage)->Unit(benchmark::kMillisecond);

// The drag's frame from the preview's report of a new place (what a pointer move
// sends) through the dialog's boxes to the repainted page. (Sending the pointer
// events themselves would leave Qt a pointing device to tear down after the
// benchmarks' static application.)
void BM_DragFrame(benchmark::State &state)
{
    StampPreview *preview = dialog().preview();
    const QPointF start = preview->placeMm();
    int step = 0;
    for (auto _ : state) {
        emit preview->dragged(start + QPointF(step % 40, step % 30) / 4);
        preview->repaint();
        ++step;
    }
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMillisecond);

} // namespace
