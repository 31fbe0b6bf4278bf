#include "core/io/SealBitmap.h"

#include "core/document/SealDocument.h"
#include "core/io/BmpFile.h"
#include "core/io/BmpReader.h"

#include <algorithm>

namespace tamblor {

namespace {

constexpr int kPreviewWindow = 151;
constexpr int kRandomPathLast = 2000;

// Random points over the whole picture, so the ageing strokes reach all of it.
void scatterPathPoints(SealDocument &doc, int width, int height)
{
    doc.pathLast = kRandomPathLast;
    for (int i = 0; i <= kRandomPathLast; ++i) {
        doc.pathX[static_cast<std::size_t>(i)] = doc.random.below(width + 1) - width / 2;
        doc.pathY[static_cast<std::size_t>(i)] = doc.random.below(height + 1) - height / 2;
    }
}

} // namespace

QString bitmapFileName(const QString &fileName)
{
    return fileName.contains(QLatin1Char('.')) ? fileName : fileName + QStringLiteral(".bmp");
}

QString saveSealBitmap(SealDocument &doc, const QString &fileName)
{
    const QString path = bitmapFileName(fileName);
    int bits = doc.builtOnce ? 8 : doc.workImageBits;
    QList<QRgb> table = doc.builtOnce ? halftoneColourTable() : doc.workImageColourTable;
    if (bits <= 8 && table.isEmpty()) {
        bits = 8;
        table = halftoneColourTable();
    }
    const QByteArray bytes = encodeBmp(doc.workImage, bits, table);
    writeFileAtomically(path, bytes);
    // Back to 24 bits in memory, with exactly the colours the file holds.
    doc.workImage = decodeBmp(bytes).image;
    return path;
}

void openFinishedSeal(SealDocument &doc, const QString &path)
{
    DecodedBmp bmp = readBmpFile(path); // throws before the document changes
    const int w = bmp.image.width(), h = bmp.image.height();
    doc.workImage = std::move(bmp.image);
    doc.workImageBits = bmp.bitsPerPixel;
    doc.workImageColourTable = std::move(bmp.colourTable);
    doc.scrollMax = std::max(0, w - kPreviewWindow);
    doc.scrollMaxY = std::max(0, h - kPreviewWindow);
    doc.scrollX = std::min(doc.scrollX, doc.scrollMax);
    doc.scrollY = std::min(doc.scrollY, doc.scrollMaxY);
    scatterPathPoints(doc, w, h);
    doc.undoAvailable = false;
    doc.sealCommandsShown = true;
    doc.builtOnce = false;
}

} // namespace tamblor
