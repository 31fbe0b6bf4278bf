#include "core/raster/DrawingCache.h"

#include "core/raster/Canvas.h"

#include <QHashFunctions>

#include <algorithm>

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

} // namespace

PixelMask maskOfInk(const QImage &image, const QRect &area)
{
    PixelMask mask;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right();) {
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

DrawingCache::DrawingCache(std::size_t maskBudget, std::size_t metricsBudget, std::size_t bandBudget)
    : masks_(maskBudget), metrics_(metricsBudget), bands_(bandBudget)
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

// Where quadrilaterals can paint: their corners' bounds, widened well past what
// the one-pixel pen reaches (a pixel beyond them).
QRect quadsBounds(const std::vector<QPoint> &corners)
{
    if (corners.empty())
        return {};
    int left = corners.front().x(), right = left, top = corners.front().y(), bottom = top;
    for (const QPoint &corner : corners) {
        left = std::min(left, corner.x());
        right = std::max(right, corner.x());
        top = std::min(top, corner.y());
        bottom = std::max(bottom, corner.y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-4, -4, 4, 4);
}

void whitenMask(const PixelMask &mask, QImage &sheet)
{
    applyMask(mask, sheet, QPoint(0, 0), [](QRgb) { return kPaper; });
}

} // namespace

// The pixels quadrilaterals cover do not depend on the colour or on what the
// image held, so they are drawn once black on white and kept as a mask. Only the
// quadrilaterals' bounds are read back, and the sheet is left white again.
void fillQuadsFromCache(Canvas &canvas, std::vector<QPoint> corners, DrawingCache &cache)
{
    QImage &image = canvas.image();
    const int count = static_cast<int>(corners.size() / 4);
    BandMaskKey key{std::move(corners), image.size()};
    const PixelMask &mask = cache.bandMask(key, [&] {
        QImage &sheet = cache.blankSheet(image.size());
        Canvas blank(sheet);
        blank.setPenColour(kBlack);
        blank.setBrushColour(kBlack);
        blank.polygons(key.corners.data(), count, 4);
        const QRect bounds = quadsBounds(key.corners);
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
