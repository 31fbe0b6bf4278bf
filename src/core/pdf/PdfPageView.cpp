/*
 * Renders one PDF page and finds an anchor's centre through the view module, with the work done in
 * a child and the answers checked in the caller. answerPageView is the child's side: it sends the
 * picture's size, then its bytes in pieces, then the anchor when one was asked and found.
 * viewPdfPage runs it through runIsolated with the module, or through runIsolatedProgram with a
 * program given pageViewArguments, which pageViewRequest reads back. Each message goes to
 * PageViewReader, which requires the size before any pixels, no more bytes than the picture holds,
 * and at most one size and one anchor. Any failure of the child is reported as a damaged PDF.
 */
#include "core/pdf/PdfPageView.h"

#include "core/pdf/PdfFileCheck.h"
#include "core/util/Error.h"

#include <QDataStream>
#include <QIODevice>
#include <cmath>
#include <cstring>

namespace tamblor {

namespace {

// What the child sends: the picture's size, its bytes in pieces, the anchor.
constexpr char kSizeMessage = 'w';
constexpr char kPixelsMessage = 'i';
constexpr char kAnchorMessage = 'a';
// 1 << 20 is 1,048,576 bytes, so a 24,000,000-byte picture goes in 23 messages.
constexpr qsizetype kPixelsChunk = 1 << 20;

// Two qint32 through QDataStream, the layout takeSize reads back.
QByteArray encoded(qint32 a, qint32 b)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << a << b;
    return bytes;
}

// Two doubles, the layout takeAnchor reads back.
QByteArray encoded(QPointF point)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << point.x() << point.y();
    return bytes;
}

} // namespace

void answerPageView(ChildChannel &channel, const PageViewRequest &request, const pdfview::Functions &module)
{
    const PdfPages pages(request.path, module);
    // A dpi of 0 asks for the anchor alone, with no picture.
    if (request.dpi > 0) {
        const QImage image = pages.render(request.index, request.dpi);
        channel.send(kSizeMessage, encoded(image.width(), image.height()));
        const char *bytes = reinterpret_cast<const char *>(image.constBits());
        const qsizetype size = image.sizeInBytes();
        // A failed send ends the answer at once, and no anchor is sent.
        for (qsizetype at = 0; at < size; at += kPixelsChunk)
            if (!channel.send(kPixelsMessage, bytes + at, static_cast<std::size_t>(std::min(kPixelsChunk, size - at))))
                return;
    }
    // Nothing is sent when no anchors were asked for or none was found, so the caller's anchorMm
    // stays empty.
    if (!request.anchors.isEmpty())
        if (const auto anchor = anchorCentreMm(pages, request.index, request.anchors, request.choice))
            channel.send(kAnchorMessage, encoded(*anchor));
}

namespace {

// The caller's side: the answers taken in, nothing believed that does not fit.
class PageViewReader {
public:
    explicit PageViewReader(const QString &path) : path_(path) {}

    void take(char tag, const QByteArray &payload)
    {
        switch (tag) {
        case kSizeMessage: takeSize(payload); break;
        case kPixelsMessage: takePixels(payload); break;
        case kAnchorMessage: takeAnchor(payload); break;
        default: throw malformed();
        }
    }

    PageView finished(bool pictureAsked)
    {
        // When a picture was asked for, it must exist and be exactly full: a 100 × 50 size needs
        // all 20,000 bytes.
        if (pictureAsked && (view_.image.isNull() || filled_ != view_.image.sizeInBytes()))
            throw malformed();
        return std::move(view_);
    }

private:
    TamblorError malformed() const
    {
        return pdfDamaged(path_, QStringLiteral("the PDF viewer gave a malformed answer"));
    }

    void takeSize(const QByteArray &payload)
    {
        QDataStream in(payload);
        qint32 width = 0, height = 0;
        in >> width >> height;
        // A second size message is refused because the image already exists.
        if (in.status() != QDataStream::Ok || !view_.image.isNull() || width <= 0 || height <= 0)
            throw malformed();
        // The product is taken in 64 bits so that a size like 50,000 × 50,000 cannot overflow int
        // before the comparison.
        if (qint64(width) * height > kMostPagePixels)
            throw TamblorError(QStringLiteral("The page is too large to show: %1 x %2 pixels").arg(width).arg(height));
        view_.image = QImage(width, height, QImage::Format_ARGB32);
        // A failed allocation leaves a null QImage, which is reported as too large instead of
        // being written into.
        if (view_.image.isNull())
            throw TamblorError(QStringLiteral("The page is too large to show: %1 x %2 pixels").arg(width).arg(height));
    }

    void takePixels(const QByteArray &payload)
    {
        // The room left is compared by subtraction, so filled_ plus an oversized payload never has
        // to be computed.
        if (view_.image.isNull() || payload.size() > view_.image.sizeInBytes() - filled_)
            throw malformed();
        std::memcpy(view_.image.bits() + filled_, payload.constData(), static_cast<std::size_t>(payload.size()));
        filled_ += payload.size();
    }

    void takeAnchor(const QByteArray &payload)
    {
        QDataStream in(payload);
        double x = 0, y = 0;
        in >> x >> y;
        // A second anchor, a short payload, or a non-finite coordinate is refused.
        if (in.status() != QDataStream::Ok || view_.anchorMm || !std::isfinite(x) || !std::isfinite(y))
            throw malformed();
        view_.anchorMm = QPointF(x, y);
    }

    QString path_;
    PageView view_;
    qsizetype filled_ = 0;
};

} // namespace

QSize pagePixels(QSizeF sizeMm, double dpi)
{
    // Millimetres are turned into inches times dpi and rounded up, capped at 1e9 before the cast
    // to int; 210 mm at 96 dpi gives 793.7, so 794.
    const auto pixels = [dpi](double mm) { return static_cast<int>(std::min(std::ceil(mm / 25.4 * dpi), 1e9)); };
    return QSize(pixels(sizeMm.width()), pixels(sizeMm.height()));
}

PageView viewPdfPage(const PageViewRequest &request, const pdfview::Functions &module, const IsolatedLimits &limits)
{
    // The header is checked here before any child runs, so an unreadable or non-PDF file gets its
    // own message rather than "damaged".
    checkPdfHeader(request.path);
    PageViewReader reader(request.path);
    try {
        runIsolated([&](ChildChannel &channel) { answerPageView(channel, request, module); },
                    [&](char tag, const QByteArray &payload) { reader.take(tag, payload); }, limits);
    } catch (const IsolatedFailure &failure) {
        throw pdfDamaged(request.path, QStringLiteral("the PDF viewer failed on it: %1").arg(failure.reason()));
    }
    return reader.finished(request.dpi > 0);
}

PageView viewPdfPage(const PageViewRequest &request, const QString &program, const IsolatedLimits &limits)
{
    checkPdfHeader(request.path);
    PageViewReader reader(request.path);
    try {
        runIsolatedProgram(
            program, pageViewArguments(request),
            [&](char tag, const QByteArray &payload) { reader.take(tag, payload); }, limits);
    } catch (const IsolatedFailure &failure) {
        throw pdfDamaged(request.path, QStringLiteral("the PDF viewer failed on it: %1").arg(failure.reason()));
    }
    return reader.finished(request.dpi > 0);
}

// The request as the page viewer's arguments: the document, the page, the dpi,
// "first" or "last", then the anchor texts. Only positions, so that no text (a
// file or an anchor starting with "-") is ever taken for an option.
QStringList pageViewArguments(const PageViewRequest &request)
{
    // The dpi is written with 17 significant digits, so the double survives the trip through text
    // unchanged.
    QStringList arguments{request.path, QString::number(request.index), QString::number(request.dpi, 'g', 17),
                          request.choice == AnchorChoice::Last ? QStringLiteral("last") : QStringLiteral("first")};
    return arguments + request.anchors;
}

std::optional<PageViewRequest> pageViewRequest(const QStringList &arguments)
{
    // The fifth argument and later are anchors, so only the first four are required.
    if (arguments.size() < 4)
        return std::nullopt;
    PageViewRequest request;
    bool indexRead = false, dpiRead = false;
    request.path = arguments[0];
    request.index = arguments[1].toInt(&indexRead);
    request.dpi = arguments[2].toDouble(&dpiRead);
    const QString &choice = arguments[3];
    // Anything that does not parse, a negative index or dpi, a non-finite dpi, or a choice other
    // than exactly "first" or "last" is no request at all.
    if (!indexRead || !dpiRead || request.index < 0 || !std::isfinite(request.dpi) || request.dpi < 0 ||
        (choice != QLatin1String("first") && choice != QLatin1String("last")))
        return std::nullopt;
    request.choice = choice == QLatin1String("last") ? AnchorChoice::Last : AnchorChoice::First;
    request.anchors = arguments.mid(4);
    return request;
}

} // namespace tamblor
