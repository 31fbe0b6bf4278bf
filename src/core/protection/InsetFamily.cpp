/*
 * Builds a design's contour as base points, each with a vector to move along, so that any inset
 * depth is a direct evaluation. It also walks closed polygons by arc length. A round contour is
 * sampled at a fixed count of angles with unit inward normals. A polygon has nearby vertices
 * merged, is turned clockwise, and gets mitre vectors at its corners. RunWalker measures one inset
 * and maps arc length to a segment and a fraction, which at() reads back on any depth of the
 * family.
 */
#include "core/protection/InsetFamily.h"

#include "core/document/SealDesign.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamblor {

namespace {

// Points of the round contour: chords stay within a thousandth of a pixel of the curve.
constexpr int kRoundSamples = 2048;
constexpr double kSameCornerPx = 4.0;

double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double norm(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

// Twice the signed area; positive for a run clockwise on the screen (y downward).
double signedArea(const std::vector<QPointF> &points)
{
    // The shoelace sum over the closing edge as well.
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        sum += cross(points[i], points[(i + 1) % points.size()]);
    return sum;
}

double distanceToPiece(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double l2 = ab.x() * ab.x() + ab.y() * ab.y();
    // The projection parameter is clamped to the segment; a zero-length segment measures to its
    // start.
    const double t = l2 > 0 ? std::clamp(((p - a).x() * ab.x() + (p - a).y() * ab.y()) / l2, 0.0, 1.0) : 0.0;
    return norm(p - (a + ab * t));
}

} // namespace

InsetFamily::InsetFamily(const SealDesign &design)
{
    const double c = design.imageSize / 2;
    centre_ = QPointF(c, c);
    // A seal size of zero or less falls back to 1 pixel per millimetre.
    pixelsPerMm_ = design.sealSizeMm > 0 ? double(design.imageSize) / design.sealSizeMm : 1.0;
    round_ = design.contourRound;
    if (round_) {
        const double a = std::abs(design.radiusXPx), b = std::abs(design.radiusYPx);
        semiAxes_ = QPointF(a, b);
        // With an axis of zero, no points are made and empty() reports true.
        if (a <= 0 || b <= 0)
            return;
        // An ellipse's least radius of curvature: for a = 300 and b = 200, min(450, 133.3) =
        // 133.3.
        deepest_ = std::min(a * a / b, b * b / a);
        base_.reserve(kRoundSamples);
        move_.reserve(kRoundSamples);
        // Clockwise on the screen from the top.
        for (int k = 0; k < kRoundSamples; ++k) {
            const double phi = 2 * std::numbers::pi * k / kRoundSamples;
            const double s = std::sin(phi), co = std::cos(phi);
            // At phi = 0 the point is the top (0, -b), moving right as phi grows, which is
            // clockwise with y downward.
            base_.push_back(centre_ + QPointF(a * s, -b * co));
            const QPointF normal(b * s, -a * co); // outward
            // Normalised, so one unit of depth moves a round contour's point one pixel inward.
            move_.push_back(-normal / norm(normal));
        }
        return;
    }
    // Vertices a few pixels apart (a contour closed by hand near its start) are one corner.
    std::vector<QPointF> points;
    for (int k = 1; k <= design.vertexCount; ++k) {
        const QPointF p(design.vertexX(k) + c, design.vertexY(k) + c);
        // A vertex within 4 pixels of the last one kept is skipped.
        if (points.empty() || norm(p - points.back()) > kSameCornerPx)
            points.push_back(p);
    }
    // End points within 4 pixels of the start close the run and are dropped.
    while (points.size() > 1 && norm(points.front() - points.back()) <= kSameCornerPx)
        points.pop_back();
    addPolygon(std::move(points));
}

void InsetFamily::addPolygon(std::vector<QPointF> points)
{
    // Fewer than three points leave the family empty.
    if (points.size() < 3)
        return;
    // The polygon is reversed if needed so that the normals below point inward.
    if (signedArea(points) < 0)
        std::reverse(points.begin(), points.end());
    const std::size_t n = points.size();
    deepest_ = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF prev = points[(i + n - 1) % n], here = points[i], next = points[(i + 1) % n];
        const QPointF t1 = (here - prev) / norm(here - prev), t2 = (next - here) / norm(next - here);
        // Inward normals of a clockwise run (y downward).
        const QPointF n1(-t1.y(), t1.x()), n2(-t2.y(), t2.x());
        const double join = 1 + n1.x() * n2.x() + n1.y() * n2.y();
        base_.push_back(here);
        // Moving both sides by d puts the corner at d * (n1 + n2) / (1 + n1 . n2). On a straight
        // run, n1 = n2 gives n1. On a right angle, the corner moves d * sqrt 2 along the diagonal.
        // A near-reversal falls back to n1.
        move_.push_back(join > 1e-6 ? (n1 + n2) / join : n1);
        // The distance from the centre, not from a centroid, to the nearest side.
        deepest_ = std::min(deepest_, distanceToPiece(centre_, here, next));
    }
}

QPolygonF InsetFamily::inset(double depth) const
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(base_.size()));
    for (std::size_t i = 0; i < base_.size(); ++i)
        polygon << base_[i] + depth * move_[i];
    return polygon;
}

QPainterPath InsetFamily::ring(double from, double to) const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    if (empty())
        return path;
    // The two insets, filled odd-even, leave the band between them.
    path.addPolygon(inset(from));
    path.closeSubpath();
    path.addPolygon(inset(to));
    path.closeSubpath();
    return path;
}

QPainterPath InsetFamily::area(double depth) const
{
    QPainterPath path;
    if (empty())
        return path;
    path.addPolygon(inset(depth));
    path.closeSubpath();
    return path;
}

QPointF InsetFamily::at(RunPlace place, double depth) const
{
    const std::size_t n = base_.size();
    // The segment index wraps round the run.
    const auto k = static_cast<std::size_t>(place.segment) % n, next = (k + 1) % n;
    const QPointF p = base_[k] + (base_[next] - base_[k]) * place.t;
    // The move vector is interpolated like the base, so the point lies on the inset at depth.
    const QPointF m = move_[k] + (move_[next] - move_[k]) * place.t;
    return p + depth * m;
}

RunWalker::RunWalker(const QPolygonF &closed) : points_(closed)
{
    lengths_.reserve(static_cast<std::size_t>(closed.size()) + 1);
    double s = 0;
    for (qsizetype i = 0; i < closed.size(); ++i) {
        lengths_.push_back(s);
        // The closing edge back to point 0 is included. A 10-pixel square gives 0, 10, 20, 30 and
        // a whole of 40.
        s += norm(closed[(i + 1) % closed.size()] - closed[i]);
    }
    lengths_.push_back(s);
}

RunPlace RunWalker::placeAt(double s) const
{
    const double whole = length();
    if (points_.isEmpty() || whole <= 0)
        return {};
    // s is taken round the run into [0, whole): on that square, 45 becomes 5 and -5 becomes 35.
    s = std::fmod(s, whole);
    if (s < 0)
        s += whole;
    const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), s);
    // upper_bound finds the first length greater than s, and the segment is the one before it: s =
    // 35 gives segment 3 at t = 0.5.
    const auto k = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, it - lengths_.begin() - 1));
    const double span = lengths_[k + 1] - lengths_[k];
    // A zero-length segment gives t = 0.
    return {static_cast<int>(k), span > 0 ? (s - lengths_[k]) / span : 0.0};
}

QPointF RunWalker::pointAt(double s) const
{
    if (points_.isEmpty())
        return {};
    const RunPlace place = placeAt(s);
    const auto k = static_cast<qsizetype>(place.segment);
    const QPointF a = points_[k], b = points_[(k + 1) % points_.size()];
    return a + (b - a) * place.t;
}

} // namespace tamblor
