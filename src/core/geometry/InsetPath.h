#pragma once
// The contour moved inward to a depth: a dense run of samples, each with the
// direction code of the contour there, on which a row of ring text is laid;
// and the ink bands (rings between two depths) drawn from the same paths.

#include <QPoint>
#include <vector>

namespace tamblor {

struct SealDesign;
class Canvas;
class DrawingCache;

// Samples of one inset path. Direction codes are quarter degrees measured
// clockwise on screen from +x, pointing away from the contour's centre, not
// reduced into 0..1439. Storage starts at 40001 samples and grows when a path
// needs more.
struct InsetPath {
    static constexpr int kInitialCapacity = 40001;

    std::vector<int> insetX = std::vector<int>(kInitialCapacity, 0);
    std::vector<int> insetY = std::vector<int>(kInitialCapacity, 0);
    std::vector<int> insetAngle = std::vector<int>(kInitialCapacity, 0);
    int insetLast = -1;       // index of the last sample; -1 when empty
    double insetLength = 0.0; // length of the path in pixels

    void clear();
    void append(int x, int y, int angle);
    int count() const { return insetLast + 1; }
};

// A straight line y = k x + m, both held in single precision.
struct SlopeLine {
    float k = 0.0f;
    float m = 0.0f;
};

// Inset path of the round contour (semi-axes radiusXPx, radiusYPx) at depth d:
// starts at the bottom and runs clockwise on screen, 1257 samples when both
// semi-axes less d exceed 40 pixels.
void sampleRoundInset(const SealDesign &design, int d, InsetPath &path);

// Offset vector of length about d perpendicular to the piece (x1,y1)-(x2,y2),
// pointing away from the centre as seen from the first end point.
QPoint pieceNormal(int x1, int y1, int x2, int y2, int d);

// The line through two points; a vertical pair gives a steep stand-in line.
SlopeLine lineThrough(int x1, int y1, int x2, int y2);

// Rounded intersection of two lines, its y taken on the second one; parallel
// lines divide by 0.00001 instead of 0. Coordinates are kept within
// +-kFarCoordinate so that later integer arithmetic cannot overflow.
constexpr int kFarCoordinate = 1 << 24;
QPoint intersectLines(SlopeLine first, SlopeLine second);

// Appends the samples of piece k (vertex k to vertex k+1) at depth d, with
// mitred corners against the neighbouring pieces (the contour is taken as
// closed), and adds the length of the inset segment.
void sampleInsetPiece(const SealDesign &design, int k, int d, InsetPath &path);

// The inset path of the segmented contour at depth d: every drawn piece in order.
void sampleInsetContour(const SealDesign &design, int d, InsetPath &path);

// Glyph angle (quarter degrees, for drawGlyph) of a corner star at (x, y): its top
// faces away from the centre along the ray through the point.
int cornerAngle(int x, int y);

// Fills with ink the ring between depth inset and inset + t on canvas (the
// working image's canvas). On a segmented
// contour path ends up holding the inner edge. The canvas's pen and brush are
// left in the ink colour, pen one pixel wide. With a cache, the pixels of a
// segmented band drawn before in copy mode are taken from it.
void drawBand(const SealDesign &design, Canvas &canvas, int inset, int t, InsetPath &path,
              DrawingCache *cache = nullptr);

} // namespace tamblor
