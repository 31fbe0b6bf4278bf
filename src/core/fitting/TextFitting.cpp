#include "core/fitting/TextFitting.h"

#include "core/document/BuildFigures.h"
#include "core/editor/EditorPages.h"
#include "core/document/SealDocument.h"
#include "core/frame/Frame.h"
#include "core/progress/Progress.h"
#include "core/raster/Canvas.h"
#include "core/raster/DrawingCache.h"
#include "core/render/RenderSeal.h"
#include "core/session/CreateSeal.h"
#include "core/text/CentreLines.h"
#include "core/text/GlyphPainter.h"
#include "core/text/RingText.h"
#include "core/util/Error.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace tamblor {

namespace {

constexpr int kSheetSize = kDefaultImageSize; // "Create" draws on a 768 x 768 sheet

QImage whiteSheet()
{
    QImage sheet(kSheetSize, kSheetSize, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    return sheet;
}

bool isInk(QRgb pixel)
{
    return (pixel & 0xFFFFFFu) != 0xFFFFFFu;
}

// The ink of one glyph or centre line: its outer pixels (the ones a neighbour's
// ink comes nearest) and their bounds.
struct Ink {
    QRect bounds;
    std::vector<QPoint> edge;
    bool empty() const { return edge.empty(); }
};

// The ink whose pixels all lie within bounds, inkAt(x, y) telling them there:
// its pixels with a blank 4-neighbour, row by row from the left.
template <typename InkAt> Ink edgeOf(const QRect &bounds, InkAt &&inkAt)
{
    const auto inked = [&](int x, int y) { return bounds.contains(x, y) && inkAt(x, y); };
    Ink ink;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            if (!inkAt(x, y))
                continue;
            if (!inked(x - 1, y) || !inked(x + 1, y) || !inked(x, y - 1) || !inked(x, y + 1)) {
                ink.edge.emplace_back(x, y);
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The ink of a glyph's mask placed with its corner at topLeft.
Ink inkOfMask(const PixelMask &mask, QPoint topLeft)
{
    QRect bounds;
    for (const PixelMask::Span &span : mask.spans)
        bounds |= QRect(span.x, span.row, span.length, 1);
    if (bounds.isEmpty())
        return {};
    const int width = bounds.width();
    std::vector<unsigned char> inked(static_cast<std::size_t>(width) * static_cast<std::size_t>(bounds.height()), 0);
    const auto at = [&](int x, int y) {
        return static_cast<std::size_t>(y - bounds.top()) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x - bounds.left());
    };
    for (const PixelMask::Span &span : mask.spans)
        std::fill_n(inked.begin() + static_cast<std::ptrdiff_t>(at(span.x, span.row)), span.length, 1);
    Ink ink = edgeOf(bounds, [&](int x, int y) { return inked[at(x, y)] != 0; });
    for (QPoint &p : ink.edge)
        p += topLeft;
    ink.bounds.translate(topLeft);
    return ink;
}

// Takes the ink drawn inside area of the scratch sheet and whitens the area again.
// The ink's bounds are found first, so that the edge test and the whitening only
// visit the few pixels a glyph covers rather than the whole square it may reach.
Ink takeInk(QImage &scratch, QRect area)
{
    area = area.intersected(scratch.rect());
    Ink ink;
    if (area.isEmpty())
        return ink;
    auto *const base = reinterpret_cast<QRgb *>(scratch.bits());
    const qsizetype stride = scratch.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const auto row = [&](int y) { return base + stride * y; };
    int left = area.right() + 1, right = area.left() - 1, top = area.bottom() + 1, bottom = area.top() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *line = row(y);
        QRgb notWhite = 0; // most lines of the square are blank: one pass tells
        for (int x = area.left(); x <= area.right(); ++x)
            notWhite |= ~line[x];
        if ((notWhite & 0xFFFFFFu) == 0)
            continue;
        top = std::min(top, y);
        bottom = y;
        int first = area.left(), last = area.right();
        while (!isInk(line[first]))
            ++first;
        while (!isInk(line[last]))
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (left > right)
        return ink;
    // All ink of the area lies in the bounds: a neighbour outside them is white.
    ink = edgeOf(QRect(QPoint(left, top), QPoint(right, bottom)), [&](int x, int y) { return isInk(row(y)[x]); });
    for (int y = top; y <= bottom; ++y)
        std::fill(row(y) + left, row(y) + right + 1, 0xFFFFFFFFu);
    return ink;
}

// The square a glyph drawn at (x, y) can touch, for the painter's selected font.
QRect glyphSquare(const GlyphPainter &painter, const QString &text, int x, int y)
{
    const int f = std::max(painter.textWidth(text), painter.textHeight(text)) + 4;
    return QRect(x - f, y - f, 2 * f + 1, 2 * f + 1);
}

// Whether two inks come closer than `reach` pixels, centre to centre.
bool closer(const Ink &a, const Ink &b, double reach)
{
    const int r = static_cast<int>(std::ceil(reach));
    if (!a.bounds.adjusted(-r, -r, r, r).intersects(b.bounds))
        return false;
    const double limit = reach * reach;
    const QRect near = b.bounds.adjusted(-r, -r, r, r);
    for (const QPoint &p : a.edge) {
        if (!near.contains(p))
            continue;
        for (const QPoint &q : b.edge) {
            const double dx = p.x() - q.x(), dy = p.y() - q.y();
            if (dx * dx + dy * dy < limit)
                return true;
        }
    }
    return false;
}

// Two ink pixels are gapMm apart when the clear space between them, their
// centres' distance less one pixel, is at least the gap in pixels.
double reachOf(const SealDesign &design, double gapMm)
{
    return gapMm * design.imageSize / design.sealSizeMm + 1.0;
}

// A design to measure on: the same layout, drawn in black.
SealDesign measuringCopy(const SealDesign &design)
{
    SealDesign copy = design;
    copy.inkColour = kBlack;
    return copy;
}

// The glyphs of one ring row where the layout lays them, for any size of the row.
// The frame and the rows outside it are laid once; each size lays the row alone
// from the depth they leave. Only the depths and the glyphs' masks are read, so
// the layout draws on a sheet of one pixel: its bands and glyphs cost nothing.
class RingRowProbe {
public:
    RingRowProbe(const SealDesign &design, const SealPictures &pictures, int row)
        : design_(measuringCopy(design)), row_(row), sheet_(kSheetSize, kSheetSize, QImage::Format_RGB32),
          nowhere_(1, 1, QImage::Format_RGB32), scratch_(whiteSheet())
    {
        Canvas canvas(nowhere_);
        canvas.setPenColour(kBlack);
        canvas.setBrushColour(kBlack);
        BuildFigures figures;
        buildFrame(design_, pictures, canvas, design_.imageSize, figures, Progress(), &threadDrawingCache());
        RingTextLayout layout(design_, canvas, figures, quiet_, &threadDrawingCache());
        for (int r = 1; r < row_; ++r)
            layout.layRow(r);
        startDepth_ = figures.ringInset;
    }

    // Whether the row at sizes keeps reach between the ink of every two of its
    // glyphs. Each glyph is compared with the ones laid before it as it comes, and
    // the layout is left at the first two that come closer: a size too large
    // usually shows it within the first few letters.
    bool keepsGap(const std::array<int, 2> &sizes, double reach)
    {
        struct TooClose {};
        std::vector<Ink> inks;
        try {
            layRow(sizes, [&](Ink ink) {
                for (const Ink &earlier : inks)
                    if (closer(earlier, ink, reach))
                        throw TooClose{};
                inks.push_back(std::move(ink));
            });
        } catch (const TooClose &) {
            return false;
        }
        return true;
    }

    // Lays the row at sizes, handing the ink of each glyph to take as it is laid.
    void layRow(const std::array<int, 2> &sizes, const std::function<void(Ink)> &take)
    {
        RingRow &r = design_.lines[static_cast<std::size_t>(row_)];
        r.size = sizes;
        Canvas canvas(nowhere_);
        Canvas scratch(scratch_);
        BuildFigures figures;
        figures.ringInset = startDepth_;
        RingTextLayout layout(design_, canvas, figures, quiet_, &threadDrawingCache());
        layout.setGlyphObserver([&](const LaidGlyph &g) {
            GlyphPainter &painter = layout.painter();
            // The mask the layout then draws the glyph by, from the cache.
            const GlyphPainter::PlacedMask placed = painter.glyphMask(g.text, g.angle, g.x, g.y, g.lower, sheet_);
            Ink ink;
            if (placed.mask) {
                ink = inkOfMask(*placed.mask, placed.topLeft);
            } else {
                painter.drawGlyph(g.text, g.angle, g.x, g.y, g.lower, false, scratch);
                ink = takeInk(scratch_, glyphSquare(painter, g.text, g.x, g.y));
            }
            if (!ink.empty())
                take(std::move(ink));
        });
        layout.layRow(row_);
    }

    const SealDesign &design() const { return design_; }

private:
    const Progress quiet_; // the layout keeps a reference to its progress
    SealDesign design_;
    int row_;
    QImage sheet_;   // the sheet "Create" draws on: its size places the glyphs' masks (never drawn on)
    QImage nowhere_; // where the layout draws (not read)
    QImage scratch_; // where a glyph without a mask is drawn alone to find its ink
    int startDepth_ = 0;
};

// The ink of a sheet, asked whether any lies within a distance of a point.
class InkField {
public:
    explicit InkField(QImage image)
        : image_(std::move(image)), columns_((image_.width() + kBlock - 1) / kBlock),
          blocks_(static_cast<std::size_t>(columns_ * ((image_.height() + kBlock - 1) / kBlock)), Unknown)
    {
    }

    // Whether an ink pixel's centre lies closer than reach to (x, y)'s.
    bool inkCloser(int x, int y, double reach)
    {
        const int r = static_cast<int>(std::ceil(reach));
        if (!inkInSquare(QRect(QPoint(x - r, y - r), QPoint(x + r, y + r))))
            return false;
        const double limit = reach * reach;
        for (int dy = -r; dy <= r; ++dy) {
            const int yy = y + dy;
            if (yy < 0 || yy >= image_.height())
                continue;
            const auto *line = reinterpret_cast<const QRgb *>(image_.constScanLine(yy));
            for (int dx = -r; dx <= r; ++dx) {
                const int xx = x + dx;
                if (xx >= 0 && xx < image_.width() && dx * dx + dy * dy < limit && isInk(line[xx]))
                    return true;
            }
        }
        return false;
    }

private:
    // Blocks of kBlock x kBlock pixels, each told blank or inked when first
    // asked: most points asked about lie far from any ink, and a square of blank
    // blocks answers for them without visiting its pixels.
    static constexpr int kBlock = 8;
    enum BlockInk : unsigned char { Unknown, Blank, Inked };

    bool inkInSquare(const QRect &square)
    {
        const QRect area = square.intersected(image_.rect());
        if (area.isEmpty())
            return false;
        for (int by = area.top() / kBlock; by <= area.bottom() / kBlock; ++by)
            for (int bx = area.left() / kBlock; bx <= area.right() / kBlock; ++bx)
                if (blockInk(bx, by) == Inked)
                    return true;
        return false;
    }

    BlockInk blockInk(int bx, int by)
    {
        BlockInk &known = blocks_[static_cast<std::size_t>(by * columns_ + bx)];
        if (known != Unknown)
            return known;
        const QRect block = QRect(bx * kBlock, by * kBlock, kBlock, kBlock).intersected(image_.rect());
        known = Blank;
        for (int y = block.top(); y <= block.bottom() && known == Blank; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image_.constScanLine(y));
            for (int x = block.left(); x <= block.right(); ++x)
                if (isInk(line[x])) {
                    known = Inked;
                    break;
                }
        }
        return known;
    }

    QImage image_;
    int columns_;
    std::vector<BlockInk> blocks_;
};

// The centre lines where the centre line stage puts them, for any sizes, against
// the distance to every other ink of the seal (the centre picture left out).
class CentreProbe {
public:
    CentreProbe(const SealDesign &design, const SealPictures &pictures)
        : design_(measuringCopy(design)), scratch_(whiteSheet()), others_(otherInk(design_, pictures))
    {
    }

    SealDesign &design() { return design_; }

    // Whether line keeps the gap from the other ink, the sheet's edges and the
    // other centre lines.
    bool keepsGap(int line, double reach)
    {
        std::vector<Ink> inks = lineInks();
        const Ink &own = inks[static_cast<std::size_t>(line)];
        if (own.empty())
            return true;
        for (const QPoint &p : own.edge) {
            const bool nearEdge =
                p.x() < reach || p.y() < reach || kSheetSize - 1 - p.x() < reach || kSheetSize - 1 - p.y() < reach;
            if (nearEdge || others_.inkCloser(p.x(), p.y(), reach))
                return false;
        }
        for (int i = 1; i <= kCentreLineCount; ++i)
            if (i != line && closer(own, inks[static_cast<std::size_t>(i)], reach))
                return false;
        return true;
    }

private:
    static InkField otherInk(const SealDesign &design, const SealPictures &pictures)
    {
        SealDesign rings = design;
        for (CentreLine &line : rings.centreLines)
            line.text.clear();
        rings.settings.centrePicture = false;
        const SealRender render = renderSeal(rings, pictures, whiteSheet(), Progress());
        if (render.failure)
            throw *render.failure;
        return InkField(render.image);
    }

    // The ink of every centre line (index 1..50; empty for a line without text).
    std::vector<Ink> lineInks()
    {
        std::vector<Ink> inks(kCentreLineCount + 1);
        GlyphPainter painter(design_, &threadDrawingCache());
        const CentreBlock block = measureCentreBlock(design_, painter);
        Canvas scratch(scratch_);
        for (int i = 1; i <= kCentreLineCount; ++i) {
            const CentreLine &line = design_.centreLines[static_cast<std::size_t>(i)];
            if (line.text.trimmed().isEmpty())
                continue;
            drawCentreLine(design_, block, i, painter, scratch);
            const QString text = line.text.left(kMaxLayoutText);
            inks[static_cast<std::size_t>(i)] =
                takeInk(scratch_, glyphSquare(painter, text, design_.imageHalf(),
                                              design_.imageHalf() + block.bottom[static_cast<std::size_t>(i)]));
        }
        return inks;
    }

    SealDesign design_;
    QImage scratch_;
    InkField others_;
};

// The largest size in min..max that passes: every size above the one found
// fails. Passing is not monotone in the size (a larger size can keep the gap
// where a smaller one breaks it, as the letters fall differently on the ring),
// so no size is skipped: they are tried from the largest down.
FittedSize largestPassing(int min, int max, const std::function<bool(int)> &passes)
{
    for (int s = max; s >= min; --s)
        if (passes(s))
            return s;
    return std::nullopt;
}

// A row's two sizes for size s of its larger line: the other line keeps its
// share (a lower line set smaller than the upper one stays smaller).
std::array<int, 2> rowSizes(const RingRow &row, int s)
{
    const bool upper = !row.text[0].isEmpty(), lower = !row.text[1].isEmpty();
    const int top = std::max(upper ? row.size[0] : 0, lower ? row.size[1] : 0);
    std::array<int, 2> sizes = row.size;
    for (std::size_t i = 0; i < 2; ++i) {
        if (row.text[i].isEmpty())
            continue;
        sizes[i] = top > 0 ? std::max(1, static_cast<int>(std::lround(double(row.size[i]) * s / top))) : s;
    }
    return sizes;
}

bool rowHasText(const RingRow &row)
{
    return !row.text[0].trimmed().isEmpty() || !row.text[1].trimmed().isEmpty();
}

QString notFitting(const char *text, int number, const FitSettings &settings, int max)
{
    return QCoreApplication::translate("TextFitting", text).arg(number).arg(settings.minSize).arg(max);
}

// The largest size of line that keeps the gap, the other lines as the probe holds them.
FittedSize fitLineIn(CentreProbe &probe, int line, const FitSettings &settings)
{
    CentreLine &c = probe.design().centreLines[static_cast<std::size_t>(line)];
    if (c.text.trimmed().isEmpty())
        return c.size;
    const double reach = reachOf(probe.design(), settings.gapMm);
    const int largest = settings.currentIsLargest ? c.size : settings.maxCentreSize;
    const FittedSize size = largestPassing(std::min(settings.minSize, largest), largest, [&](int s) {
        c.size = s;
        return probe.keepsGap(line, reach);
    });
    if (size)
        c.size = *size;
    return size;
}

// Each line in the space the ones before it left, the other ink of the seal
// measured once. A line fitted later moves the block, so the lines are fitted
// again (a few rounds at most) until all keep the gap.
void fitCentreLines(SealDesign &design, const SealPictures &pictures, const QList<int> &lines,
                    const FitSettings &settings)
{
    constexpr int kRounds = 3;
    CentreProbe probe(design, pictures);
    const double reach = reachOf(design, settings.gapMm);
    for (int round = 0; round < kRounds; ++round) {
        for (int line : lines) {
            const FittedSize size = fitLineIn(probe, line, settings);
            if (!size)
                throw TamblorError(notFitting(
                    QT_TRANSLATE_NOOP("TextFitting",
                                      "Центральная строка %1 не помещается ни при каком размере от %2 до %3"),
                    line, settings, settings.maxCentreSize));
            design.centreLines[static_cast<std::size_t>(line)].size = *size;
        }
        if (std::all_of(lines.begin(), lines.end(), [&](int line) { return probe.keepsGap(line, reach); }))
            return;
    }
}

} // namespace

bool ringRowKeepsGap(const SealDesign &design, const SealPictures &pictures, int row, double gapMm)
{
    RingRowProbe probe(design, pictures, row);
    return probe.keepsGap(design.lines[static_cast<std::size_t>(row)].size, reachOf(design, gapMm));
}

bool centreLineKeepsGap(const SealDesign &design, const SealPictures &pictures, int line, double gapMm)
{
    CentreProbe probe(design, pictures);
    return probe.keepsGap(line, reachOf(design, gapMm));
}

FittedSize fitRingRow(const SealDesign &design, const SealPictures &pictures, int row, const FitSettings &settings)
{
    const RingRow &r = design.lines[static_cast<std::size_t>(row)];
    if (!rowHasText(r))
        return std::max(r.size[0], r.size[1]);
    RingRowProbe probe(design, pictures, row);
    const double reach = reachOf(design, settings.gapMm);
    const int largest = settings.currentIsLargest ? std::max(r.size[0], r.size[1]) : settings.maxSize;
    return largestPassing(std::min(settings.minSize, largest), largest,
                          [&](int s) { return probe.keepsGap(rowSizes(r, s), reach); });
}

FittedSize fitCentreLine(const SealDesign &design, const SealPictures &pictures, int line, const FitSettings &settings)
{
    CentreProbe probe(design, pictures);
    return fitLineIn(probe, line, settings);
}

void fitDesign(SealDesign &design, const SealPictures &pictures, const FitTargets &targets, const FitSettings &settings)
{
    SealDesign fitted = design;
    QList<int> rows = targets.rows;
    std::sort(rows.begin(), rows.end());
    for (int row : rows) {
        const FittedSize size = fitRingRow(fitted, pictures, row, settings);
        if (!size)
            throw TamblorError(
                notFitting(QT_TRANSLATE_NOOP("TextFitting", "Строка %1 не помещается ни при каком размере от %2 до %3"),
                           row, settings, settings.maxSize));
        RingRow &r = fitted.lines[static_cast<std::size_t>(row)];
        if (rowHasText(r))
            r.size = rowSizes(r, *size);
    }
    QList<int> lines = targets.centreLines;
    std::sort(lines.begin(), lines.end());
    fitCentreLines(fitted, pictures, lines, settings);
    design = std::move(fitted);
}

void fitDocument(SealDocument &doc, const FitTargets &targets, const FitSettings &settings)
{
    SealDocument built = doc;
    makeFirstContour(built);
    fitDesign(built.design, built.pictures, targets, settings);
    for (std::size_t i = 1; i <= kRowCount; ++i)
        doc.design.lines[i].size = built.design.lines[i].size;
    for (std::size_t i = 1; i <= kCentreLineCount; ++i)
        doc.design.centreLines[i].size = built.design.centreLines[i].size;
    // The pages show the sizes found (they are the rows' live copy).
    loadLinesPage(doc);
    loadCentrePage(doc);
}

FitTargets allTextTargets(const SealDesign &design)
{
    FitTargets targets;
    for (int i = 1; i <= kRowCount; ++i)
        if (rowHasText(design.lines[static_cast<std::size_t>(i)]))
            targets.rows << i;
    for (int i = 1; i <= kCentreLineCount; ++i)
        if (!design.centreLines[static_cast<std::size_t>(i)].text.trimmed().isEmpty())
            targets.centreLines << i;
    return targets;
}

} // namespace tamblor
