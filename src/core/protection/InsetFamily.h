#pragma once
// The contour of a design and every inset of it, exact in working-image pixels
// (floating point): a closed run of base points, each with the vector it moves
// along per pixel of depth (the inward normal of a round contour, the mitre of
// a polygon's corner). The inset at depth d is base + d * move, point by point,
// so a point between two insets at the same place along them is the inset at
// the depth between.

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <vector>

namespace tamblor {

struct SealDesign;

// A place along a closed run: segment k (point k to point k + 1) at fraction t.
struct RunPlace {
    int segment = 0;
    double t = 0;
};

class InsetFamily {
public:
    explicit InsetFamily(const SealDesign &design);

    double pixelsPerMm() const { return pixelsPerMm_; }
    QPointF centre() const { return centre_; }
    bool round() const { return round_; }
    // The round contour's semi-axes in pixels (0 for a polygon).
    QPointF semiAxes() const { return semiAxes_; }
    // The greatest depth at which insets stay simple: the round contour's least
    // radius of curvature, a polygon's distance from the centre to its nearest side.
    double deepestPx() const { return deepest_; }
    bool empty() const { return base_.size() < 3; }

    // The contour moved inward by depth pixels, clockwise on the screen, closed
    // (the last point is not repeated).
    QPolygonF inset(double depth) const;
    // The ring between two depths (odd-even fill).
    QPainterPath ring(double from, double to) const;
    // The area deeper than depth.
    QPainterPath area(double depth) const;
    // The point at place along the run, at depth.
    QPointF at(RunPlace place, double depth) const;

private:
    void addPolygon(std::vector<QPointF> points);

    std::vector<QPointF> base_;
    std::vector<QPointF> move_;
    QPointF centre_;
    QPointF semiAxes_;
    double pixelsPerMm_ = 1;
    double deepest_ = 0;
    bool round_ = true;
};

// Arc length along a closed polygon.
class RunWalker {
public:
    explicit RunWalker(const QPolygonF &closed);
    double length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    // The place at arc length s (taken round the run).
    RunPlace placeAt(double s) const;
    QPointF pointAt(double s) const;

private:
    QPolygonF points_;
    std::vector<double> lengths_; // lengths_[k]: arc length at point k; the last entry is the whole
};

} // namespace tamblor
