#pragma once
// What drawing works out, kept between renders on one thread: the masks of
// pixels that glyphs and bands paint, and the measurements of glyph texts. A
// render that draws the same thing again (the same text in the same font at the
// same turn and place in its composing area; the same band polygons on an image
// of the same size) takes its mask from here instead of drawing it again.
//
// Masks hold no colour: they are drawn black on white, and the ink (with the
// inverse mode of a glyph) is applied when a mask is combined into the image, so
// one mask serves every ink. Memory is bounded: each store keeps at most its
// budget of bytes, dropping what was used least recently (BoundedStore).
//
// One cache per thread (threadDrawingCache): concurrent renders (a batch, the
// live preview) never share one, so there is no locking on the way to every glyph.

#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tamblor {

// A fixed-budget map that forgets the least recently used entries in bulk: new
// entries go into the current generation; when it would pass half the budget it
// becomes the previous generation and the old previous one is dropped. A hit in
// the previous generation moves the entry back into the current one.
template <typename Key, typename Value, typename Hash> class BoundedStore {
public:
    explicit BoundedStore(std::size_t budget) : budget_(budget) {}

    // The entry for key, or nullptr; valid until the next insert or clear.
    const Value *find(const Key &key)
    {
        if (const auto it = current_.find(key); it != current_.end())
            return &it->second.value;
        const auto old = previous_.find(key);
        if (old == previous_.end())
            return nullptr;
        auto node = previous_.extract(old);
        previousBytes_ -= node.mapped().cost;
        return &insert(std::move(node.key()), std::move(node.mapped().value), node.mapped().cost);
    }

    // The entry for key without counting it as used.
    const Value *peek(const Key &key) const
    {
        for (const auto *generation : {&current_, &previous_}) {
            if (const auto it = generation->find(key); it != generation->end())
                return &it->second.value;
        }
        return nullptr;
    }

    // Stores value under key (which must not be stored yet); cost is its size in bytes.
    const Value &insert(Key key, Value value, std::size_t cost)
    {
        if (currentBytes_ + cost > budget_ / 2) {
            previous_ = std::move(current_);
            previousBytes_ = currentBytes_;
            current_.clear();
            currentBytes_ = 0;
        }
        currentBytes_ += cost;
        return current_.emplace(std::move(key), Entry{std::move(value), cost}).first->second.value;
    }

    void clear()
    {
        current_.clear();
        previous_.clear();
        currentBytes_ = previousBytes_ = 0;
    }

    // Bytes held, as the costs given to insert count them.
    std::size_t bytes() const { return currentBytes_ + previousBytes_; }
    std::size_t size() const { return current_.size() + previous_.size(); }

private:
    struct Entry {
        Value value;
        std::size_t cost;
    };
    std::size_t budget_;
    std::unordered_map<Key, Entry, Hash> current_, previous_;
    std::size_t currentBytes_ = 0, previousBytes_ = 0;
};

// Measurements of a text in a font (the glyph painter's text width and ink bounds).
struct GlyphMetrics {
    int width = 0;
    QRectF inkBounds; // in the unturned cell, top-left origin
};

// A text's font outline in its unturned cell (top-left origin) and the height
// of its font's capital letters, both in pixels: what a shape sink is handed.
struct GlyphOutline {
    QPainterPath cell;
    double capHeight = 0;
};

// Pixels painted by one drawing: runs of pixels, row by row, relative to a
// top-left corner.
struct PixelMask {
    struct Span {
        int row = 0;
        int x = 0;
        int length = 0;
    };
    std::vector<Span> spans;
};

// The pixels of area in image that are not white (the ink of a drawing made
// black on white), relative to area's top-left corner.
PixelMask maskOfInk(const QImage &image, const QRect &area);

// Sets every pixel of mask, placed at topLeft of image (RGB32, the mask inside
// it), to paint(pixel).
template <typename Paint> void applyMask(const PixelMask &mask, QImage &image, QPoint topLeft, Paint &&paint)
{
    for (const PixelMask::Span &span : mask.spans) {
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(topLeft.y() + span.row)) + topLeft.x() + span.x;
        for (int i = 0; i < span.length; ++i)
            out[i] = paint(out[i]);
    }
}

// Everything that decides a glyph mask's pixels: the font (the painter's font key:
// face, pixel size, style, hinting), the text, the escapement, where the cell's
// top-left corner lies in the composing area and that area's size (its clip).
struct GlyphMaskKey {
    QString font;
    QString text;
    int escapement = 0;
    QPoint cell;
    QSize area;
    bool operator==(const GlyphMaskKey &other) const = default;
};

struct GlyphMetricsKey {
    QString font;
    QString text;
    bool operator==(const GlyphMetricsKey &other) const = default;
};

// Everything that decides a band's pixels: its quadrilaterals (filled and
// outlined with a one-pixel pen) and the size of the image they are clipped to.
struct BandMaskKey {
    std::vector<QPoint> corners;
    QSize image;
    bool operator==(const BandMaskKey &other) const = default;
};

// The shape of one quadrilateral: its second, third and fourth corners as
// offsets from its first. Away from the image's edges a quadrilateral's pixels
// are those of its shape moved to its first corner (drawing with whole-pixel
// corners does not depend on where), so a band's thousands of small
// quadrilaterals are drawn from a few hundred shapes.
struct QuadShapeKey {
    std::array<int, 6> offsets{};
    bool operator==(const QuadShapeKey &other) const = default;
};

struct DrawingKeyHash {
    std::size_t operator()(const GlyphMaskKey &key) const;
    std::size_t operator()(const GlyphMetricsKey &key) const;
    std::size_t operator()(const BandMaskKey &key) const;
    std::size_t operator()(const QuadShapeKey &key) const;
};

class DrawingCache {
public:
    // Byte budgets of the stores.
    static constexpr std::size_t kMaskBudget = 16u << 20;
    static constexpr std::size_t kMetricsBudget = 2u << 20;
    static constexpr std::size_t kBandBudget = 8u << 20;
    static constexpr std::size_t kShapeBudget = 1u << 20;
    static constexpr std::size_t kOutlineBudget = 4u << 20;

    explicit DrawingCache(std::size_t maskBudget = kMaskBudget, std::size_t metricsBudget = kMetricsBudget,
                          std::size_t bandBudget = kBandBudget, std::size_t shapeBudget = kShapeBudget);

    // The stored measurements, or those measure() gives, stored.
    template <typename Measure> const GlyphMetrics &metrics(const GlyphMetricsKey &key, Measure &&measure)
    {
        if (const GlyphMetrics *stored = metrics_.find(key))
            return *stored;
        return metrics_.insert(key, measure(), cost(key));
    }
    // The stored mask, or the one draw() gives, stored.
    template <typename Draw> const PixelMask &mask(const GlyphMaskKey &key, Draw &&draw)
    {
        return storedOrDrawn(masks_, key, std::forward<Draw>(draw));
    }
    // The key, tens of thousands of corners, is moved into the store, not copied.
    template <typename Draw> const PixelMask &bandMask(BandMaskKey &&key, Draw &&draw)
    {
        return storedOrDrawn(bands_, std::move(key), std::forward<Draw>(draw));
    }
    // The pixels of a quadrilateral shape, relative to its first corner.
    template <typename Draw> const PixelMask &quadShape(const QuadShapeKey &key, Draw &&draw)
    {
        return storedOrDrawn(shapes_, key, std::forward<Draw>(draw));
    }
    const PixelMask *storedQuadShape(const QuadShapeKey &key) { return shapes_.find(key); }
    // The stored outline of a text in a font, or the one make() gives, stored.
    template <typename Make> const GlyphOutline &outline(const GlyphMetricsKey &key, Make &&make)
    {
        if (const GlyphOutline *stored = outlines_.find(key))
            return *stored;
        GlyphOutline made = make();
        const std::size_t bytes = cost(key) + pathBytes(made.cell);
        return outlines_.insert(key, std::move(made), bytes);
    }

    // A white RGB32 sheet of the size, kept for drawing band masks on; whoever
    // draws on it makes the pixels drawn white again.
    QImage &blankSheet(QSize size);

    void clear();
    std::size_t bytes() const
    {
        return masks_.bytes() + metrics_.bytes() + bands_.bytes() + shapes_.bytes() + outlines_.bytes();
    }
    std::size_t maskCount() const { return masks_.size(); }

private:
    template <typename Store, typename Key, typename Draw>
    static const PixelMask &storedOrDrawn(Store &store, Key &&key, Draw &&draw)
    {
        if (const PixelMask *stored = store.find(key))
            return *stored;
        PixelMask drawn = draw();
        const std::size_t bytes = cost(key) + spanBytes(drawn);
        return store.insert(std::forward<Key>(key), std::move(drawn), bytes);
    }

    QImage blankSheet_;

    static std::size_t cost(const GlyphMetricsKey &key);
    static std::size_t cost(const GlyphMaskKey &key);
    static std::size_t cost(const BandMaskKey &key);
    static std::size_t cost(const QuadShapeKey &key);
    static std::size_t spanBytes(const PixelMask &mask);
    static std::size_t pathBytes(const QPainterPath &path);

    BoundedStore<GlyphMaskKey, PixelMask, DrawingKeyHash> masks_;
    BoundedStore<GlyphMetricsKey, GlyphMetrics, DrawingKeyHash> metrics_;
    BoundedStore<BandMaskKey, PixelMask, DrawingKeyHash> bands_;
    BoundedStore<QuadShapeKey, PixelMask, DrawingKeyHash> shapes_;
    BoundedStore<GlyphMetricsKey, GlyphOutline, DrawingKeyHash> outlines_{kOutlineBudget};
};

// The calling thread's cache.
DrawingCache &threadDrawingCache();

class Canvas;

// Whether quadrilaterals drawn on canvas now cover their pixels in one colour
// whatever the image held (copy mode, a one-pixel pen in the brush's colour), so
// that fillQuadsFromCache gives what Canvas::polygons would.
bool quadsCoverInOneColour(const Canvas &canvas);

// Fills corners.size() / 4 quadrilaterals on canvas as Canvas::polygons does,
// their pixels taken from the cache's band masks (drawn black on white once).
// Only when quadsCoverInOneColour(canvas).
void fillQuadsFromCache(Canvas &canvas, std::vector<QPoint> corners, DrawingCache &cache);

} // namespace tamblor
