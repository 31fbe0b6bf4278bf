/*
 * Draws the working image into a white preview square, either shrunk whole or as a one-to-one
 * window starting at the scroll position.
 */
#include "core/raster/Preview.h"

#include "core/raster/Canvas.h"

#include <algorithm>

namespace tamblor {

QImage renderPreview(const QImage &work, bool zoomed, QPoint scroll)
{
    QImage preview(kPreviewSize, kPreviewSize, QImage::Format_RGB32);
    preview.fill(Qt::white);
    if (work.isNull())
        return preview;
    if (!zoomed) {
        stretchCopyKeepDark(work, QRect(0, 0, work.width() - 1, work.height() - 1), preview,
                            QRect(0, 0, kPreviewSize - 1, kPreviewSize - 1));
    } else {
        // Converted so each scan line can be read as QRgb whatever the working image's format.
        const QImage source = asRgb32(work);
        // Only 149 rows and columns are filled, so the last row and column stay white; source
        // pixels outside the image also leave white, e.g. scroll.x() of -10 keeps the first ten
        // columns blank.
        for (int y = 0; y < kPreviewSize - 1; ++y) {
            const int sy = scroll.y() + y;
            if (sy < 0 || sy >= source.height())
                continue;
            const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
            auto *out = reinterpret_cast<QRgb *>(preview.scanLine(y));
            for (int x = 0; x < kPreviewSize - 1; ++x) {
                const int sx = scroll.x() + x;
                if (sx >= 0 && sx < source.width())
                    out[x] = in[sx];
            }
        }
    }
    return preview;
}

} // namespace tamblor
