// Stamping documents as an office does. A text document of 500 A4 pages stamped on
// every page with a different hand-stamped look each (turn, shift, density and an
// uneven pressure), round-company's seal: the time, and the process's peak memory
// as a counter (MB). The stamp dialog: choosing another page until it is shown
// with the seal on it, and one frame of a drag (a pointer move and the repaint).
#include "gui/output/StampDialog.h"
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
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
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

// The dialog with a 20-page document: page 1, 2, ... chosen in turn.
StampDialog &dialog()
{
    static StampDialog *made = [] {
        auto *shown = new StampDialog(roundSeal());
        shown->show();
        shown->choosePdf(textDocument(folder().filePath(QStringLiteral("twenty.pdf")), 20));
        return shown;
    }();
    return *made;
}

void BM_DialogShowsAnotherPage(benchmark::State &state)
{
    auto *page = dialog().findChild<QSpinBox *>(QStringLiteral("StampPage"));
    int next = 1;
    for (auto _ : state) {
        page->setValue(next);
        dialog().preview()->repaint();
        next = next % 20 + 1;
    }
}
BENCHMARK(BM_DialogShowsAnotherPage)->Unit(benchmark::kMillisecond);

void BM_DragFrame(benchmark::State &state)
{
    StampPreview *preview = dialog().preview();
    const QPointF start = preview->pointOf(preview->placeMm());
    QMouseEvent press(QEvent::MouseButtonPress, start, preview->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(preview, &press);
    int step = 0;
    for (auto _ : state) {
        const QPointF at = start + QPointF(step % 40, step % 30);
        QMouseEvent move(QEvent::MouseMove, at, preview->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(preview, &move);
        preview->repaint();
        ++step;
    }
    QMouseEvent release(QEvent::MouseButtonRelease, start, preview->mapToGlobal(start), Qt::LeftButton, Qt::NoButton,
                        {});
    QApplication::sendEvent(preview, &release);
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMillisecond);

} // namespace
