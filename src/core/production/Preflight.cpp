/*
 * Finds where a seal breaks a stamp maker's limits by drawing its production sheet as pixel grids
 * at the preflight resolution and measuring them. Checker::run works in one pass: letter heights
 * come straight from the vector shapes, then the ink grid is checked for thin lines, the paper
 * inside the edge for narrow gaps, and the ink nearest the edge for its clearance. Thin parts are
 * grouped into 8-connected spots, and each spot's deepest pixel in a squared distance field gives
 * its width and place. Breaches merge so that each element keeps one per kind, its worst, named
 * through a shape index drawn only when first needed.
 */
#include "core/production/Preflight.h"

#include "core/document/ProtectiveElement.h"
#include "core/production/CairoDrawing.h"
#include "core/production/DistanceField.h"

#include <QCoreApplication>
#include <QSize>
#include <algorithm>
#include <cairo.h>
#include <cmath>

namespace tamblor {

namespace {

// A spot a disc cannot reach that is smaller than this many squared disc
// radii is the tip of a corner, not a thin part.
constexpr double kCornerTipArea = 3.0;

// The widest margin drawn around the seal for the check.
constexpr double kCheckedMarginMm = 5.0;

// Looks text up in the Preflight context, the one the QT_TRANSLATE_NOOP marks below put their
// strings in, so each marked string finds its translation.
QString translated(const char *text)
{
    return QCoreApplication::translate("Preflight", text);
}

// The sheet drawn at the preflight resolution, ink as the set.
struct InkRaster {
    PixelGrid ink;
    PixelGrid inside; // within the edge
    double pixelsPerMm = 0;
};

// Draws the sheet on an 8-bit alpha surface and sets a pixel on when its coverage is at least 128
// of 255, that is half or more painted. With area, only that path is drawn, on an otherwise blank
// sheet of the same size; without it, the ink is drawn with the cut contour removed so the contour
// is not taken for ink. At 94.49 pixels a mm, a 50 mm sheet is 4724 pixels wide.
PixelGrid drawGrid(const ProductionSheet &sheet, double pixelsPerMm, const QPainterPath *area)
{
    PixelGrid grid;
    grid.width = std::max(1, static_cast<int>(std::lround(sheet.widthMm * pixelsPerMm)));
    grid.height = std::max(1, static_cast<int>(std::lround(sheet.heightMm * pixelsPerMm)));
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, grid.width);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(stride) * static_cast<std::size_t>(grid.height));
    cairo_surface_t *surface =
        cairo_image_surface_create_for_data(bytes.data(), CAIRO_FORMAT_A8, grid.width, grid.height, stride);
    cairo_t *cr = cairo_create(surface);
    cairo_scale(cr, pixelsPerMm, pixelsPerMm);
    if (area) {
        ProductionSheet only;
        only.widthMm = sheet.widthMm;
        only.heightMm = sheet.heightMm;
        only.segments.push_back({{*area}, {}});
        drawSheet(cr, only, CutMethod::PaintOver, false);
    } else {
        ProductionSheet inkOnly = sheet;
        inkOnly.cutContour = QPainterPath();
        drawSheet(cr, inkOnly, CutMethod::PaintOver, false);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    // Cairo may pad each row, so bytes are read at stride while the grid is packed at width; the
    // zero-filled buffer leaves unpainted pixels off.
    grid.on.resize(static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height));
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
            grid.on[static_cast<std::size_t>(y) * static_cast<std::size_t>(grid.width) + static_cast<std::size_t>(x)] =
                bytes[static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x)] >=
                128;
    return grid;
}

// A connected spot of pixels: its size and its pixel farthest inside.
struct Spot {
    long long area = 0;
    int x = 0, y = 0;
    float depth = -1; // squared distance of (x, y) from the set's outside
};

// Splits the on pixels into 8-connected spots by a depth-first fill on an explicit stack, so a
// large spot needs no deep recursion. Each spot keeps its pixel count and the first pixel found
// with the greatest depth. Diagonal neighbours join, so two strokes touching only at a corner make
// one spot.
std::vector<Spot> spotsOf(const PixelGrid &grid, const std::vector<float> &depth)
{
    std::vector<Spot> spots;
    std::vector<std::uint8_t> seen(grid.on.size());
    std::vector<int> stack;
    const int w = grid.width, h = grid.height;
    for (int start = 0; start < w * h; ++start) {
        if (!grid.on[static_cast<std::size_t>(start)] || seen[static_cast<std::size_t>(start)])
            continue;
        Spot spot;
        stack.assign(1, start);
        // Marked when pushed, not when popped, so no pixel enters the stack twice and area counts
        // each once.
        seen[static_cast<std::size_t>(start)] = 1;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++spot.area;
            if (depth[static_cast<std::size_t>(i)] > spot.depth) {
                spot.depth = depth[static_cast<std::size_t>(i)];
                spot.x = i % w;
                spot.y = i / w;
            }
            const int x = i % w, y = i / w;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    const int j = ny * w + nx;
                    if (grid.on[static_cast<std::size_t>(j)] && !seen[static_cast<std::size_t>(j)]) {
                        seen[static_cast<std::size_t>(j)] = 1;
                        stack.push_back(j);
                    }
                }
        }
        spots.push_back(spot);
    }
    return spots;
}

// One check: the constructor lays out the sheet and its edge, then run is called once, since it
// moves breaches_ out.
class Checker {
public:
    Checker(const VectorForm &form, const ProductionSettings &settings, const PreflightLimits &limits)
        : form_(form), limits_(limits)
    {
        // The ink is checked unmirrored and positive, laid out without the cut setting; the edge
        // is built from the given settings below.
        ProductionSettings plain = settings;
        plain.mirror = false;
        plain.negative = false;
        plain.cutMm.reset();
        // The sheet checked is the seal with its margin, never a page: an edge
        // farther than the ink's limit needs no paper drawn up to it (a wide
        // margin or an A4 page at 2400 dpi would be hundreds of megapixels).
        plain.a4 = false;
        // With margin 10 and edgeMm 0.5 the margin becomes max(5, 1.5) = 5 mm; with edgeMm 6 it
        // becomes 7 mm, so paper is still drawn past the edge limit. A smaller margin is kept.
        plain.marginMm = std::min(plain.marginMm, std::max(kCheckedMarginMm, limits.edgeMm + 1.0));
        sheet_ = layOutSheet(form, plain);
        const double pixelsPerMm = 1.0 / form.mmPerPixel();
        // grownOutline takes working-image pixels, so mm are multiplied by pixels a mm; the
        // unshortened margin is used so the edge lies where the real sheet's does.
        edge_ = settings.cutMm ? sheet_.fromImage.map(grownOutline(form.outline, *settings.cutMm * pixelsPerMm))
                               : sheet_.fromImage.map(grownOutline(form.outline, settings.marginMm * pixelsPerMm));
        toImage_ = sheet_.fromImage.inverted();
        scale_ = kPreflightDpi / 25.4;
    }

    // checkLetters needs no grid and runs first; gridSize_ must be set before the thin checks,
    // since elementAt draws the shape index at that size on its first call. The stop flag is read
    // only between stages, and a stop returns an empty list.
    std::vector<PreflightBreach> run(const std::atomic<bool> *stop)
    {
        const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
        checkLetters();
        const PixelGrid ink = drawGrid(sheet_, scale_, nullptr);
        if (stopped())
            return {};
        gridSize_ = {ink.width, ink.height};
        checkThin(ink, PreflightBreach::Kind::Line, limits_.lineMm);
        if (stopped())
            return {};
        // Paper is the pixels inside the edge with no ink, so a gap may be between strokes or
        // between ink and edge; paper outside the edge is not checked.
        PixelGrid paper = ink;
        const PixelGrid inside = drawGrid(sheet_, scale_, &edge_);
        for (std::size_t i = 0; i < paper.on.size(); ++i)
            paper.on[i] = inside.on[i] && !ink.on[i] ? 1 : 0;
        checkThin(paper, PreflightBreach::Kind::Gap, limits_.gapMm);
        if (stopped())
            return {};
        checkEdge(ink, inside);
        return std::move(breaches_);
    }

private:
    // Sheet pixel to working-image pixel.
    QPointF imagePoint(double x, double y) const
    {
        // The pixel's centre (the +0.5) goes to sheet mm, then back to image pixels through the
        // inverse layout.
        return toImage_.map(QPointF((x + 0.5) / scale_, (y + 0.5) / scale_));
    }

    // With imageSize 1000 and 0.05 mm a pixel, pixel (600, 400) gives (5, 5) mm.
    QPointF fromCentre(QPointF image) const
    {
        const double c = form_.imageSize / 2.0, mm = form_.mmPerPixel();
        return {(image.x() - c) * mm, (c - image.y()) * mm};
    }

    // Every shape drawn in its own colour (its index + 1), the last on top:
    // which element each pixel of the sheet shows.
    void drawShapeIndex(int width, int height)
    {
        // Each 32-bit word is one RGB24 pixel, hence stride width * 4; the id is spread over the
        // red, green and blue bytes, and with antialiasing off no pixel blends two ids.
        index_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        indexWidth_ = width;
        cairo_surface_t *surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char *>(index_.data()),
                                                                       CAIRO_FORMAT_RGB24, width, height, width * 4);
        cairo_t *cr = cairo_create(surface);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_scale(cr, scale_, scale_);
        const auto &shapes = form_.shapes();
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            // A band's white inside shows paper; an inverse letter shows itself.
            const bool paper = shapes[i].cut && shapes[i].capHeight == 0;
            const auto id = paper ? 0u : static_cast<std::uint32_t>(i + 1);
            cairo_set_source_rgb(cr, ((id >> 16) & 0xFF) / 255.0, ((id >> 8) & 0xFF) / 255.0, (id & 0xFF) / 255.0);
            QPainterPath area = sheet_.fromImage.map(shapes[i].area);
            area.setFillRule(shapes[i].area.fillRule());
            fillSheetPath(cr, area);
        }
        cairo_destroy(cr);
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
    }

    // The element the sheet pixel (x, y) shows, or the nearest one within reach pixels.
    ShapeElement elementAt(int x, int y, int reach)
    {
        if (index_.empty()) // drawn only for a seal with a breach to name
            drawShapeIndex(gridSize_.width(), gridSize_.height());
        const int height = static_cast<int>(index_.size() / static_cast<std::size_t>(indexWidth_));
        // Searches square rings of growing radius, r = 0 being the pixel itself; the max test
        // skips pixels inside the ring, searched at a smaller r. The first id found wins, each
        // ring scanned from its top row left to right; the top byte, unused by RGB24, is masked
        // off.
        for (int r = 0; r <= reach; ++r) {
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int px = x + dx, py = y + dy;
                    if (std::max(std::abs(dx), std::abs(dy)) != r || px < 0 || py < 0 || px >= indexWidth_ ||
                        py >= height)
                        continue;
                    const std::uint32_t id =
                        index_[static_cast<std::size_t>(py) * static_cast<std::size_t>(indexWidth_) +
                               static_cast<std::size_t>(px)] &
                        0xFFFFFFu;
                    if (id > 0 && id <= form_.shapes().size())
                        return form_.shapes()[id - 1].element;
                }
        }
        return {ShapeElement::Kind::Traced};
    }

    // The key is kind, element kind, row and index, text not compared. A worse later measure
    // replaces the figure and place but keeps the first limit and accepted flag.
    void add(PreflightBreach::Kind kind, const ShapeElement &element, QPointF image, double measured, double limit)
    {
        // One breach of a kind for each element, the worst kept.
        const auto same = [&](const PreflightBreach &b) {
            return b.kind == kind && b.element.kind == element.kind && b.element.row == element.row &&
                   b.element.index == element.index;
        };
        auto it = std::find_if(breaches_.begin(), breaches_.end(), same);
        if (it == breaches_.end()) {
            breaches_.push_back({kind, element, fromCentre(image), measured, limit, element.acceptedBelowMinimum});
        } else if (measured < it->measuredMm) {
            it->measuredMm = measured;
            it->atMm = fromCentre(image);
        }
    }

    void checkLetters()
    {
        for (const VectorShape &shape : form_.shapes()) {
            // capHeight is in image pixels and is zero for non-letters: 25 pixels at 0.05 mm is
            // 1.25 mm, under the 1.5 mm default.
            const double mm = shape.capHeight * form_.mmPerPixel();
            if (shape.capHeight > 0 && mm < limits_.letterMm) {
                ShapeElement row = shape.element;
                row.index = 0; // a row's letters share their size
                // Clearing the text keeps one letter's character off a row-wide breach.
                if (row.kind == ShapeElement::Kind::RingGlyph)
                    row.text.clear();
                add(PreflightBreach::Kind::Letter, row, shape.area.boundingRect().center(), mm, limits_.letterMm);
            }
        }
    }

    void checkThin(const PixelGrid &set, PreflightBreach::Kind kind, double limitMm)
    {
        // r is half the limit in check pixels: 0.1 mm gives 0.1 × 94.49 / 2 ≈ 4.72. spotsOf reads
        // depth_, the whole set's field, so a spot's depth is measured against the full set, not
        // only its thin part.
        const double r = limitMm * scale_ / 2;
        std::vector<float> &depth = depth_;
        squaredDistanceToOutside(set, depth);
        const PixelGrid thin = thinParts(set, r, depth, scratch_);
        for (const Spot &spot : spotsOf(thin, depth)) {
            // For r ≈ 4.72 the floor is 3 × 22.3 ≈ 67 pixels.
            if (static_cast<double>(spot.area) < kCornerTipArea * r * r)
                continue;
            // The root of the squared depth is the half width: depth 9 gives 2 × 3 / 94.49 ≈ 0.063
            // mm.
            const double widthMm = 2 * std::sqrt(double(spot.depth)) / scale_;
            // The reach, 10 pixels for r ≈ 4.72, lets a gap spot, whose pixels are paper with id 0
            // in the index, be named by the ink beside it.
            add(kind, elementAt(spot.x, spot.y, static_cast<int>(std::ceil(2 * r))), imagePoint(spot.x, spot.y),
                widthMm, limitMm);
        }
    }

    void checkEdge(const PixelGrid &ink, const PixelGrid &inside)
    {
        // scratch_ is free after the thin checks and now holds each pixel's squared distance to
        // outside the edge's area.
        std::vector<float> &toEdge = scratch_;
        squaredDistanceToOutside(inside, toEdge);
        float nearest = -1;
        std::size_t at = 0;
        // One edge breach at most, at the ink pixel nearest the edge; ties keep the first in row
        // order, and no ink at all returns below.
        for (std::size_t i = 0; i < ink.on.size(); ++i)
            if (ink.on[i] && (nearest < 0 || toEdge[i] < nearest)) {
                nearest = toEdge[i];
                at = i;
            }
        if (nearest < 0)
            return;
        const double mm = std::sqrt(double(nearest)) / scale_;
        if (mm >= limits_.edgeMm)
            return;
        const auto x = static_cast<int>(at % static_cast<std::size_t>(ink.width));
        const auto y = static_cast<int>(at / static_cast<std::size_t>(ink.width));
        add(PreflightBreach::Kind::Edge, elementAt(x, y, 2), imagePoint(x, y), mm, limits_.edgeMm);
    }

    const VectorForm &form_;
    PreflightLimits limits_;
    ProductionSheet sheet_;
    QPainterPath edge_;
    QTransform toImage_;
    std::vector<std::uint32_t> index_;
    // Distance fields of the sheet, their memory reused from check to check.
    std::vector<float> depth_, scratch_;
    int indexWidth_ = 1;
    QSize gridSize_; // the sheet's pixels at the check's resolution
    double scale_ = 0;
    std::vector<PreflightBreach> breaches_;
};

} // namespace

std::vector<PreflightBreach> preflight(const VectorForm &form, const ProductionSettings &settings,
                                       const PreflightLimits &limits, const std::atomic<bool> *stop)
{
    // A fresh Checker each call, since run moves its breaches out.
    return Checker(form, settings, limits).run(stop);
}

// Picks a wording per kind and fills in row, letter index and text as each needs; Traced and any
// unlisted value name the impression as a whole. A ring glyph with index 0, as checkLetters makes,
// is named by its row alone.
QString describeElement(const ShapeElement &e)
{
    using Kind = ShapeElement::Kind;
    switch (e.kind) {
    case Kind::Frame: return translated(QT_TRANSLATE_NOOP("Preflight", "рамка"));
    case Kind::Band: return translated(QT_TRANSLATE_NOOP("Preflight", "фон инверсной строки %1")).arg(e.row);
    case Kind::Underline: return translated(QT_TRANSLATE_NOOP("Preflight", "подчёркивание строки %1")).arg(e.row);
    case Kind::OutlineRing: return translated(QT_TRANSLATE_NOOP("Preflight", "окантовка"));
    case Kind::RingGlyph:
        return e.index > 0 ? translated(QT_TRANSLATE_NOOP("Preflight", "строка %1, буква %2 «%3»"))
                                 .arg(e.row)
                                 .arg(e.index)
                                 .arg(e.text)
                           : translated(QT_TRANSLATE_NOOP("Preflight", "строка %1")).arg(e.row);
    case Kind::Star: return translated(QT_TRANSLATE_NOOP("Preflight", "звёздочка строки %1")).arg(e.row);
    case Kind::CentreLine:
        return translated(QT_TRANSLATE_NOOP("Preflight", "центральная строка %1 «%2»")).arg(e.row).arg(e.text);
    case Kind::CentrePicture: return translated(QT_TRANSLATE_NOOP("Preflight", "центральный рисунок"));
    case Kind::Protection: {
        // Starts as HairlineRing before protectionKindFromKey is given the element's text.
        ProtectionKind kind = ProtectionKind::HairlineRing;
        protectionKindFromKey(e.text, kind);
        return translated(QT_TRANSLATE_NOOP("Preflight", "элемент защиты %1 (%2)"))
            .arg(e.row)
            .arg(protectionKindName(kind));
    }
    case Kind::Traced: break;
    }
    return translated(QT_TRANSLATE_NOOP("Preflight", "оттиск"));
}

QString describeBreach(const PreflightBreach &b)
{
    const char *what = "";
    switch (b.kind) {
    case PreflightBreach::Kind::Line:
        what = QT_TRANSLATE_NOOP("Preflight", "тонкая линия краски %1 мм (не менее %2 мм)");
        break;
    case PreflightBreach::Kind::Gap:
        what = QT_TRANSLATE_NOOP("Preflight", "узкий просвет %1 мм (не менее %2 мм)");
        break;
    case PreflightBreach::Kind::Letter:
        what = QT_TRANSLATE_NOOP("Preflight", "мелкие буквы %1 мм (не менее %2 мм)");
        break;
    case PreflightBreach::Kind::Edge:
        what = QT_TRANSLATE_NOOP("Preflight", "краска у края %1 мм (не менее %2 мм)");
        break;
    }
    const QString measured = QString::number(b.measuredMm, 'f', 2);
    return translated(what).arg(measured, QString::number(b.limitMm, 'g', 3)) + QStringLiteral(": ") +
           describeElement(b.element) +
           translated(QT_TRANSLATE_NOOP("Preflight", " в точке (%1; %2) мм от центра"))
               .arg(QString::number(b.atMm.x(), 'f', 1), QString::number(b.atMm.y(), 'f', 1)) +
           (b.accepted ? translated(QT_TRANSLATE_NOOP("Preflight", " (принято намеренно)")) : QString());
}

} // namespace tamblor
