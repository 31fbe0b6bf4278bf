#pragma once
// A PDF document's pages as a reader shows them: rendered to a picture, and the
// places where a text stands on them. Built on Poppler, which only the view module
// links (core/pdf/PdfViewAbi.h), loaded at the first use; a missing or stale one
// is reported as "Cannot load PDF view (PLACE): REASON".

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace tamblor {

namespace pdfview {
struct Document;
struct Functions;
} // namespace pdfview

class PdfPages {
public:
    // Throws TamblorError: "Cannot open file %s", "Not a PDF file: %s", "The PDF
    // file is damaged: %s", "Cannot stamp an encrypted PDF: %s".
    explicit PdfPages(const QString &path);
    // The same with the given module's functions (the loaded one, or a stand-in).
    PdfPages(const QString &path, const pdfview::Functions &module);
    ~PdfPages();
    PdfPages(const PdfPages &) = delete;
    PdfPages &operator=(const PdfPages &) = delete;

    const QString &path() const { return path_; }
    int pageCount() const;
    // Page index (0-based) as shown, at dpi, paper white.
    QImage render(int index, double dpi) const;
    // Where text stands on page index as a whole word or words, in mm from the
    // shown page's top-left corner, in the page's text order.
    std::vector<QRectF> find(int index, const QString &text) const;

private:
    void open(const pdfview::Functions &module);

    QString path_;
    const pdfview::Functions *module_ = nullptr;
    pdfview::Document *document_ = nullptr;
};

// The texts that mark the seal's place on a document, in the order tried.
QStringList defaultAnchorTexts();

enum class AnchorChoice { First, Last };

// The centre, in mm from the shown page's top-left corner, of the first (or last)
// place on page index where one of texts stands, reading the page from top to
// bottom and each line from left to right; none when none of them does.
std::optional<QPointF> anchorCentreMm(const PdfPages &pages, int index, const QStringList &texts, AnchorChoice choice);

} // namespace tamblor
