/*
 * Joins quadrilaterals into one winding-fill path with every subpath turned the same way, so
 * overlapping ones add up rather than cancel.
 */
#include "core/raster/ShapeSink.h"

namespace tamblor {

QPainterPath quadrilateralsPath(const QPoint *corners, int count)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.reserve(5 * count);
    for (int i = 0; i < count; ++i) {
        const QPoint *q = corners + static_cast<std::ptrdiff_t>(i) * 4;
        // Twice the signed area, by the shoelace formula.
        long long area = 0;
        for (int k = 0; k < 4; ++k) {
            const QPoint a = q[k], b = q[(k + 1) % 4];
            area += static_cast<long long>(a.x()) * b.y() - static_cast<long long>(b.x()) * a.y();
        }
        // A quadrilateral with zero area adds nothing and is skipped.
        if (area == 0)
            continue;
        // One with negative signed area is walked in reverse corner order (3, 2, 1, 0), giving it
        // the same turn as the positive ones.
        const auto corner = [&](int k) { return QPointF(q[area > 0 ? k : 3 - k]); };
        path.moveTo(corner(0));
        for (int k = 1; k < 4; ++k)
            path.lineTo(corner(k));
        path.closeSubpath();
    }
    return path;
}

} // namespace tamblor
