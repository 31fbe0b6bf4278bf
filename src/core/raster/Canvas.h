#pragma once
// The canvas layer: the few drawing operations the seal routines expect of a
// Windows-style canvas, over a QImage (antialiasing off). Colours are 32-bit
// values 0x00BBGGRR; coordinates are bitmap pixels.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>

class QPainter;

namespace tamblor {

class ShapeSink;

using WinColour = std::uint32_t; // 0x00BBGGRR
constexpr WinColour kWhite = 0x00FFFFFF;
constexpr WinColour kBlack = 0x00000000;
constexpr WinColour kInvalidColour = 0xFFFFFFFF; // a pixel read outside the bitmap

inline QRgb toQRgb(WinColour c)
{
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}
inline WinColour fromQRgb(QRgb c)
{
    return static_cast<WinColour>(qRed(c)) | (static_cast<WinColour>(qGreen(c)) << 8) |
           (static_cast<WinColour>(qBlue(c)) << 16);
}

class Canvas {
public:
    enum class PenMode { Copy, NotXor };

    // Draws on image (which must outlive the canvas); converts it to RGB32 if needed.
    explicit Canvas(QImage &image);

    QImage &image() { return *image_; }
    int width() const { return image_->width(); }
    int height() const { return image_->height(); }

    void setPenColour(WinColour c) { pen_ = c; }
    void setBrushColour(WinColour c) { brush_ = c; }
    void setPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
    void setPenMode(PenMode m) { penMode_ = m; }
    WinColour penColour() const { return pen_; }
    WinColour brushColour() const { return brush_; }
    PenMode penMode() const { return penMode_; }
    int penWidth() const { return penWidth_; }

    // Copy mode "whiteness" over a rectangle: right and bottom edges excluded.
    void whiten(const QRect &rect);
    void fillRect(const QRect &rect, WinColour colour);

    void moveTo(int x, int y);
    // Line from the current position to (x, y), end point excluded, as GDI draws it.
    void lineTo(int x, int y);
    // Filled polygon: interior with the brush, outline with the pen.
    void polygon(const QPoint *points, int count);
    // polygonCount polygons of pointsEach points each, stored one after another,
    // filled in order as polygon() would fill them one by one.
    void polygons(const QPoint *points, int polygonCount, int pointsEach);
    // Ellipse inside the bounding box (x1, y1)-(x2, y2), right and bottom excluded.
    void ellipse(int x1, int y1, int x2, int y2);
    // Rectangle in the box (x1, y1)-(x2, y2) (corners in any order), right and
    // bottom excluded: interior with the brush, outline with the pen, each pixel
    // touched once so that a not-xor rectangle drawn twice leaves no trace.
    void rectangle(int x1, int y1, int x2, int y2);

    // Pixel access; outside the bitmap a read gives kInvalidColour and a write does nothing.
    WinColour pixel(int x, int y) const;
    void setPixel(int x, int y, WinColour colour);

    // Where the stages also hand the exact shapes they draw (ShapeSink.h); none by default.
    void setShapeSink(ShapeSink *sink) { shapes_ = sink; }
    ShapeSink *shapeSink() const { return shapes_; }

private:
    void setUpPainter(QPainter &p) const;

    QImage *image_;
    WinColour pen_ = kBlack;
    WinColour brush_ = kWhite;
    int penWidth_ = 1;
    PenMode penMode_ = PenMode::Copy;
    QPoint position_;
    ShapeSink *shapes_ = nullptr;
};

// Copies src's rectangle onto dst's rectangle, stretching. When shrinking, the
// source pixels that fall on one target pixel are combined with AND, which keeps
// dark pixels on white (thin dark lines stay visible); when growing, the nearest
// source pixel is taken.
void stretchCopyKeepDark(const QImage &src, const QRect &srcRect, QImage &dst, const QRect &dstRect);

// The image itself when it is RGB32, otherwise an RGB32 copy.
QImage asRgb32(const QImage &image);
// Copies the square of pixels 0..size-1 (limited to both images) from one RGB32
// image to another.
void copySquare(const QImage &from, QImage &to, int size);

} // namespace tamblor
