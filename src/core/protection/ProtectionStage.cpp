#include "core/protection/ProtectionStage.h"

#include "core/document/SealDesign.h"
#include "core/protection/InsetFamily.h"
#include "core/protection/ProtectionShapes.h"
#include "core/raster/Canvas.h"
#include "core/raster/ShapeSink.h"

#include <QPainter>

namespace tamblor {

namespace {

void handOver(ShapeSink &sink, const ProtectionPiece &piece)
{
    if (piece.capHeight > 0)
        sink.glyph(piece.area, piece.cut, piece.capHeight);
    else if (piece.cut)
        sink.cut(piece.area);
    else
        sink.ink(piece.area);
}

} // namespace

void drawProtection(const SealDesign &design, Canvas &canvas)
{
    if (design.protection.empty())
        return;
    const InsetFamily contour(design);
    QPainter painter(&canvas.image());
    // Without antialiasing, as every other stage draws.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    const QColor ink(toQRgb(design.inkColour));
    ShapeSink *sink = canvas.shapeSink();
    for (std::size_t i = 0; i < design.protection.size(); ++i) {
        const ProtectiveElement &element = design.protection[i];
        if (sink)
            sink->setElement({ShapeElement::Kind::Protection, static_cast<int>(i + 1), 0,
                              protectionKindKey(element.kind), element.acceptedBelowMinimum});
        for (const ProtectionPiece &piece : protectionPieces(contour, element)) {
            if (sink)
                handOver(*sink, piece);
            painter.fillPath(piece.area, piece.cut ? QColor(Qt::white) : ink);
        }
    }
}

} // namespace tamblor
