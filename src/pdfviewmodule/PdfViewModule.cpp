// The PDF view module: shows a document's pages and finds text on them, with
// Poppler. The programs load it only when they show or search a document
// (core/pdf/PdfModuleLoader.h), so that Poppler costs nothing at any start.

#include "core/pdf/PdfViewAbi.h"

#include <poppler-qt6.h>

#include <QImage>
#include <QString>

#include <cmath>
#include <cstring>
#include <memory>

namespace tamblor::pdfview {

// Handed to the caller as an opaque pointer by openDocument and freed only by closeDocument.
struct Document {
    std::unique_ptr<Poppler::Document> pdf;
};

namespace {

// Runs one call of the module: nothing is thrown past this point.
template <typename Call> Status guarded(Call &&call) noexcept
{
    // Any exception, including a failed allocation, comes back as Unreadable, so every failure
    // reaches the caller as a Status.
    try {
        return call();
    } catch (...) {
        return Unreadable;
    }
}

Status openDocument(const char *fileName, Document **document)
{
    return guarded([&] {
        // While held here, the document is freed on an Unreadable or Locked return and *document
        // is left untouched; ownership passes to the caller only on Ok.
        auto opened = std::make_unique<Document>();
        opened->pdf = Poppler::Document::load(QString::fromUtf8(fileName));
        if (!opened->pdf)
            return Unreadable;
        // A password-protected document is reported as Locked, not opened.
        if (opened->pdf->isLocked())
            return Locked;
        opened->pdf->setRenderHint(Poppler::Document::Antialiasing);
        opened->pdf->setRenderHint(Poppler::Document::TextAntialiasing);
        opened->pdf->setPaperColor(Qt::white);
        *document = opened.release();
        return Ok;
    });
}

int pageCount(Document *document)
{
    // The document must come from a successful openDocument; a null pointer is not checked.
    return document->pdf->numPages();
}

std::unique_ptr<Poppler::Page> pageOf(Document *document, int index)
{
    // An index out of range gives null, which renderPage and findText report as Unreadable.
    if (index < 0 || index >= document->pdf->numPages())
        return nullptr;
    return document->pdf->page(index);
}

// Whether the page (size in points) at dpi makes a picture the module renders.
bool fitsPicture(QSizeF points, double dpi)
{
    // The arithmetic is done in double so a large dpi cannot overflow. For an A4 page of 595×842
    // points at 144 dpi this gives 1190×1684, or 2,003,960 pixels, to compare with kMostPixels.
    const double width = std::ceil(points.width() / 72 * dpi), height = std::ceil(points.height() / 72 * dpi);
    return dpi > 0 && width >= 1 && height >= 1 && width * height <= static_cast<double>(kMostPixels);
}

Status renderPage(Document *document, int index, double dpi, const PageTarget *target)
{
    return guarded([&] {
        const std::unique_ptr<Poppler::Page> page = pageOf(document, index);
        if (!page)
            return Unreadable;
        if (!fitsPicture(page->pageSizeF(), dpi))
            return Stopped;
        // ARGB32 gives four bytes per pixel, which the row size below relies on.
        const QImage image = page->renderToImage(dpi, dpi).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            return Unreadable;
        std::ptrdiff_t bytesPerLine = 0;
        // The caller's rows may be wider than width*4 bytes, so each row is copied by itself at
        // the caller's stride. A null buffer means the caller declined, and is reported as
        // Stopped.
        unsigned char *rows = target->allocate(target->context, image.width(), image.height(), &bytesPerLine);
        if (!rows)
            return Stopped;
        const auto rowBytes = static_cast<std::size_t>(image.width()) * 4;
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(rows + y * bytesPerLine, image.constScanLine(y), rowBytes);
        return Ok;
    });
}

Status findText(Document *document, int index, const char16_t *text, int length, const TextTarget *target)
{
    return guarded([&] {
        const std::unique_ptr<Poppler::Page> page = pageOf(document, index);
        if (!page)
            return Unreadable;
        const QString wanted(reinterpret_cast<const QChar *>(text), length);
        for (const QRectF &r : page->search(wanted, Poppler::Page::WholeWords)) {
            const TextPlace place{r.left(), r.top(), r.right(), r.bottom()};
            // A false answer from the caller ends the search early as Stopped.
            if (!target->found(target->context, &place))
                return Stopped;
        }
        return Ok;
    });
}

void closeDocument(Document *document)
{
    guarded([&] {
        delete document;
        return Ok;
    });
}

// The order of the entries must follow the fields of Functions.
constexpr Functions kFunctions{kAbiVersion, openDocument, pageCount, renderPage, findText, closeDocument};

} // namespace

} // namespace tamblor::pdfview

// It is exported unmangled so it can be found by name once the module is loaded. The table it
// points to is static and lives as long as the module stays loaded.
extern "C" __attribute__((visibility("default"))) const tamblor::pdfview::Functions *tamblor_pdfview_module()
{
    return &tamblor::pdfview::kFunctions;
}
