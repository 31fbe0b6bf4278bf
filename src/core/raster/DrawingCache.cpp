#include "core/raster/DrawingCache.h"

#include "core/raster/Canvas.h"

#include <QHashFunctions>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_set>

namespace tamblor {

namespace {

// Bookkeeping of one entry besides its strings: the hash node and the key's numbers.
constexpr std::size_t kEntryOverhead = 96;

constexpr QRgb kPaper = 0xFFFFFFFFu;
constexpr QRgb kOpaque = 0xFF000000u;

std::size_t stringBytes(const QString &text)
{
    return static_cast<std::size_t>(text.size()) * sizeof(QChar);
}

// Whether the four pixels from pixels on are all paper (whatever their alpha bytes).
bool fourArePaper(const QRgb *pixels)
{
    std::uint64_t first = 0, second = 0;
    std::memcpy(&first, pixels, sizeof first);
    std::memcpy(&second, pixels + 2, sizeof second);
    constexpr std::uint64_t kOpaquePair = (std::uint64_t(kOpaque) << 32) | kOpaque;
    return ((first & second) | kOpaquePair) == ~std::uint64_t(0);
}

} // namespace

PixelMask maskOfInk(const QImage &image, const QRect &area)
{
    PixelMask mask;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right();) {
            if (x + 4 <= r.right() + 1 && fourArePaper(line + x)) {
                x += 4;
                continue;
            }
            if ((line[x] | kOpaque) == kPaper) {
                ++x;
                continue;
            }
            const int start = x;
            while (x <= r.right() && (line[x] | kOpaque) != kPaper)
                ++x;
            mask.spans.push_back({y - area.top(), start - area.left(), x - start});
        }
    }
    return mask;
}

std::size_t DrawingKeyHash::operator()(const GlyphMaskKey &key) const
{
    return qHashMulti(0, key.font, key.text, key.escapement, key.cell.x(), key.cell.y(), key.area.width(),
                      key.area.height());
}

std::size_t DrawingKeyHash::operator()(const GlyphMetricsKey &key) const
{
    return qHashMulti(0, key.font, key.text);
}

std::size_t DrawingKeyHash::operator()(const BandMaskKey &key) const
{
    std::size_t seed = qHashMulti(0, key.image.width(), key.image.height());
    for (const QPoint &corner : key.corners)
        seed = qHashMulti(seed, corner.x(), corner.y());
    return seed;
}

std::size_t DrawingKeyHash::operator()(const QuadShapeKey &key) const
{
    const auto &o = key.offsets;
    return qHashMulti(0, o[0], o[1], o[2], o[3], o[4], o[5]);
}

DrawingCache::DrawingCache(std::size_t maskBudget, std::size_t metricsBudget, std::size_t bandBudget,
                           std::size_t shapeBudget)
    : masks_(maskBudget), metrics_(metricsBudget), bands_(bandBudget), shapes_(shapeBudget)
{
}

std::size_t DrawingCache::cost(const GlyphMetricsKey &key)
{
    return kEntryOverhead + sizeof(GlyphMetrics) + stringBytes(key.font) + stringBytes(key.text);
}

std::size_t DrawingCache::cost(const GlyphMaskKey &key)
{
    return kEntryOverhead + sizeof(PixelMask) + stringBytes(key.font) + stringBytes(key.text);
}

std::size_t DrawingCache::cost(const BandMaskKey &key)
{
    return kEntryOverhead + sizeof(PixelMask) + key.corners.size() * sizeof(QPoint);
}

std::size_t DrawingCache::cost(const QuadShapeKey &)
{
    return kEntryOverhead + sizeof(PixelMask);
}

std::size_t DrawingCache::spanBytes(const PixelMask &mask)
{
    return mask.spans.size() * sizeof(PixelMask::Span);
}

QImage &DrawingCache::blankSheet(QSize size)
{
    if (blankSheet_.size() != size) {
        blankSheet_ = QImage(size, QImage::Format_RGB32);
        blankSheet_.fill(Qt::white);
    }
    return blankSheet_;
}

void DrawingCache::clear()
{
    masks_.clear();
    metrics_.clear();
    bands_.clear();
    shapes_.clear();
}

DrawingCache &threadDrawingCache()
{
    thread_local DrawingCache cache;
    return cache;
}

bool quadsCoverInOneColour(const Canvas &canvas)
{
    return canvas.penMode() == Canvas::PenMode::Copy && canvas.penWidth() == 1 &&
           canvas.penColour() == canvas.brushColour();
}

namespace {

// How far past its corners a quadrilateral drawn with the one-pixel pen can
// paint, with room to spare (it reaches a pixel beyond them).
constexpr int kPenReach = 4;

// Where the quadrilaterals given by count corners can paint: the corners'
// bounds widened by kPenReach.
QRect paintBounds(const QPoint *corners, std::size_t count)
{
    if (count == 0)
        return {};
    int left = corners[0].x(), right = left, top = corners[0].y(), bottom = top;
    for (std::size_t i = 1; i < count; ++i) {
        left = std::min(left, corners[i].x());
        right = std::max(right, corners[i].x());
        top = std::min(top, corners[i].y());
        bottom = std::max(bottom, corners[i].y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-kPenReach, -kPenReach, kPenReach, kPenReach);
}

void whitenMask(const PixelMask &mask, QImage &sheet)
{
    applyMask(mask, sheet, QPoint(0, 0), [](QRgb) { return kPaper; });
}

QuadShapeKey shapeOf(const QPoint *quad)
{
    return {{quad[1].x() - quad[0].x(), quad[1].y() - quad[0].y(), quad[2].x() - quad[0].x(), quad[2].y() - quad[0].y(),
             quad[3].x() - quad[0].x(), quad[3].y() - quad[0].y()}};
}

// The pixels of the shapes, drawn black in one painter pass, each in a cell of
// its own on one white sheet with room around it; relative to each shape's
// first corner.
std::vector<PixelMask> drawShapes(const std::vector<QuadShapeKey> &shapes)
{
    constexpr int kRowWidth = 2048;
    struct Cell {
        QRect rect;
        QPoint origin; // where the first corner lies
    };
    std::vector<Cell> cells;
    std::vector<QPoint> corners;
    int x = 0, y = 0, rowHeight = 0, width = 1;
    for (const QuadShapeKey &shape : shapes) {
        const auto &o = shape.offsets;
        const QPoint others[3] = {{o[0], o[1]}, {o[2], o[3]}, {o[4], o[5]}};
        const QPoint low(std::min({0, o[0], o[2], o[4]}), std::min({0, o[1], o[3], o[5]}));
        const QPoint high(std::max({0, o[0], o[2], o[4]}), std::max({0, o[1], o[3], o[5]}));
        const QSize size(high.x() - low.x() + 1 + 2 * kPenReach, high.y() - low.y() + 1 + 2 * kPenReach);
        if (x > 0 && x + size.width() > kRowWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        const Cell cell{QRect(QPoint(x, y), size), QPoint(x, y) + QPoint(kPenReach, kPenReach) - low};
        cells.push_back(cell);
        corners.push_back(cell.origin);
        for (const QPoint &offset : others)
            corners.push_back(cell.origin + offset);
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
        width = std::max(width, x);
    }
    QImage sheet(width, std::max(y + rowHeight, 1), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    Canvas canvas(sheet);
    canvas.setPenColour(kBlack);
    canvas.setBrushColour(kBlack);
    canvas.polygons(corners.data(), static_cast<int>(cells.size()), 4);
    std::vector<PixelMask> masks;
    for (const Cell &cell : cells) {
        PixelMask pixels = maskOfInk(sheet, cell.rect);
        for (PixelMask::Span &span : pixels.spans) {
            span.row += cell.rect.top() - cell.origin.y();
            span.x += cell.rect.left() - cell.origin.x();
        }
        masks.push_back(std::move(pixels));
    }
    return masks;
}

// Draws the quadrilaterals black on sheet: those well inside it from their
// shapes' stored pixels (the shapes not yet stored drawn first, all at once),
// those near its edges (where the edge clips them) with the painter.
void drawQuadsByShape(QImage &sheet, const std::vector<QPoint> &corners, DrawingCache &cache)
{
    const auto inside = [&sheet](const QPoint *quad) { return sheet.rect().contains(paintBounds(quad, 4)); };
    std::vector<QuadShapeKey> missing;
    std::unordered_set<QuadShapeKey, DrawingKeyHash> seen;
    for (std::size_t i = 0; i + 4 <= corners.size(); i += 4) {
        const QPoint *quad = corners.data() + i;
        if (!inside(quad))
            continue;
        const QuadShapeKey shape = shapeOf(quad);
        if (cache.storedQuadShape(shape) == nullptr && seen.insert(shape).second)
            missing.push_back(shape);
    }
    std::vector<PixelMask> drawn = drawShapes(missing);
    for (std::size_t k = 0; k < missing.size(); ++k)
        cache.quadShape(missing[k], [&] { return std::move(drawn[k]); });

    std::vector<QPoint> nearEdge;
    for (std::size_t i = 0; i + 4 <= corners.size(); i += 4) {
        const QPoint *quad = corners.data() + i;
        if (!inside(quad)) {
            nearEdge.insert(nearEdge.end(), quad, quad + 4);
            continue;
        }
        const QuadShapeKey shape = shapeOf(quad);
        // (drawn again here only if the store's budget has already let it go)
        const PixelMask &pixels = cache.quadShape(shape, [&] { return drawShapes({shape}).front(); });
        applyMask(pixels, sheet, quad[0], [](QRgb) { return kOpaque; });
    }
    Canvas canvas(sheet);
    canvas.setPenColour(kBlack);
    canvas.setBrushColour(kBlack);
    canvas.polygons(nearEdge.data(), static_cast<int>(nearEdge.size() / 4), 4);
}

} // namespace

// The pixels quadrilaterals cover do not depend on the colour or on what the
// image held, so they are drawn once black on white and kept as a mask. Only the
// quadrilaterals' bounds are read back, and the sheet is left white again.
void fillQuadsFromCache(Canvas &canvas, std::vector<QPoint> corners, DrawingCache &cache)
{
    QImage &image = canvas.image();
    BandMaskKey key{std::move(corners), image.size()};
    const PixelMask &mask = cache.bandMask(key, [&] {
        QImage &sheet = cache.blankSheet(image.size());
        drawQuadsByShape(sheet, key.corners, cache);
        const QRect bounds = paintBounds(key.corners.data(), key.corners.size());
        PixelMask drawn = maskOfInk(sheet, bounds);
        for (PixelMask::Span &span : drawn.spans) { // from the bounds' corner to the sheet's
            span.row += bounds.top();
            span.x += bounds.left();
        }
        whitenMask(drawn, sheet);
        return drawn;
    });
    const QRgb ink = toQRgb(canvas.penColour());
    applyMask(mask, image, QPoint(0, 0), [ink](QRgb) { return ink; });
}

} // namespace tamblor
