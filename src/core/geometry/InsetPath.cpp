#include "core/geometry/InsetPath.h"

#include "core/document/SealDesign.h"
#include "core/raster/Canvas.h"
#include "core/raster/DrawingCache.h"
#include "core/raster/ShapeSink.h"
#include "core/util/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tamblor {

namespace {

constexpr double kPi = 3.14159265358979323846;

int roundClamped(double value)
{
    if (std::isnan(value))
        return 0;
    return roundi(std::clamp(value, -double(kFarCoordinate), double(kFarCoordinate)));
}

long long squaredDistance(long long x, long long y)
{
    return x * x + y * y;
}

double squaredDistance(double x, double y)
{
    return x * x + y * y;
}

QPoint vertex(const SealDesign &design, int k)
{
    return {design.vertexX(k), design.vertexY(k)};
}

SlopeLine lineThroughPoints(QPoint a, QPoint b)
{
    return lineThrough(a.x(), a.y(), b.x(), b.y());
}

// Direction code of a piece whose inset line has slope k and starts at s.
int pieceCode(float k, QPoint s)
{
    const double t = std::atan(static_cast<double>(k));
    int code = roundi(t * 180.0 * 4.0 / kPi) + 1080;
    const double ux = 10.0 * std::cos(t), uy = 10.0 * std::sin(t);
    if (squaredDistance(s.x() + ux, s.y() + uy) > squaredDistance(s.x() - ux, s.y() - uy))
        code += 720;
    return code;
}

} // namespace

void InsetPath::clear()
{
    insetLast = -1;
    insetLength = 0.0;
}

void InsetPath::append(int x, int y, int angle)
{
    ++insetLast;
    const auto i = static_cast<std::size_t>(insetLast);
    if (i >= insetX.size()) {
        const std::size_t grown = insetX.size() * 2;
        insetX.resize(grown, 0);
        insetY.resize(grown, 0);
        insetAngle.resize(grown, 0);
    }
    insetX[i] = x;
    insetY[i] = y;
    insetAngle[i] = angle;
}

namespace {

constexpr double kWalkStart = 1.5707963267948966;

// One step of the walk round an ellipse: the angle goes on by 0.005 from a
// quarter turn to past a whole turn more. The angles are the same on every
// walk, so their cosines, sines and angle codes are worked out once.
struct WalkStep {
    double cos = 0.0;
    double sin = 0.0;
    int angle = 0;
};

const std::vector<WalkStep> &ellipseWalk()
{
    static const std::vector<WalkStep> steps = [] {
        std::vector<WalkStep> walk;
        double theta = kWalkStart;
        do {
            theta += 0.005;
            walk.push_back({std::cos(theta), std::sin(theta), roundi(theta * 1440.0 / kPi / 2.0)});
        } while (theta < 7.848981633974483);
        return walk;
    }();
    return steps;
}

} // namespace

void sampleRoundInset(const SealDesign &design, int d, InsetPath &path)
{
    const int a = design.radiusXPx - d;
    const int b = design.radiusYPx - d;
    double x = std::cos(kWalkStart) * a;
    double y = std::sin(kWalkStart) * b;
    path.clear();
    path.append(roundi(x), roundi(y), roundi(kWalkStart * 1440.0 / (2.0 * kPi)) % 1440);
    double s = 0.0;
    for (const WalkStep &step : ellipseWalk()) {
        const double px = x, py = y;
        x = step.cos * a;
        y = step.sin * b;
        s += std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
        if (s >= 0.2) {
            path.insetLength += s;
            s = 0.0;
            path.append(roundi(x), roundi(y), step.angle);
        }
    }
}

QPoint pieceNormal(int x1, int y1, int x2, int y2, int d)
{
    const long long dx = x2 - x1, dy = y2 - y1;
    long long nx = 0, ny = 0;
    if (dx == 0) {
        nx = d;
    } else {
        ny = roundi(d / std::sqrt(double(dy * dy) / double(dx * dx) + 1.0));
        nx = std::llabs((ny * dy) / dx);
    }
    if (dy != 0)
        ny = (-ny * dy) / std::llabs(dy);
    if (dx != 0)
        nx = (nx * dx) / std::llabs(dx);
    if (squaredDistance(x1 + nx, y1 + ny) < squaredDistance(x1 - nx, y1 - ny)) {
        nx = -nx;
        ny = -ny;
    }
    return {static_cast<int>(nx), static_cast<int>(ny)};
}

SlopeLine lineThrough(int x1, int y1, int x2, int y2)
{
    SlopeLine line;
    const double rise = double(y2) - double(y1);
    line.k = static_cast<float>(x2 == x1 ? rise / 0.5 : rise / (double(x2) - double(x1)));
    line.m = static_cast<float>(double(y1) - double(x1) * double(line.k));
    return line;
}

QPoint intersectLines(SlopeLine first, SlopeLine second)
{
    const double slopeGap = double(second.k) - double(first.k);
    const double offsetGap = double(first.m) - double(second.m);
    const float x = static_cast<float>(offsetGap / (slopeGap == 0.0 ? 0.00001 : slopeGap));
    const float y = static_cast<float>(double(second.k) * double(x) + double(second.m));
    return {roundClamped(x), roundClamped(y)};
}

void sampleInsetPiece(const SealDesign &design, int k, int d, InsetPath &path)
{
    const int last = design.vertexCount;
    const QPoint a = vertex(design, k), b = vertex(design, k + 1);
    // The contour is closed: before the first piece comes the last, after the last the first.
    const QPoint p = vertex(design, k == 1 ? last - 1 : k - 1);
    const QPoint q = vertex(design, k + 1 == last ? 2 : k + 2);

    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const int steps = roundi(1.5 * std::sqrt(dx * dx + dy * dy));
    if (steps == 0)
        return;

    const QPoint n = -pieceNormal(a.x(), a.y(), b.x(), b.y(), d);
    const QPoint nPrev = -pieceNormal(p.x(), p.y(), a.x(), a.y(), d);
    const QPoint nNext = -pieceNormal(b.x(), b.y(), q.x(), q.y(), d);
    const SlopeLine previous = lineThroughPoints(p + nPrev, a + nPrev);
    const SlopeLine current = lineThroughPoints(a + n, b + n);
    const SlopeLine next = lineThroughPoints(b + nNext, q + nNext);
    const QPoint s = intersectLines(current, previous);
    const QPoint e = intersectLines(current, next);

    const int code = pieceCode(current.k, s);
    const long long spanX = e.x() - s.x(), spanY = e.y() - s.y();
    for (int r = 0; r <= steps; ++r)
        path.append(static_cast<int>(s.x() + (r * spanX) / steps), static_cast<int>(s.y() + (r * spanY) / steps), code);
    path.insetLength += std::sqrt(double(spanX) * double(spanX) + double(spanY) * double(spanY));
}

void sampleInsetContour(const SealDesign &design, int d, InsetPath &path)
{
    path.clear();
    for (int k = 1; k <= design.vertexCount - 1; ++k) {
        if (design.vertexFlags(k + 1) == 0)
            sampleInsetPiece(design, k, d, path);
    }
}

int cornerAngle(int x, int y)
{
    const double t = x == 0 ? y / 0.5 : double(y) / double(x);
    const double phi = std::atan(t);
    const int q = roundi(phi * 180.0 * 4.0 / kPi);
    int result = 1080 - q;
    const double near = squaredDistance(x - 10.0 * std::cos(phi), y - 10.0 * std::sin(phi));
    const double far = squaredDistance(x - 10.0 * std::cos(phi + kPi), y - 10.0 * std::sin(phi + kPi));
    if (near > far)
        result += 720;
    return result;
}

namespace {

// The round band as shapes: the ellipse at depth inset inked, then the one at
// inset + t cut out (its inside is painted white, over whatever lay there).
// Past the centre a depth's ellipse turns over into one of the opposite radius,
// as the canvas draws it.
void recordRoundBand(const SealDesign &design, ShapeSink &shapes, int inset, int t)
{
    const double c = design.imageSize / 2;
    const auto ellipseAt = [&](int depth) {
        QPainterPath path;
        const int rx = std::abs(design.radiusXPx - depth), ry = std::abs(design.radiusYPx - depth);
        if (rx > 0 && ry > 0)
            path.addEllipse(QPointF(c, c), rx, ry);
        return path;
    };
    const QPainterPath outer = ellipseAt(inset), inner = ellipseAt(inset + t);
    shapes.ink(outer);
    shapes.cut(inner);
    // The white ellipse keeps its ink edge; inside the inked one that edge is
    // the band's own, but a white ellipse reaching past it (a depth beyond the
    // centre) leaves its edge as a ring of its own.
    if (!inner.isEmpty() && !outer.boundingRect().contains(inner.boundingRect())) {
        const QRectF box = inner.boundingRect().adjusted(1, 1, -1, -1);
        QPainterPath edge = inner;
        if (box.isValid())
            edge.addEllipse(box);
        edge.setFillRule(Qt::OddEvenFill);
        shapes.ink(edge);
    }
}

void drawRoundBand(const SealDesign &design, Canvas &canvas, int inset, int t)
{
    if (ShapeSink *shapes = canvas.shapeSink())
        recordRoundBand(design, *shapes, inset, t);
    const int c = design.imageSize / 2;
    const auto ellipseAtDepth = [&](int depth) {
        const int rx = design.radiusXPx - depth, ry = design.radiusYPx - depth;
        canvas.ellipse(c - rx, c - ry, c + rx, c + ry);
    };
    ellipseAtDepth(inset);
    canvas.setBrushColour(kWhite);
    ellipseAtDepth(inset + t);
    canvas.setBrushColour(design.inkColour);
}

void drawSegmentedBand(const SealDesign &design, Canvas &canvas, int inset, int t, InsetPath &path, DrawingCache *cache)
{
    sampleInsetContour(design, inset, path);
    const int h = design.imageSize / 2; // working-image to bitmap coordinates, as fillQuadrilateral() shifts them
    std::vector<QPoint> outer(static_cast<std::size_t>(path.count()));
    for (std::size_t i = 0; i < outer.size(); ++i)
        outer[i] = {path.insetX[i] + h, path.insetY[i] + h};
    sampleInsetContour(design, inset + t, path);
    const int last = std::min(path.insetLast, static_cast<int>(outer.size()) - 1);
    // Quadrilateral j joins outer j, inner j, inner j+1, outer j+1; all are
    // filled in one pass.
    std::vector<QPoint> quads;
    quads.reserve(static_cast<std::size_t>(std::max(last, 0)) * 4);
    for (int j = 0; j < last; ++j) {
        const auto i = static_cast<std::size_t>(j);
        quads.push_back(outer[i]);
        quads.emplace_back(path.insetX[i] + h, path.insetY[i] + h);
        quads.emplace_back(path.insetX[i + 1] + h, path.insetY[i + 1] + h);
        quads.push_back(outer[i + 1]);
    }
    const int count = last > 0 ? last : 0;
    if (ShapeSink *shapes = canvas.shapeSink())
        shapes->ink(quadrilateralsPath(quads.data(), count));
    if (cache && quadsCoverInOneColour(canvas))
        fillQuadsFromCache(canvas, std::move(quads), *cache);
    else
        canvas.polygons(quads.data(), count, 4);
}

} // namespace

void drawBand(const SealDesign &design, Canvas &canvas, int inset, int t, InsetPath &path, DrawingCache *cache)
{
    canvas.setPenColour(design.inkColour);
    canvas.setPenWidth(1);
    canvas.setBrushColour(design.inkColour);
    if (design.contourRound)
        drawRoundBand(design, canvas, inset, t);
    else
        drawSegmentedBand(design, canvas, inset, t, path, cache);
}

} // namespace tamblor
