#include "core/raster/Preview.h"

#include "core/document/SealDocument.h"
#include "core/raster/Canvas.h"

#include <algorithm>

namespace tamblor {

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

} // namespace tamblor
