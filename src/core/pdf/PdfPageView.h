#pragma once
// One page of a document as the stamp dialog shows it: the page rendered and the
// place of its anchor text. Poppler reads the document in a child process
// (core/util/IsolatedRun.h), so a document that crashes, stalls or floods it ends
// the child only; the picture comes back through the pipe and is checked against
// the size asked for before a byte of it is kept.

#include "core/pdf/PdfView.h"
#include "core/pdf/PdfViewAbi.h"
#include "core/util/IsolatedRun.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

namespace tamblor {

struct PageViewRequest {
    QString path;
    int index = 0;       // 0-based
    double dpi = 0;      // 0: no picture
    QStringList anchors; // empty: no search
    AnchorChoice choice = AnchorChoice::First;
};

struct PageView {
    QImage image;                    // ARGB32, paper white; null when no picture was asked
    std::optional<QPointF> anchorMm; // the anchor's centre on the shown page
};

// The largest picture of a page given back, in pixels (256 MB).
constexpr qint64 kMostPagePixels = pdfview::kMostPixels;

// The picture's size in pixels of a page sizeMm (as shown) at dpi.
QSize pagePixels(QSizeF sizeMm, double dpi);

// Reads the page with module in a child process. Throws TamblorError: "Cannot open
// file %s", "Not a PDF file: %s", "Cannot stamp an encrypted PDF: %s", "The PDF
// file is damaged: %s" (with the reason when the child failed: "(the PDF viewer
// failed on it: it was ended by signal 11 (Segmentation fault))"), "The page is
// too large to show: W x H pixels".
PageView viewPdfPage(const PageViewRequest &request, const pdfview::Functions &module,
                     const IsolatedLimits &limits = {});

// The same read in the page viewer program (kPageViewProgram, at the path given),
// started afresh: it shares no lock with the caller's threads, which a forked copy
// of a program drawing text on other threads may find held. Throws as above, and
// "Cannot start PROGRAM: REASON".
PageView viewPdfPage(const PageViewRequest &request, const QString &program, const IsolatedLimits &limits = {});

// The page viewer program's file name; it is installed beside the window's.
inline constexpr char kPageViewProgram[] = "tamblor-pageview";

// The page viewer's side: reads the page with module and sends the answers.
void answerPageView(ChildChannel &channel, const PageViewRequest &request, const pdfview::Functions &module);

// A request as the page viewer program's arguments, and back (none when they are
// not such a request).
QStringList pageViewArguments(const PageViewRequest &request);
std::optional<PageViewRequest> pageViewRequest(const QStringList &arguments);

} // namespace tamblor
