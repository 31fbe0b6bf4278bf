/*
 * Turns the working image into PNG bytes, a PNG file or clipboard data, each stamped with the
 * seal's real resolution. The transparent form makes paper pixels fully transparent and every
 * other pixel opaque; the other form keeps the working image as it is, at 24 bits. encodeSealPng
 * picks the form, and writeSealPng hands its bytes to writeFileAtomically.
 */
#include "core/output/SealExport.h"

#include "core/document/SealDocument.h"
#include "core/io/BmpFile.h"
#include "core/output/PngEncoding.h"
#include "core/util/Numbers.h"

#include <QMimeData>

namespace tamblor {

namespace {

constexpr QRgb kPaper = 0xFFFFFFu;

QImage withSealResolution(QImage image, const SealDocument &doc)
{
    const int dpm = sealDotsPerMetre(doc);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    return image;
}

} // namespace

int sealDotsPerMetre(const SealDocument &doc)
{
    // Pixels across the seal over its width in metres: imageSize 768 and sealSizeMm 40 give 768 *
    // 1000 / 40 = 19200.
    return roundi(doc.design.imageSize * 1000.0 / doc.design.sealSizeMm);
}

QImage transparentSealImage(const SealDocument &doc)
{
    // Straight (not premultiplied) alpha keeps every ink pixel's colour exact.
    QImage image = doc.image.workImage.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = (row[x] & 0xFFFFFFu) == kPaper ? kPaper : (row[x] | 0xFF000000u);
    }
    return withSealResolution(image, doc);
}

QByteArray encodeSealPng(const SealDocument &doc, Paper paper)
{
    if (paper == Paper::Transparent)
        return encodePng(transparentSealImage(doc));
    // The working image itself, in 24-bit colour, with the seal's resolution.
    return encodePng(doc.image.workImage.convertToFormat(QImage::Format_RGB32), sealDotsPerMetre(doc));
}

void writeSealPng(const SealDocument &doc, const QString &path, Paper paper)
{
    writeFileAtomically(path, encodeSealPng(doc, paper));
}

QMimeData *sealMimeData(const SealDocument &doc)
{
    const QImage image = transparentSealImage(doc);
    // The caller owns the returned object; it offers both the PNG bytes, which keep transparency,
    // and the image itself.
    auto *data = new QMimeData;
    data->setData(QStringLiteral("image/png"), encodePng(image));
    data->setImageData(image);
    return data;
}

} // namespace tamblor
