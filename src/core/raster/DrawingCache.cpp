#include "core/raster/DrawingCache.h"

#include "core/raster/Canvas.h"

#include <QHashFunctions>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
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

// A band has tens of thousands of corners: hashed as bytes, in one pass.
std::size_t DrawingKeyHash::operator()(const BandMaskKey &key) const
{
    static_assert(sizeof(QPoint) == 2 * sizeof(int), "corners are hashed as their bytes");
    return qHashBits(key.corners.data(), key.corners.size() * sizeof(QPoint),
                     qHashMulti(0, key.image.width(), key.image.height()));
}

// Asked once a quadrilateral, so kept to a few multiplications.
std::size_t DrawingKeyHash::operator()(const QuadShapeKey &key) const
{
    std::uint64_t h = 0;
    for (const int offset : key.offsets)
        h = (h ^ static_cast<std::uint32_t>(offset)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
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

std::size_t DrawingCache::pathBytes(const QPainterPath &path)
{
    return static_cast<std::size_t>(path.elementCount()) * sizeof(QPainterPath::Element);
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
    outlines_.clear();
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

QuadShapeKey shapeOf(const QPoint *quad)
{
    return {{quad[1].x() - quad[0].x(), quad[1].y() - quad[0].y(), quad[2].x() - quad[0].x(), quad[2].y() - quad[0].y(),
             quad[3].x() - quad[0].x(), quad[3].y() - quad[0].y()}};
}

// A quadrilateral takes its pixels from its shape when it lies well inside the
// image (no edge clips it) and is small: large ones are few, and each would
// need a sheet of its own size.
constexpr int kMaxShapeSide = 64;

bool paintsFromShape(const QPoint *quad, QSize image)
{
    const QRect bounds = paintBounds(quad, 4);
    return bounds.width() <= kMaxShapeSide && bounds.height() <= kMaxShapeSide &&
           QRect(QPoint(0, 0), image).contains(bounds);
}

// The pixels of shapes (at most kMaxShapeSide across with the pen's reach),
// drawn black in one painter pass, each in a cell of its own on one white
// sheet; relative to each shape's first corner.
void drawShapeSheet(const QuadShapeKey *shapes, std::size_t count, std::vector<PixelMask> &masks)
{
    constexpr int kRowWidth = 2048;
    struct Cell {
        QRect rect;
        QPoint origin; // where the first corner lies
    };
    std::vector<Cell> cells;
    std::vector<QPoint> corners;
    int x = 0, y = 0, rowHeight = 0, width = 1;
    for (std::size_t k = 0; k < count; ++k) {
        const auto &o = shapes[k].offsets;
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
    for (const Cell &cell : cells) {
        PixelMask pixels = maskOfInk(sheet, cell.rect);
        for (PixelMask::Span &span : pixels.spans) {
            span.row += cell.rect.top() - cell.origin.y();
            span.x += cell.rect.left() - cell.origin.x();
        }
        masks.push_back(std::move(pixels));
    }
}

// The shapes' pixels, a few hundred shapes a sheet (of at most 2048 x 512 pixels).
std::vector<PixelMask> drawShapes(const std::vector<QuadShapeKey> &shapes)
{
    constexpr std::size_t kShapesPerSheet = 256;
    std::vector<PixelMask> masks;
    masks.reserve(shapes.size());
    for (std::size_t first = 0; first < shapes.size(); first += kShapesPerSheet)
        drawShapeSheet(shapes.data() + first, std::min(kShapesPerSheet, shapes.size() - first), masks);
    return masks;
}

// The pixels of a band, gathered as runs that may overlap into one bit a pixel,
// then read back as the mask's runs (each row's pixels once, left to right).
class RowRuns {
public:
    explicit RowRuns(QSize size)
        : width_(std::max(size.width(), 0)), height_(std::max(size.height(), 0)),
          words_(static_cast<std::size_t>((width_ + 63) / 64)), bits_(words_ * static_cast<std::size_t>(height_))
    {
    }

    void add(int row, int x, int length)
    {
        if (row < 0 || row >= height_)
            return;
        int first = std::max(x, 0);
        const int end = std::min(x + length, width_);
        std::uint64_t *words = bits_.data() + static_cast<std::size_t>(row) * words_;
        while (first < end) {
            const int bit = first & 63;
            const int count = std::min(64 - bit, end - first);
            const std::uint64_t ones = count == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << count) - 1;
            words[first >> 6] |= ones << bit;
            first += count;
        }
    }
    void add(const PixelMask &mask, QPoint at)
    {
        for (const PixelMask::Span &span : mask.spans)
            add(at.y() + span.row, at.x() + span.x, span.length);
    }

    PixelMask merged() const
    {
        PixelMask mask;
        for (int row = 0; row < height_; ++row) {
            for (int x = nextBit(row, 0, true); x < width_;) {
                const int end = nextBit(row, x, false);
                mask.spans.push_back({row, x, end - x});
                x = nextBit(row, end, true);
            }
        }
        return mask;
    }

private:
    // The first pixel from x on that is (set) or is not (!set) in the band; width_ when none.
    int nextBit(int row, int x, bool set) const
    {
        const std::uint64_t *words = bits_.data() + static_cast<std::size_t>(row) * words_;
        for (auto i = static_cast<std::size_t>(x >> 6); i < words_; ++i) {
            std::uint64_t word = set ? words[i] : ~words[i];
            if (i == static_cast<std::size_t>(x >> 6))
                word &= ~std::uint64_t(0) << (x & 63);
            if (word != 0)
                return std::min(static_cast<int>(i * 64) + std::countr_zero(word), width_);
        }
        return width_;
    }

    int width_, height_;
    std::size_t words_;
    std::vector<std::uint64_t> bits_;
};

// The shapes of the quadrilaterals that paint from them in an image of the
// size: those not stored yet drawn and stored, all at once.
void storeNewShapes(const std::vector<QPoint> &corners, QSize size, DrawingCache &cache)
{
    std::vector<QuadShapeKey> missing;
    std::unordered_set<QuadShapeKey, DrawingKeyHash> seen;
    std::optional<QuadShapeKey> previous; // neighbours in a band often share a shape
    for (std::size_t i = 0; i + 4 <= corners.size(); i += 4) {
        const QPoint *quad = corners.data() + i;
        if (!paintsFromShape(quad, size))
            continue;
        const QuadShapeKey shape = shapeOf(quad);
        if (shape == previous)
            continue;
        previous = shape;
        if (cache.storedQuadShape(shape) == nullptr && seen.insert(shape).second)
            missing.push_back(shape);
    }
    std::vector<PixelMask> drawn = drawShapes(missing);
    for (std::size_t k = 0; k < missing.size(); ++k)
        cache.quadShape(missing[k], [&] { return std::move(drawn[k]); });
}

// The band's pixels in an image of the size: a small quadrilateral well inside
// it paints its shape's stored pixels; the others are drawn with the painter on
// the cache's blank sheet, read back, and the sheet made white again.
PixelMask bandPixels(const std::vector<QPoint> &corners, QSize size, DrawingCache &cache)
{
    storeNewShapes(corners, size, cache);
    RowRuns runs(size);
    std::vector<QPoint> painted;           // near the edges, or large
    std::optional<QuadShapeKey> lastShape; // neighbours in a band often share a shape
    const PixelMask *lastPixels = nullptr; // its pixels, valid until the store is next asked
    for (std::size_t i = 0; i + 4 <= corners.size(); i += 4) {
        const QPoint *quad = corners.data() + i;
        if (!paintsFromShape(quad, size)) {
            painted.insert(painted.end(), quad, quad + 4);
            continue;
        }
        const QuadShapeKey shape = shapeOf(quad);
        if (shape != lastShape) {
            // (drawn again here only if the store's budget has already let it go)
            lastPixels = &cache.quadShape(shape, [&] { return drawShapes({shape}).front(); });
            lastShape = shape;
        }
        runs.add(*lastPixels, quad[0]);
    }
    if (!painted.empty()) {
        QImage &sheet = cache.blankSheet(size);
        Canvas canvas(sheet);
        canvas.setPenColour(kBlack);
        canvas.setBrushColour(kBlack);
        canvas.polygons(painted.data(), static_cast<int>(painted.size() / 4), 4);
        const QRect bounds = paintBounds(painted.data(), painted.size());
        const PixelMask drawn = maskOfInk(sheet, bounds);
        runs.add(drawn, bounds.topLeft());
        applyMask(drawn, sheet, bounds.topLeft(), [](QRgb) { return kPaper; });
    }
    return runs.merged();
}

} // namespace

// The pixels quadrilaterals cover do not depend on the colour or on what the
// image held, so they are worked out once (as if drawn black on white) and kept
// as a mask.
void fillQuadsFromCache(Canvas &canvas, std::vector<QPoint> corners, DrawingCache &cache)
{
    QImage &image = canvas.image();
    BandMaskKey key{std::move(corners), image.size()};
    const PixelMask &mask =
        cache.bandMask(std::move(key), [&] { return bandPixels(key.corners, image.size(), cache); });
    const QRgb ink = toQRgb(canvas.penColour());
    applyMask(mask, image, QPoint(0, 0), [ink](QRgb) { return ink; });
}

} // namespace tamblor
