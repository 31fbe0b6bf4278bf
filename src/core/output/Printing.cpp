/*
 * Converts between the A4 panel's pixels and millimetres on the sheet, works out where the working
 * image lands on a printer page, and paints it there or into a PDF. placeFromPanel stores the
 * place in the design, printMarker turns it back into panel bars, and printDestination turns it
 * into device dots with the device's resolution. drawSealPage shifts that rectangle by
 * printableAreaCorner, because painting starts at the printable area. printSealToPdf lays out an
 * A4 page with zero margins and, for a path, commits a QSaveFile only after the page is finished.
 */
#include "core/output/Printing.h"

#include "core/document/SealDocument.h"
#include "core/util/Error.h"
#include "core/util/Numbers.h"

#include <QFile>
#include <QSaveFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace tamblor {

namespace {
constexpr double kCmPerInch = 2.54;
constexpr double kFixedImageSide = 768.0; // the print scale always assumes this side
constexpr int kPrintedPixels = 767;       // pixels that span the printed width
constexpr int kMarkerReach = 4;           // pixels each bar reaches past the centre
} // namespace

void placeFromPanel(SealDocument &doc, int x, int y)
{
    // Integer division truncates: panel x 31 gives 310 / 3 = 103 mm.
    doc.design.printPosX = x * 10 / 3;
    doc.design.printPosY = y * 10 / 3;
}

PrintMarker printMarker(int printPosX, int printPosY)
{
    // Truncates again, so a round trip can move the marker: 31 gives 103 mm, which gives 30.
    const int px = printPosX * 3 / 10;
    const int py = printPosY * 3 / 10;
    // Each bar is 9 pixels: the centre plus 4 on each side.
    const int length = 2 * kMarkerReach + 1;
    return {QRect(px, py - kMarkerReach, 1, length), QRect(px - kMarkerReach, py, length, 1)};
}

QRect printDestination(int sealSizeMm, int printPosX, int printPosY, double dpiX, double dpiY)
{
    // For sealSizeMm 40, k = 768 / 40 * 10 = 192. At 600 dpi, dotsPerCmX is 236.22, so w =
    // roundi(767 * 236.22 / 192) = 944, and printPosX 105 gives x = 2480 - 472 = 2008.
    const double k = kFixedImageSide / sealSizeMm * 10.0; // working-image pixels per centimetre
    const double dotsPerCmX = dpiX / kCmPerInch;
    const double dotsPerCmY = dpiY / kCmPerInch;
    const int w = roundi(kPrintedPixels * (dotsPerCmX / k));
    const int h = roundi(kPrintedPixels * (dotsPerCmY / k));
    const int x = roundi(dotsPerCmX / 10.0 * printPosX) - w / 2;
    const int y = roundi(dotsPerCmY / 10.0 * printPosY) - h / 2;
    return {x, y, w, h};
}

QPoint printableAreaCorner(const QPaintDevice &device)
{
    // A device without a page layout has its origin at its own corner.
    const auto *paged = dynamic_cast<const QPagedPaintDevice *>(&device);
    if (paged == nullptr)
        return {};
    const QPageLayout layout = paged->pageLayout();
    // The margins in points, the paint rectangle's corner less the sheet's, converted to dots at
    // 72 points per inch.
    const QPointF corner =
        layout.paintRect(QPageLayout::Point).topLeft() - layout.fullRect(QPageLayout::Point).topLeft();
    constexpr double kPointsPerInch = 72.0;
    return {roundi(corner.x() * device.logicalDpiX() / kPointsPerInch),
            roundi(corner.y() * device.logicalDpiY() / kPointsPerInch)};
}

void drawSealPage(const SealDocument &doc, QPainter &painter)
{
    QPaintDevice *device = painter.device();
    // The place is measured from the sheet's corner; the device's origin is the
    // corner of its printable area.
    const QRect target = printDestination(doc.design.sealSizeMm, doc.design.printPosX, doc.design.printPosY,
                                          device->logicalDpiX(), device->logicalDpiY())
                             .translated(-printableAreaCorner(*device));
    painter.save();
    // No smoothing keeps ink edges hard when the image is scaled up to printer dots.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true); // no JPEG in PDF output
    painter.drawImage(target, doc.image.workImage, doc.image.workImage.rect());
    painter.restore();
}

void printSealToPdf(const SealDocument &doc, const QString &path, int dpi)
{
    // QSaveFile writes elsewhere and replaces the target only on commit, so a throw before it
    // leaves an existing file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw TamblorError(QStringLiteral("Cannot create file %1").arg(path));
    printSealToPdf(doc, file, dpi, path);
    if (!file.commit())
        throw TamblorError(QStringLiteral("Cannot create file %1: %2").arg(path, file.errorString()));
}

void printSealToPdf(const SealDocument &doc, QIODevice &out, int dpi, const QString &name)
{
    // QPdfWriter reports no failure of its own: the device's error is looked at after it.
    const auto failed = [&out, &name] {
        return TamblorError(QStringLiteral("Cannot create file %1: %2").arg(name, out.errorString()));
    };
    {
        QPdfWriter writer(&out);
        writer.setResolution(dpi);
        // Zero margins make the paint rectangle the whole sheet, so the page is placed from the
        // sheet's corner.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer))
            throw failed();
        drawSealPage(doc, painter);
        if (!painter.end())
            throw failed();
    }
    // Only a file device is flushed and its error state checked here; other devices are checked
    // only through begin and end.
    auto *file = qobject_cast<QFileDevice *>(&out);
    if (file && (!file->flush() || file->error() != QFileDevice::NoError))
        throw failed();
}

} // namespace tamblor
