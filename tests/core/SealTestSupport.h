#pragma once
// Helpers shared by the core tests: a segmented contour from a list of corners,
// and the box of the ink on the working image.

#include "core/document/SealDocument.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

namespace tamblor::testsupport {

// The vertex list from points, every piece drawn; the contour is segmented.
inline void setVertices(SealDocument &doc, const std::vector<QPoint> &points)
{
    doc.design.contourRound = false;
    doc.design.vertexCount = 0;
    for (const QPoint &p : points) {
        ++doc.design.vertexCount;
        doc.design.vertexX(doc.design.vertexCount) = p.x();
        doc.design.vertexY(doc.design.vertexCount) = p.y();
        doc.design.vertexFlags(doc.design.vertexCount) = 0;
    }
}

// Bounding box of the pixels that are not white, in bitmap coordinates (empty
// when there are none).
inline QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

} // namespace tamblor::testsupport
