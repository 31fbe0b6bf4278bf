/*
 * Fills the design's sampled contour path (points, direction codes, break flags, pathLast) and its
 * vertex list. A circle takes 1440 points from the trig tables. An ellipse walks its parameter in
 * steps of 0.005 and keeps a point each time the accumulated length reaches 0.2. A vertex list is
 * sampled piece by piece at about 1.5 points per unit of length, and a piece that would overflow
 * the path is refused whole. The shapes are also sketched on a model canvas whose centre is (66,
 * 66).
 */
#include "core/geometry/Contour.h"

#include "core/document/SealDesign.h"
#include "core/geometry/Trig.h"
#include "core/raster/Canvas.h"
#include "core/util/Numbers.h"

#include <cmath>
#include <cstdlib>

namespace tamblor {

namespace {

constexpr double kPi = 3.14159265358979323846;

// pathLast is raised before it is written, so it must be -1 before the first point.
void appendPathPoint(SealDesign &design, int x, int y, int angle)
{
    ++design.pathLast;
    const auto i = static_cast<std::size_t>(design.pathLast);
    design.pathX[i] = x;
    design.pathY[i] = y;
    design.pathAngle[i] = angle;
    design.pathBreak[i] = 0;
}

bool drawsOn(const Canvas *canvas)
{
    // Only Copy pen mode draws the model sketch.
    return canvas != nullptr && canvas->penMode() == Canvas::PenMode::Copy;
}

void buildCircle(SealDesign &design, double r)
{
    for (int i = 0; i < 1440; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Table values are divided by 1000 here before scaling by the radius and modelScale.
        design.pathX[k] = roundi(cosTable(i + 360) * r * design.modelScale / 1000.0);
        design.pathY[k] = roundi(sinTable(i + 360) * r * design.modelScale / 1000.0);
        // Codes run downwards from the start: i = 0 gives 0, i = 1 gives 1439, and i = 360 gives
        // 1080.
        design.pathAngle[k] = (2880 - i) % 1440;
        design.pathBreak[k] = 0;
    }
    design.pathLast = 1439;
}

int ellipseDirection(double t)
{
    // Worked case: t = π/2 rounds to 90, giving (2880 − 90) % 1440 = 1350.
    return (2880 - roundi(t * 180.0 / kPi)) % 1440;
}

void buildEllipse(SealDesign &design, double rx, double ry)
{
    // The walk starts at π/2 and stops at the bound about one full turn (≈ 6.28) later.
    double t = 1.5707963267948966;
    double prevX = std::cos(t) * rx * design.modelScale;
    double prevY = std::sin(t) * ry * design.modelScale;
    design.pathLast = -1;
    appendPathPoint(design, roundi(prevX), roundi(prevY), ellipseDirection(t));
    double s = 0.0;
    do {
        t += 0.005;
        const double x = std::cos(t) * rx * design.modelScale;
        const double y = std::sin(t) * ry * design.modelScale;
        s += std::hypot(x - prevX, y - prevY);
        prevX = x;
        prevY = y;
        // A point is kept each time the summed chord length reaches 0.2, and the sum then starts
        // again from zero.
        if (s >= 0.2) {
            appendPathPoint(design, roundi(x), roundi(y), ellipseDirection(t));
            s = 0.0;
        }
    } while (t < 7.848981633974483);
}

// Direction code of a piece: from the foot of the perpendicular dropped from the
// centre onto the piece's line.
int pieceDirection(int x1, int y1, int dx, int dy)
{
    // Worked case: x1 = −5, y1 = −10, dx = 10, dy = 0 gives t = 0.5 and a foot at (0, −10). Then a
    // = 360, it becomes 1080 because fy < 0, and the code is 720.
    const double denominator = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
    const float t = static_cast<float>((-static_cast<double>(x1) * dx - static_cast<double>(y1) * dy) / denominator);
    const int fx = roundi(dx * static_cast<double>(t) + x1);
    const int fy = roundi(dy * static_cast<double>(t) + y1);
    int a = 360;
    if (fx != 0)
        a = roundi(std::atan(std::fabs(static_cast<double>(fy) / fx)) * 180.0 / kPi * 4.0);
    if (fx < 0)
        a = 720 - a;
    if (fy < 0)
        a = 1440 - a;
    return (1800 - a) % 1440;
}

} // namespace

void buildRoundContour(SealDesign &design, double rx, double ry, Canvas *modelCanvas)
{
    if (drawsOn(modelCanvas))
        modelCanvas->ellipse(roundi(66 - rx), roundi(66 - ry), roundi(66 + rx), roundi(66 + ry));
    design.contourRound = true;
    // Absolute values are taken only after the sketch, which uses the radii as given.
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    design.radiusXPx = roundi(rx * design.modelScale);
    design.radiusYPx = roundi(ry * design.modelScale);
    // Only equal radii take the table-based circle.
    if (rx == ry)
        buildCircle(design, rx);
    else
        buildEllipse(design, rx, ry);
}

int piecePointCount(int x1, int y1, int x2, int y2)
{
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    // A piece from (0, 0) to (6, 8) has length 10, so n = 15 and the count is 16.
    const int n = roundi(1.5 * std::sqrt(dx * dx + dy * dy));
    // A zero-length piece counts 0 points, not 1.
    return n == 0 ? 0 : n + 1;
}

long long vertexListPointCount(const SealDesign &design)
{
    long long total = 0;
    // A piece is drawn only when the flags of its end vertex are 0.
    for (int k = 1; k <= design.vertexCount - 1; ++k) {
        if (design.vertexFlags(k + 1) == 0)
            total +=
                piecePointCount(design.vertexX(k), design.vertexY(k), design.vertexX(k + 1), design.vertexY(k + 1));
    }
    return total;
}

bool sampleSide(SealDesign &design, int x1, int y1, int x2, int y2)
{
    design.contourRound = false;
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    // n segments give n + 1 points including both ends, so neighbouring pieces each hold their
    // shared vertex.
    const int n = piecePointCount(x1, y1, x2, y2) - 1;
    if (n <= 0)
        return true;
    // contourRound is already false even when the piece is refused.
    if (design.pathLast + n + 1 > kPathCapacity - 1)
        return false; // the path has no room for this piece: refuse it whole
    const int d = pieceDirection(x1, y1, dx, dy);
    for (int k = 0; k <= n; ++k) {
        // The product is taken in long long and then truncated towards zero.
        const int x = x1 + static_cast<int>(static_cast<long long>(dx) * k / n);
        const int y = y1 + static_cast<int>(static_cast<long long>(dy) * k / n);
        appendPathPoint(design, x, y, d);
    }
    return true;
}

void buildRegularPolygon(SealDesign &design, int n, double rx, double ry, Canvas *modelCanvas)
{
    // Both radii are capped at 66, the half side of the model sketch.
    if (rx > 66)
        rx = 66;
    if (ry > 66)
        ry = 66;
    design.vertexCount = 1;
    design.vertexX(1) = 0;
    design.vertexY(1) = roundi(-ry * design.modelScale);
    design.vertexFlags(1) = 0;
    if (modelCanvas)
        modelCanvas->moveTo(66, roundi(66 - ry));
    int prevX = 0, prevY = 0;
    for (int i = 1; i <= n; ++i) {
        // The angle starts at −π/2, so i = n lands back on the top vertex and closes the polygon.
        const double a = 6.283185307179586 * i / n + -1.5707963267948966;
        const int x = roundi(std::cos(a) * rx) + 66;
        int y = roundi(std::sin(a) * ry) + 66;
        const bool differs = (x != prevX || y != prevY);
        prevX = x;
        prevY = y;
        // A vertex that rounds to the same model pixel as the one before it is skipped; i = 1 is
        // always kept.
        if (i != 1 && !differs)
            continue;
        if (design.vertexCount >= kMaxVertices)
            break;
        ++design.vertexCount;
        const int v = design.vertexCount;
        design.vertexX(v) = roundi((x - 66) * design.modelScale);
        design.vertexY(v) = roundi((y - 66) * design.modelScale);
        design.vertexFlags(v) = 0;
        // For a triangle, the third vertex gets the second vertex's y, making the base level; the
        // sketch y is recomputed to match it.
        if (n == 3 && v == 3) {
            design.vertexY(3) = design.vertexY(2);
            y = roundi(design.vertexY(2) / design.modelScale + 66);
            prevY = y;
        }
        if (modelCanvas) {
            modelCanvas->lineTo(x, y);
        }
    }
}

void buildRectangle(SealDesign &design, int cx, int cy)
{
    // The fifth vertex repeats the first, which closes the rectangle.
    const int xs[5] = {cx, -cx, -cx, cx, cx};
    const int ys[5] = {cy, cy, -cy, -cy, cy};
    design.vertexCount = 5;
    for (int k = 1; k <= 5; ++k) {
        design.vertexX(k) = xs[k - 1];
        design.vertexY(k) = ys[k - 1];
        design.vertexFlags(k) = 0;
    }
}

bool sampleVertexList(SealDesign &design)
{
    design.pathLast = -1;
    bool allFit = true;
    for (int k = 1; k <= design.vertexCount - 1; ++k) {
        if (design.vertexFlags(k + 1) == 0)
            allFit = sampleSide(design, design.vertexX(k), design.vertexY(k), design.vertexX(k + 1),
                                design.vertexY(k + 1)) &&
                     allFit;
    }
    return allFit;
}

void fillQuadrilateral(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, Canvas &canvas, int imageSize)
{
    // Contour coordinates are centred on 0, so each corner is moved by half the image side into
    // image coordinates.
    const int h = imageSize / 2;
    const QPoint points[4] = {{x1 + h, y1 + h}, {x2 + h, y2 + h}, {x3 + h, y3 + h}, {x4 + h, y4 + h}};
    canvas.polygon(points, 4);
}

} // namespace tamblor
