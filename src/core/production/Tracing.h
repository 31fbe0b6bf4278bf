#pragma once
// Bitmaps turned into outlines (potrace): the dark pixels of a picture as
// smooth closed curves, for the drawings that carry no pixels.

#include <QImage>
#include <QPainterPath>

namespace tamblor {

// The outline of the dark pixels of bitmap, in its pixel coordinates (pixel
// (x, y) covering the square from (x, y) to (x + 1, y + 1)), to be filled with
// the odd-even rule. Dark is the darker of a Format_Mono picture's two colours,
// black of any other (thresholded). Even a single dark pixel is kept.
QPainterPath traceDarkPixels(const QImage &bitmap);

} // namespace tamblor
