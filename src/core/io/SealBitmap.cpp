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
    doc.design.pathLast = kRandomPathLast;
    for (int i = 0; i <= kRandomPathLast; ++i) {
        doc.design.pathX[static_cast<std::size_t>(i)] = doc.session.random.below(width + 1) - width / 2;
        doc.design.pathY[static_cast<std::size_t>(i)] = doc.session.random.below(height + 1) - height / 2;
    }
}

// The working image as saveSealBitmap writes it: 8 bits with the halftone table
// after a build, else the depth and table of the file it came from.
QByteArray encodedWorkImage(const SealDocument &doc)
{
    int bits = doc.session.builtOnce ? 8 : doc.image.workImageBits;
    QList<QRgb> table = doc.session.builtOnce ? halftoneColourTable() : doc.image.workImageColourTable;
    if (bits <= 8 && table.isEmpty()) {
        bits = 8;
        table = halftoneColourTable();
    }
    return encodeBmp(doc.image.workImage, bits, table);
}

} // namespace

QString bitmapFileName(const QString &fileName)
{
    return fileName.contains(QLatin1Char('.')) ? fileName : fileName + QStringLiteral(".bmp");
}

QString saveSealBitmap(SealDocument &doc, const QString &fileName)
{
    const QString path = bitmapFileName(fileName);
    const QByteArray bytes = encodedWorkImage(doc);
    writeFileAtomically(path, bytes);
    // Back to 24 bits in memory, with exactly the colours the file holds.
    doc.image.workImage = decodeBmp(bytes).image;
    return path;
}

QByteArray sealBitmapBytes(SealDocument &doc)
{
    const QByteArray bytes = encodedWorkImage(doc);
    doc.image.workImage = decodeBmp(bytes).image;
    return bytes;
}

void openFinishedSeal(SealDocument &doc, const QString &path)
{
    DecodedBmp bmp = readBmpFile(path); // throws before the document changes
    const int w = bmp.image.width(), h = bmp.image.height();
    doc.image.workImage = std::move(bmp.image);
    doc.image.workImageBits = bmp.bitsPerPixel;
    doc.image.workImageColourTable = std::move(bmp.colourTable);
    doc.editor.scrollMax = std::max(0, w - kPreviewWindow);
    doc.editor.scrollMaxY = std::max(0, h - kPreviewWindow);
    doc.editor.scrollX = std::min(doc.editor.scrollX, doc.editor.scrollMax);
    doc.editor.scrollY = std::min(doc.editor.scrollY, doc.editor.scrollMaxY);
    scatterPathPoints(doc, w, h);
    doc.image.undoAvailable = false;
    doc.editor.sealCommandsShown = true;
    doc.session.builtOnce = false;
}

} // namespace tamblor
