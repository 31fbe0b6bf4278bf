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

} // namespace tamblor
