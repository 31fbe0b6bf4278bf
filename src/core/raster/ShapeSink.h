#pragma once
// What the stages of "Create" draw, handed over as shapes as well as pixels.
// A canvas may carry a sink; every stage that paints ink or cuts it out of the
// ink tells the sink the exact shape it meant in working-image pixels (the
// pixel (i, j) covering the square from (i, j) to (i + 1, j + 1)), so a vector
// drawing follows the very layout the pixels come from.

#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QTransform>

namespace tamblor {

// Which element of the design a shape belongs to.
struct ShapeElement {
    enum class Kind {
        Frame,
        Band,
        Underline,
        OutlineRing,
        RingGlyph,
        Star,
        CentreLine,
        CentrePicture,
        Traced,
        Protection, // a protective element: row is its number (1..), text its kind's key
    };
    Kind kind = Kind::Frame;
    int row = 0;                       // ring row 1..50 or centre line 1..10; 0 for none
    int index = 0;                     // the glyph's place in its line (1..), 0 for none
    QString text{};                    // the glyph or centre line
    bool acceptedBelowMinimum = false; // a protective element thinner than a maker's minimum on purpose
};

class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    // The element the next shapes belong to.
    virtual void setElement(const ShapeElement &element) = 0;
    // Ink over the area (winding fill).
    virtual void ink(const QPainterPath &area) = 0;
    // The ink drawn so far is cut away over the area (white letters of an inverse row).
    virtual void cut(const QPainterPath &area) = 0;
    // A text's outline: ink, or cut out of the ink (inverse); capHeight is the
    // height of its font's capital letters in pixels.
    virtual void glyph(const QPainterPath &outline, bool cut, double capHeight) = 0;
    // A bitmap (dark pixels 1, Format_Mono or any format with black ink) inked
    // where its pixels are dark, mapped onto the image by toImage.
    virtual void picture(const QImage &dark, const QTransform &toImage) = 0;
};

// count quadrilaterals of four corners each, stored one after another, as one
// area: every one turned the same way round, so their winding fill is their union.
QPainterPath quadrilateralsPath(const QPoint *corners, int count);

} // namespace tamblor
