/*
 * Canvas draws on a caller-owned QImage, held by pointer and converted to RGB32 on construction so
 * that every later scanLine cast to QRgb reads 32-bit pixels. One-pixel lines and rectangles are
 * written pixel by pixel through combine, so a not-xor shape touches each pixel once; wider pens,
 * polygons and ellipses go through a QPainter prepared by setUpPainter. lineTo draws from
 * position_, which moveTo sets. The free helpers shrink-copy while keeping dark pixels, give an
 * RGB32 view of an image and copy its top-left square.
 */
#include "core/raster/Canvas.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <vector>

namespace tamblor {

namespace {
// One pixel drawn with colour in the given pen mode.
inline QRgb combine(QRgb destination, QRgb colour, Canvas::PenMode mode)
{
    // Not-xor keeps the colour bits equal to the destination's; applied twice with one colour it
    // restores the destination, since ~(c ^ ~(c ^ d)) = d, and the alpha byte is forced opaque.
    return mode == Canvas::PenMode::Copy ? colour : (~(colour ^ destination) | 0xFF000000u);
}

// The span x0..x1 (inclusive) of row y, clipped to the image.
void paintSpan(QImage &image, int y, int x0, int x1, QRgb colour, Canvas::PenMode mode)
{
    // Rows outside the image are skipped; columns are clamped, so a span lying wholly off one side
    // ends with x0 > x1 and paints nothing.
    if (y < 0 || y >= image.height())
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, image.width() - 1);
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = x0; x <= x1; ++x)
        line[x] = combine(line[x], colour, mode);
}
} // namespace

// A painter over the image with the canvas's pen (colour, width, mode) and brush,
// antialiasing off.
void Canvas::setUpPainter(QPainter &p) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    // Copy mode keeps the painter's default composition, which overwrites because the colours are
    // opaque.
    if (penMode_ == PenMode::NotXor)
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    QPen pen(QColor(toQRgb(pen_)));
    pen.setWidth(penWidth_);
    p.setPen(pen);
    p.setBrush(QColor(toQRgb(brush_)));
}

Canvas::Canvas(QImage &image) : image_(&image)
{
    // The caller's image itself is replaced, so pixels written later land in it.
    if (image_->format() != QImage::Format_RGB32)
        *image_ = image_->convertToFormat(QImage::Format_RGB32);
}

void Canvas::whiten(const QRect &rect)
{
    fillRect(rect, kWhite);
}

void Canvas::fillRect(const QRect &rect, WinColour colour)
{
    const QRect r = rect.intersected(image_->rect());
    // An empty intersection returns before any scan line is touched.
    if (r.isEmpty())
        return;
    const QRgb value = toQRgb(colour);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image_->scanLine(y));
        std::fill(line + r.left(), line + r.right() + 1, value);
    }
}

void Canvas::moveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    const QPoint from = position_;
    const QPoint to(x, y);
    // The position moves even when nothing is drawn.
    position_ = to;
    if (from == to)
        return;
    // The hand-drawn walk excludes the end point and applies combine once per pixel.
    if (penWidth_ == 1) {
        // Bresenham from 'from' towards 'to', excluding the end point.
        int x0 = from.x(), y0 = from.y();
        const int dx = std::abs(to.x() - x0), sx = x0 < to.x() ? 1 : -1;
        const int dy = -std::abs(to.y() - y0), sy = y0 < to.y() ? 1 : -1;
        // Example from (0,0) to (3,1): dx 3, dy -1, err 2. The walk plots (0,0), (1,0) and (2,1),
        // then stops on (3,1) without plotting it.
        int err = dx + dy;
        const QRgb pen = toQRgb(pen_);
        while (x0 != to.x() || y0 != to.y()) {
            // Points outside the image are skipped while the walk goes on, so a line entering the
            // image is still placed right.
            if (image_->rect().contains(x0, y0)) {
                auto *line = reinterpret_cast<QRgb *>(image_->scanLine(y0));
                line[x0] = combine(line[x0], pen, penMode_);
            }
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
        return;
    }
    QPainter p(image_);
    setUpPainter(p);
    QPen pen = p.pen();
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(from, to);
}

void Canvas::polygon(const QPoint *points, int count)
{
    polygons(points, 1, count);
}

void Canvas::polygons(const QPoint *points, int polygonCount, int pointsEach)
{
    QPainter p(image_);
    setUpPainter(p);
    for (int i = 0; i < polygonCount; ++i)
        p.drawPolygon(points + static_cast<std::ptrdiff_t>(i) * pointsEach, pointsEach);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    const int w = std::abs(x2 - x1), h = std::abs(y2 - y1);
    // A box with no width or height draws nothing.
    if (w < 1 || h < 1)
        return;
    QPainter p(image_);
    setUpPainter(p);
    // The bounding box excludes its right and bottom edge.
    p.drawEllipse(QRect(left, top, w - 1, h - 1));
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    // Right and bottom become inclusive: the box (0,0)-(3,2) covers columns 0..2 and rows 0..1.
    const int left = std::min(x1, x2), right = std::max(x1, x2) - 1;
    const int top = std::min(y1, y2), bottom = std::max(y1, y2) - 1;
    if (right < left || bottom < top)
        return;
    if (penWidth_ != 1) {
        QPainter p(image_);
        setUpPainter(p);
        p.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
        return;
    }
    const QRgb brush = toQRgb(brush_);
    const QRgb pen = toQRgb(pen_);
    // Inner rows take the brush between the two pen columns; the right column is skipped when it
    // equals the left, so a one-pixel-wide box is not drawn twice there.
    for (int y = top + 1; y < bottom; ++y) {
        paintSpan(*image_, y, left + 1, right - 1, brush, penMode_);
        paintSpan(*image_, y, left, left, pen, penMode_);
        if (right != left)
            paintSpan(*image_, y, right, right, pen, penMode_);
    }
    // The top and bottom rows are wholly pen; in the example the loop runs no rows and both
    // outline rows are drawn.
    paintSpan(*image_, top, left, right, pen, penMode_);
    if (bottom != top)
        paintSpan(*image_, bottom, left, right, pen, penMode_);
}

WinColour Canvas::pixel(int x, int y) const
{
    // Inside reads are turned from QRgb to the 0x00BBGGRR order.
    if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height())
        return kInvalidColour;
    return fromQRgb(reinterpret_cast<const QRgb *>(image_->constScanLine(y))[x]);
}

void Canvas::setPixel(int x, int y, WinColour colour)
{
    if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height())
        return;
    reinterpret_cast<QRgb *>(image_->scanLine(y))[x] = toQRgb(colour);
}

void stretchCopyKeepDark(const QImage &srcImage, const QRect &srcRect, QImage &dst, const QRect &dstRect)
{
    if (srcRect.isEmpty() || dstRect.isEmpty())
        return;
    const QImage src =
        srcImage.format() == QImage::Format_RGB32 ? srcImage : srcImage.convertToFormat(QImage::Format_RGB32);
    if (dst.format() != QImage::Format_RGB32)
        dst = dst.convertToFormat(QImage::Format_RGB32);
    const int sw = srcRect.width(), sh = srcRect.height();
    const int dw = dstRect.width(), dh = dstRect.height();
    const int srcWidth = src.width(), srcHeight = src.height();
    const int dstWidth = dst.width(), dstHeight = dst.height();
    // Target index d takes the source range floor(d*s/dn) up to floor((d+1)*s/dn), never empty.
    // Shrinking 4 to 2: d 1 gives 2..3. Growing 2 to 4: d 2 gives 1..1, the widened empty range.
    auto span = [](int d, int s, int dn) {
        const long long a = static_cast<long long>(d) * s / dn;
        long long b = static_cast<long long>(d + 1) * s / dn;
        if (b <= a)
            b = a + 1;
        return std::pair<int, int>(static_cast<int>(a), static_cast<int>(b));
    };
    // Every target row takes its columns from the same source columns.
    std::vector<std::pair<int, int>> columns(static_cast<std::size_t>(dw));
    for (int dx = 0; dx < dw; ++dx)
        columns[static_cast<std::size_t>(dx)] = span(dx, sw, dw);
    for (int dy = 0; dy < dh; ++dy) {
        const int ty = dstRect.top() + dy;
        if (ty < 0 || ty >= dstHeight)
            continue;
        const auto [sy0, sy1] = span(dy, sh, dh);
        auto *out = reinterpret_cast<QRgb *>(dst.scanLine(ty));
        for (int dx = 0; dx < dw; ++dx) {
            const int tx = dstRect.left() + dx;
            if (tx < 0 || tx >= dstWidth)
                continue;
            const auto [sx0, sx1] = columns[static_cast<std::size_t>(dx)];
            // Starting from all ones, the AND keeps each channel's darkest bits; when every source
            // pixel is off the image the target becomes white.
            QRgb acc = 0xFFFFFFFFu;
            for (int sy = sy0; sy < sy1; ++sy) {
                const int y = srcRect.top() + sy;
                if (y < 0 || y >= srcHeight)
                    continue;
                const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
                for (int sx = sx0; sx < sx1; ++sx) {
                    const int x = srcRect.left() + sx;
                    if (x >= 0 && x < srcWidth)
                        acc &= in[x];
                }
            }
            out[tx] = acc | 0xFF000000u;
        }
    }
}

QImage asRgb32(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

void copySquare(const QImage &from, QImage &to, int size)
{
    // Width and height are limited by both images so no row is read or written past either; both
    // must be RGB32 for the QRgb casts.
    const int w = std::min({size, from.width(), to.width()});
    const int h = std::min({size, from.height(), to.height()});
    for (int y = 0; y < h; ++y)
        std::copy_n(reinterpret_cast<const QRgb *>(from.constScanLine(y)), w, reinterpret_cast<QRgb *>(to.scanLine(y)));
}

} // namespace tamblor
