#include "core/protection/ProtectionStage.h"

#include "core/document/SealDesign.h"
#include "core/protection/InsetFamily.h"
#include "core/protection/ProtectionShapes.h"
#include "core/raster/Canvas.h"
#include "core/raster/DrawingCache.h"
#include "core/raster/ShapeSink.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>

namespace tamblor {

namespace {

// The pixels an element paints in ink and those it paints white (letters cut
// out of an ink band), relative to the image's corner.
struct ElementMasks {
    PixelMask ink;
    PixelMask white;
};

struct KeyHash {
    std::size_t operator()(const QByteArray &key) const { return qHash(key); }
};

// Each thread keeps the masks of the elements it drew last (as the drawing
// cache keeps glyphs and bands), keyed by everything that decides their pixels.
using ElementStore = BoundedStore<QByteArray, ElementMasks, KeyHash>;
constexpr std::size_t kElementBudget = 16u << 20;

ElementStore &threadElementStore()
{
    static thread_local ElementStore store(kElementBudget);
    return store;
}

std::size_t spanBytes(const PixelMask &mask)
{
    return mask.spans.size() * sizeof(PixelMask::Span);
}

constexpr QRgb kInkMark = 0xff000000;
constexpr QRgb kWhiteMark = 0xffff0000;
constexpr QRgb kPaperMark = 0xffffffff;

void handOver(ShapeSink &sink, const ProtectionPiece &piece)
{
    if (piece.capHeight > 0)
        sink.glyph(piece.area, piece.cut, piece.capHeight);
    else if (piece.cut)
        sink.cut(piece.area);
    else
        sink.ink(piece.area);
}

// Fills the pieces without antialiasing (as every other stage draws), in order:
// a pixel ends in the colour of the last piece over it.
void fillPieces(QPainter &painter, const std::vector<ProtectionPiece> &pieces, QColor ink, QColor white)
{
    for (const ProtectionPiece &piece : pieces)
        painter.fillPath(piece.area, piece.cut ? white : ink);
}

// Everything that decides an element's pixels: the contour's geometry, the
// image's size and every parameter of the element.
QByteArray elementKey(const SealDesign &design, QSize image, const ProtectiveElement &e)
{
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << image << design.imageSize << design.sealSizeMm << design.contourRound << design.radiusXPx << design.radiusYPx
        << design.vertexCount;
    for (int k = 1; k <= design.vertexCount; ++k)
        out << design.vertexX(k) << design.vertexY(k);
    out << int(e.kind) << e.insetMm << e.widthMm << e.text << e.letterMm << e.gapMm << e.negative << e.petals
        << e.curves << e.amplitude << e.phaseDeg << e.concentric << e.linesPerCm << e.angleDeg << e.centreArea
        << e.lineMm;
    return key;
}

// The pixels of the element's pieces, drawn on the cache's white sheet in two
// marks (ink and white) and read back as masks; the sheet is left white again.
ElementMasks drawElementMasks(const InsetFamily &contour, const ProtectiveElement &element, QSize size,
                              DrawingCache &cache)
{
    QImage &sheet = cache.blankSheet(size);
    {
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        fillPieces(painter, protectionPieces(contour, element), QColor::fromRgb(kInkMark), QColor::fromRgb(kWhiteMark));
    }
    ElementMasks masks;
    for (int y = 0; y < sheet.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(sheet.scanLine(y));
        for (int x = 0; x < sheet.width();) {
            const QRgb mark = line[x];
            if (mark == kPaperMark) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < sheet.width() && line[x] == mark)
                line[x++] = kPaperMark;
            (mark == kInkMark ? masks.ink : masks.white).spans.push_back({y, start, x - start});
        }
    }
    return masks;
}

} // namespace

void drawProtection(const SealDesign &design, Canvas &canvas)
{
    if (design.protection.empty())
        return;
    const InsetFamily contour(design);
    const QRgb ink = toQRgb(design.inkColour) | kInkMark;
    ShapeSink *sink = canvas.shapeSink();
    if (!sink) {
        // The working image alone: each element's pixels come from the element
        // store, so a repeated "Create" lays them without shaping them again.
        QImage &image = canvas.image();
        ElementStore &store = threadElementStore();
        for (const ProtectiveElement &element : design.protection) {
            QByteArray key = elementKey(design, image.size(), element);
            const ElementMasks *masks = store.find(key);
            if (!masks) {
                ElementMasks drawn = drawElementMasks(contour, element, image.size(), threadDrawingCache());
                const std::size_t bytes = std::size_t(key.size()) + spanBytes(drawn.ink) + spanBytes(drawn.white);
                masks = &store.insert(std::move(key), std::move(drawn), bytes);
            }
            applyMask(masks->ink, image, QPoint(0, 0), [ink](QRgb) { return ink; });
            applyMask(masks->white, image, QPoint(0, 0), [](QRgb) { return kPaperMark; });
        }
        return;
    }
    QPainter painter(&canvas.image());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < design.protection.size(); ++i) {
        const ProtectiveElement &element = design.protection[i];
        sink->setElement({ShapeElement::Kind::Protection, static_cast<int>(i + 1), 0, protectionKindKey(element.kind),
                          element.acceptedBelowMinimum});
        const std::vector<ProtectionPiece> pieces = protectionPieces(contour, element);
        for (const ProtectionPiece &piece : pieces)
            handOver(*sink, piece);
        fillPieces(painter, pieces, QColor(ink), QColor(Qt::white));
    }
}

} // namespace tamblor
