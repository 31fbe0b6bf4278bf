/*
 * Wraps the view module's table of C functions. A PdfPages object keeps the module and the opened
 * document for its lifetime, and each module status becomes a TamblorError. render and find hand
 * the module callbacks that fill a QImage or collect rectangles converted to millimetres.
 * anchorCentreMm runs find for every text and keeps the earliest or latest place in reading order.
 */
#include "core/pdf/PdfView.h"

#include "core/pdf/PdfFileCheck.h"
#include "core/pdf/PdfModuleLoader.h"
#include "core/util/Error.h"

namespace tamblor {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
// Unreadable, Stopped and any other status all surface as the damage message.
void check(pdfview::Status status, const QString &path)
{
    switch (status) {
    case pdfview::Ok: return;
    case pdfview::Locked: throw TamblorError(QStringLiteral("Cannot stamp an encrypted PDF: %1").arg(path));
    default: throw TamblorError(QStringLiteral("The PDF file is damaged: %1").arg(path));
    }
}

// a is read before b: above it, or on the same line and to its left.
bool readBefore(const QRectF &a, const QRectF &b)
{
    // Rectangles use a top-left origin with y growing downward: a with top 10 and bottom 14 reads
    // before b with top 20.
    if (a.bottom() <= b.top())
        return true;
    if (b.bottom() <= a.top())
        return false;
    // Rectangles that overlap vertically count as one line, so the left edge decides; with equal
    // left edges neither reads before the other.
    return a.left() < b.left();
}

} // namespace

PdfPages::PdfPages(const QString &path) : path_(path)
{
    checkPdfHeader(path); // before loading the module: a file that is no PDF is told as such
    open(pdfViewModule());
}

PdfPages::PdfPages(const QString &path, const pdfview::Functions &module) : path_(path)
{
    // The same header check, but with a caller-given module, so no module is loaded here.
    checkPdfHeader(path);
    open(module);
}

void PdfPages::open(const pdfview::Functions &module)
{
    module_ = &module;
    // The module sets document_ only on Ok; when check throws, the constructor never completes and
    // no close is attempted.
    check(module_->open(path_.toUtf8().constData(), &document_), path_);
}

PdfPages::~PdfPages()
{
    if (document_)
        module_->close(document_);
}

int PdfPages::pageCount() const
{
    return module_->pageCount(document_);
}

QImage PdfPages::render(int index, double dpi) const
{
    QImage image;
    // The module asks for the image at its own size; returning null when QImage cannot allocate
    // makes the module stop, which check reports as damage.
    const pdfview::PageTarget target{&image, [](void *context, int width, int height, std::ptrdiff_t *bytesPerLine) {
                                         auto &made = *static_cast<QImage *>(context);
                                         // ARGB32 matches the ABI's 0xAARRGGBB pixels in machine
                                         // byte order.
                                         made = QImage(width, height, QImage::Format_ARGB32);
                                         if (made.isNull())
                                             return static_cast<unsigned char *>(nullptr);
                                         *bytesPerLine = made.bytesPerLine();
                                         return made.bits();
                                     }};
    check(module_->render(document_, index, dpi, &target), path_);
    return image;
}

std::vector<QRectF> PdfPages::find(int index, const QString &text) const
{
    std::vector<QRectF> places;
    const pdfview::TextTarget target{&places, [](void *context, const pdfview::TextPlace *place) {
                                         // Both corners are scaled from points to mm, keeping the
                                         // shown page's top-left origin.
                                         static_cast<std::vector<QRectF> *>(context)->push_back(
                                             QRectF(QPointF(place->left, place->top) * kMmPerPoint,
                                                    QPointF(place->right, place->bottom) * kMmPerPoint));
                                         // Returning 1 keeps the search going, so every place on
                                         // the page is collected.
                                         return 1;
                                     }};
    // QString's UTF-16 units are passed with their count, since the module takes a length, not a
    // terminator.
    check(module_->find(document_, index, reinterpret_cast<const char16_t *>(text.utf16()),
                        static_cast<int>(text.size()), &target),
          path_);
    return places;
}

QStringList defaultAnchorTexts()
{
    return {QStringLiteral("М.П."), QStringLiteral("МП"), QStringLiteral("M.P."), QStringLiteral("Место печати")};
}

std::optional<QPointF> anchorCentreMm(const PdfPages &pages, int index, const QStringList &texts, AnchorChoice choice)
{
    std::optional<QRectF> chosen;
    for (const QString &text : texts) {
        // Blank or whitespace-only texts are skipped rather than searched for.
        if (text.trimmed().isEmpty())
            continue;
        // Places of all texts compete: First replaces the choice only when a place strictly reads
        // before it, Last only when it strictly reads after. On a tie the place found first stays,
        // so the order of texts matters only then.
        for (const QRectF &place : pages.find(index, text))
            if (!chosen || (choice == AnchorChoice::First ? readBefore(place, *chosen) : readBefore(*chosen, place)))
                chosen = place;
    }
    if (!chosen)
        return std::nullopt;
    // For a place spanning x 10 to 30 and y 100 to 104, the centre is (20, 102).
    return chosen->center();
}

} // namespace tamblor
