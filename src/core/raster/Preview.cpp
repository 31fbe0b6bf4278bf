#include "core/raster/Preview.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/geometry/Trig.h"
#include "core/raster/Canvas.h"

#include <QPainter>
#include <algorithm>

namespace tamblor {

namespace {
constexpr int kUndoSize = 767;
constexpr int kRotationSize = 768;
constexpr int kRotationHalf = 384;
constexpr QRgb kWhiteRgb = 0xFFFFFFFFu;

void copySquare(const QImage &from, QImage &to, int size)
{
    const int w = std::min({size, from.width(), to.width()});
    const int h = std::min({size, from.height(), to.height()});
    for (int y = 0; y < h; ++y)
        std::copy_n(reinterpret_cast<const QRgb *>(from.constScanLine(y)), w, reinterpret_cast<QRgb *>(to.scanLine(y)));
}

QImage asRgb32(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}
} // namespace

QImage renderPreview(const SealDocument &doc)
{
    QImage preview(kPreviewSize, kPreviewSize, QImage::Format_RGB32);
    preview.fill(Qt::white);
    const QImage &work = doc.image.workImage;
    if (work.isNull())
        return preview;
    if (!doc.editor.zoomed) {
        stretchCopyKeepDark(work, QRect(0, 0, work.width() - 1, work.height() - 1), preview,
                            QRect(0, 0, kPreviewSize - 1, kPreviewSize - 1));
    } else {
        const QImage source = asRgb32(work);
        for (int y = 0; y < kPreviewSize - 1; ++y) {
            const int sy = doc.editor.scrollY + y;
            if (sy < 0 || sy >= source.height())
                continue;
            const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
            auto *out = reinterpret_cast<QRgb *>(preview.scanLine(y));
            for (int x = 0; x < kPreviewSize - 1; ++x) {
                const int sx = doc.editor.scrollX + x;
                if (sx >= 0 && sx < source.width())
                    out[x] = in[sx];
            }
        }
    }
    return preview;
}

void saveUndo(SealDocument &doc)
{
    doc.image.undoAvailable = true;
    if (doc.image.undoImage.width() != kUndoSize || doc.image.undoImage.format() != QImage::Format_RGB32) {
        doc.image.undoImage = QImage(kUndoSize, kUndoSize, QImage::Format_RGB32);
        doc.image.undoImage.fill(Qt::white);
    }
    copySquare(asRgb32(doc.image.workImage), doc.image.undoImage, kUndoSize);
}

bool undo(SealDocument &doc)
{
    if (!doc.image.undoAvailable)
        return false;
    doc.image.undoAvailable = false;
    Canvas canvas(doc.image.workImage); // makes the working image RGB32
    copySquare(doc.image.undoImage, doc.image.workImage, kUndoSize);
    return true;
}

bool rotateSeal(SealDocument &doc, int degrees, const Progress &progress)
{
    if (degrees % 360 == 0)
        return false;
    saveUndo(doc);
    Canvas workCanvas(doc.image.workImage);
    QImage &work = doc.image.workImage;

    QImage scratch(kRotationSize, kRotationSize, QImage::Format_RGB32);
    scratch.fill(Qt::white);

    int a = degrees * 4;
    if (a < 0)
        a += 1440;
    const int s = sinTable(a);
    const int c = cosTable(a);
    const QRgb ink = toQRgb(doc.design.inkColour);

    auto plot = [&](int X, int Y) {
        if (X >= 0 && Y >= 0 && X < kRotationSize && Y < kRotationSize)
            reinterpret_cast<QRgb *>(scratch.scanLine(Y))[X] = ink;
    };
    for (int y = -kRotationHalf; y < kRotationHalf; ++y) {
        const int by = y + kRotationHalf;
        if (by < work.height()) {
            const auto *row = reinterpret_cast<const QRgb *>(work.constScanLine(by));
            const int w = work.width();
            for (int x = -kRotationHalf; x < kRotationHalf; ++x) {
                const int bx = x + kRotationHalf;
                if (bx >= w || row[bx] == kWhiteRgb)
                    continue; // outside the image or pure white
                const int X = (c * x) / 1000 - (s * y) / 1000 + kRotationHalf;
                const int Y = (c * y) / 1000 + (s * x) / 1000 + kRotationHalf;
                plot(X, Y);
                // A pixel read past the right edge is an invalid colour: not white.
                if (bx + 1 >= w || row[bx + 1] != kWhiteRgb)
                    plot(X + 1, Y);
            }
        }
        progress.report(ProgressStage::Rotation, y + kRotationHalf, 767);
    }
    workCanvas.whiten(QRect(0, 0, kUndoSize, kUndoSize));
    copySquare(scratch, work, kUndoSize);
    progress.clear();
    return true;
}

} // namespace tamblor
