#include "core/geometry/Contour.h"

#include "core/document/SealDocument.h"
#include "core/geometry/Trig.h"
#include "core/raster/Canvas.h"
#include "core/util/Numbers.h"

#include <cmath>
#include <cstdlib>

namespace tamblor {

namespace {

constexpr double kPi = 3.14159265358979323846;

void appendPathPoint(SealDocument &doc, int x, int y, int angle)
{
    ++doc.design.pathLast;
    const auto i = static_cast<std::size_t>(doc.design.pathLast);
    doc.design.pathX[i] = x;
    doc.design.pathY[i] = y;
    doc.design.pathAngle[i] = angle;
    doc.design.pathBreak[i] = 0;
}

bool drawsOn(const Canvas *canvas)
{
    return canvas != nullptr && canvas->penMode() == Canvas::PenMode::Copy;
}

void buildCircle(SealDocument &doc, double r)
{
    for (int i = 0; i < 1440; ++i) {
        const auto k = static_cast<std::size_t>(i);
        doc.design.pathX[k] = roundi(cosTable(i + 360) * r * doc.design.modelScale / 1000.0);
        doc.design.pathY[k] = roundi(sinTable(i + 360) * r * doc.design.modelScale / 1000.0);
        doc.design.pathAngle[k] = (2880 - i) % 1440;
        doc.design.pathBreak[k] = 0;
    }
    doc.design.pathLast = 1439;
}

int ellipseDirection(double t)
{
    return (2880 - roundi(t * 180.0 / kPi)) % 1440;
}

void buildEllipse(SealDocument &doc, double rx, double ry)
{
    double t = 1.5707963267948966;
    double prevX = std::cos(t) * rx * doc.design.modelScale;
    double prevY = std::sin(t) * ry * doc.design.modelScale;
    doc.design.pathLast = -1;
    appendPathPoint(doc, roundi(prevX), roundi(prevY), ellipseDirection(t));
    double s = 0.0;
    do {
        t += 0.005;
        const double x = std::cos(t) * rx * doc.design.modelScale;
        const double y = std::sin(t) * ry * doc.design.modelScale;
        s += std::hypot(x - prevX, y - prevY);
        prevX = x;
        prevY = y;
        if (s >= 0.2) {
            appendPathPoint(doc, roundi(x), roundi(y), ellipseDirection(t));
            s = 0.0;
        }
    } while (t < 7.848981633974483);
}

// Direction code of a piece: from the foot of the perpendicular dropped from the
// centre onto the piece's line.
int pieceDirection(int x1, int y1, int dx, int dy)
{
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

void buildRoundContour(SealDocument &doc, double rx, double ry, Canvas *modelCanvas)
{
    if (drawsOn(modelCanvas))
        modelCanvas->ellipse(roundi(66 - rx), roundi(66 - ry), roundi(66 + rx), roundi(66 + ry));
    doc.design.contourRound = true;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    doc.design.radiusXPx = roundi(rx * doc.design.modelScale);
    doc.design.radiusYPx = roundi(ry * doc.design.modelScale);
    if (rx == ry)
        buildCircle(doc, rx);
    else
        buildEllipse(doc, rx, ry);
}

int piecePointCount(int x1, int y1, int x2, int y2)
{
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const int n = roundi(1.5 * std::sqrt(dx * dx + dy * dy));
    return n == 0 ? 0 : n + 1;
}

long long vertexListPointCount(const SealDocument &doc)
{
    long long total = 0;
    for (int k = 1; k <= doc.design.vertexCount - 1; ++k) {
        if (doc.design.vertexFlags(k + 1) == 0)
            total += piecePointCount(doc.design.vertexX(k), doc.design.vertexY(k), doc.design.vertexX(k + 1), doc.design.vertexY(k + 1));
    }
    return total;
}

bool sampleSide(SealDocument &doc, int x1, int y1, int x2, int y2)
{
    doc.design.contourRound = false;
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const int n = piecePointCount(x1, y1, x2, y2) - 1;
    if (n <= 0)
        return true;
    if (doc.design.pathLast + n + 1 > kPathCapacity - 1)
        return false; // the path has no room for this piece: refuse it whole
    const int d = pieceDirection(x1, y1, dx, dy);
    for (int k = 0; k <= n; ++k) {
        const int x = x1 + static_cast<int>(static_cast<long long>(dx) * k / n);
        const int y = y1 + static_cast<int>(static_cast<long long>(dy) * k / n);
        appendPathPoint(doc, x, y, d);
    }
    return true;
}

void buildRegularPolygon(SealDocument &doc, int n, double rx, double ry, Canvas *modelCanvas)
{
    if (rx > 66)
        rx = 66;
    if (ry > 66)
        ry = 66;
    doc.design.vertexCount = 1;
    doc.design.vertexX(1) = 0;
    doc.design.vertexY(1) = roundi(-ry * doc.design.modelScale);
    doc.design.vertexFlags(1) = 0;
    if (modelCanvas)
        modelCanvas->moveTo(66, roundi(66 - ry));
    int prevX = 0, prevY = 0;
    for (int i = 1; i <= n; ++i) {
        const double a = 6.283185307179586 * i / n + -1.5707963267948966;
        const int x = roundi(std::cos(a) * rx) + 66;
        int y = roundi(std::sin(a) * ry) + 66;
        const bool differs = (x != prevX || y != prevY);
        prevX = x;
        prevY = y;
        if (i != 1 && !differs)
            continue;
        if (doc.design.vertexCount >= kMaxVertices)
            break;
        ++doc.design.vertexCount;
        const int v = doc.design.vertexCount;
        doc.design.vertexX(v) = roundi((x - 66) * doc.design.modelScale);
        doc.design.vertexY(v) = roundi((y - 66) * doc.design.modelScale);
        doc.design.vertexFlags(v) = 0;
        if (n == 3 && v == 3) {
            doc.design.vertexY(3) = doc.design.vertexY(2);
            y = roundi(doc.design.vertexY(2) / doc.design.modelScale + 66);
            prevY = y;
        }
        if (modelCanvas) {
            modelCanvas->lineTo(x, y);
        }
    }
}

void buildRectangle(SealDocument &doc, int cx, int cy)
{
    const int xs[5] = {cx, -cx, -cx, cx, cx};
    const int ys[5] = {cy, cy, -cy, -cy, cy};
    doc.design.vertexCount = 5;
    for (int k = 1; k <= 5; ++k) {
        doc.design.vertexX(k) = xs[k - 1];
        doc.design.vertexY(k) = ys[k - 1];
        doc.design.vertexFlags(k) = 0;
    }
}

bool sampleVertexList(SealDocument &doc)
{
    doc.design.pathLast = -1;
    bool allFit = true;
    for (int k = 1; k <= doc.design.vertexCount - 1; ++k) {
        if (doc.design.vertexFlags(k + 1) == 0)
            allFit = sampleSide(doc, doc.design.vertexX(k), doc.design.vertexY(k), doc.design.vertexX(k + 1), doc.design.vertexY(k + 1)) && allFit;
    }
    return allFit;
}

void fillQuadrilateral(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, Canvas &canvas, int imageSize)
{
    const int h = imageSize / 2;
    const QPoint points[4] = {{x1 + h, y1 + h}, {x2 + h, y2 + h}, {x3 + h, y3 + h}, {x4 + h, y4 + h}};
    canvas.polygon(points, 4);
}

} // namespace tamblor
