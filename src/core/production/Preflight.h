#pragma once
// The check a stamp maker makes before accepting a seal: its thinnest ink line,
// narrowest white gap, smallest letter and the ink's distance from the edge,
// measured on the vector form drawn at 2400 dpi (never on the working image).

#include "core/production/ProductionSheet.h"

#include <QPointF>
#include <QString>
#include <atomic>
#include <vector>

namespace tamblor {

struct PreflightLimits {
    double lineMm = 0.1;   // thinnest ink line
    double gapMm = 0.2;    // narrowest white gap
    double letterMm = 1.5; // smallest capital height
    double edgeMm = 0.5;   // ink clear of the edge
};

constexpr int kPreflightDpi = 2400;

struct PreflightBreach {
    enum class Kind { Line, Gap, Letter, Edge };
    Kind kind = Kind::Line;
    ShapeElement element; // what breaks the limit
    QPointF atMm;         // where: mm from the seal's centre, x to the right, y upward
    double measuredMm = 0;
    double limitMm = 0;
    // The element was set thinner than the maker's minimum on purpose: reported, not a breach.
    bool accepted = false;
};

// Checks form as settings lay it out (its margin and cut contour: the edge is
// the cut contour when there is one, else the outline grown by the margin).
// When stop is given and turns true, the check ends early with what it found
// so far (a caller that stops it wants none of it).
std::vector<PreflightBreach> preflight(const VectorForm &form, const ProductionSettings &settings,
                                       const PreflightLimits &limits, const std::atomic<bool> *stop = nullptr);

// One line for a breach, in the interface language.
QString describeBreach(const PreflightBreach &breach);
// What the element is: "row 3, letter 5 «Б»", "frame", "centre picture"...
QString describeElement(const ShapeElement &element);

} // namespace tamblor
