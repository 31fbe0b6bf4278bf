/*
 * Lays the texts of rows 1..kRowCount onto the seal image, row by row from the outside inward,
 * each row deepening figures.ringInset. For each row, layRow picks a round, split-by-sides or
 * segmented inset path, measures both lines, then has layLines run the upper line forward and the
 * lower line backward. layPass turns each glyph's centre from pixels along the text into a sample
 * index, and pathIndex shifts and wraps that index. All of this shares working state in members
 * such as row_, path_, textSpan_ and textPos_, so the steps must run in this order for one row
 * before the next row starts.
 */
#include "core/text/RingText.h"

#include "core/progress/Progress.h"
#include "core/document/BuildFigures.h"
#include "core/document/DesignMeasures.h"
#include "core/document/SealDesign.h"
#include "core/raster/Canvas.h"
#include "core/raster/ShapeSink.h"
#include "core/text/SplitRowPlan.h"
#include "core/util/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tamblor {

namespace {

QString layoutText(const QString &text)
{
    // Every count and measurement goes through this cut, so the progress total from layAllRows
    // matches the characters layPass actually counts.
    return text.left(kMaxLayoutText);
}

} // namespace

RingTextLayout::RingTextLayout(const SealDesign &design, Canvas &canvas, BuildFigures &figures,
                               const Progress &progress, DrawingCache *cache)
    : design_(design), figures_(figures), canvas_(canvas), progress_(progress), cache_(cache), painter_(design, cache)
{
}

const RingRow &RingTextLayout::row() const
{
    // design_.lines is indexed by the row number itself (1..kRowCount), not by row - 1.
    return design_.lines[static_cast<std::size_t>(row_)];
}

FontStyle RingTextLayout::lineStyle(int line) const
{
    const auto i = static_cast<std::size_t>(line - 1);
    return {row().bold[i], row().italic[i]};
}

QString RingTextLayout::lineText(int line) const
{
    return layoutText(row().text[static_cast<std::size_t>(line - 1)]);
}

QString RingTextLayout::selectGlyph(QChar c, int line)
{
    const auto i = static_cast<std::size_t>(line - 1);
    if (c == QLatin1Char('*'))
        return painter_.selectStar(row().size[i], row().star, lineStyle(line));
    painter_.selectFont(row().size[i], row().font[i], lineStyle(line));
    return QString(c);
}

int RingTextLayout::measureLine(const QString &text, int line)
{
    // The font is reselected for every character, so a "*" costs the star's width; e.g. widths 10,
    // 12 and 8 with a gap of 2 give 36. It leaves the last glyph's font selected in the painter.
    int width = 0;
    for (const QChar c : text) {
        const QString glyph = selectGlyph(c, line);
        width += painter_.textWidth(glyph) + lineGap_;
    }
    return width;
}

// Height of the first character of the line's text in the line's font; 0 for an
// empty text.
int RingTextLayout::lineHeight(int line)
{
    const QString text = lineText(line);
    if (text.isEmpty())
        return 0;
    const auto i = static_cast<std::size_t>(line - 1);
    painter_.selectFont(row().size[i], row().font[i], lineStyle(line));
    return painter_.textHeight(text.left(1));
}

void RingTextLayout::layAllRows()
{
    int total = 0;
    for (int r = 1; r <= kRowCount; ++r) {
        for (const QString &text : design_.lines[static_cast<std::size_t>(r)].text)
            total += static_cast<int>(layoutText(text).size());
    }
    // Never 0: the progress divides by it.
    figures_.textCharTotal = std::max(1, total);
    figures_.textCharDone = 0;
    for (int r = 1; r <= kRowCount; ++r)
        layRow(r);
}

void RingTextLayout::layRow(int rowNumber)
{
    // Every helper reads the row through row_, so it must be set before anything else.
    row_ = rowNumber;
    const RingRow &r = row();
    const QString upper = lineText(1), lower = lineText(2);
    path_.clear();
    splitMode_ = false;
    bothLines_ = false;

    lineGap_ = design_.mmToPx(letterGapMm(design_));
    figures_.ringInset += design_.mmToPx(r.topIndent);
    // With one line empty, the first glyph of a line advances by only half its width (see
    // layPass).
    seamless_ = upper.isEmpty() || lower.isEmpty();

    const int hU = lineHeight(1), hL = lineHeight(2);
    // If the minimum is 0 because one line is empty, e.g. hU 40 and hL 0, the step falls back to
    // the non-zero height, 40.
    rowStep_ = design_.settings.minimumIndent ? std::min(hU, hL) : std::max(hU, hL);
    if (rowStep_ == 0)
        rowStep_ = hU > 0 ? hU : hL;

    // The band is tagged even when it is not drawn, so the shape sink's element always follows the
    // row.
    tagShapes(ShapeElement::Kind::Band, 0, {});
    if (r.inverse)
        drawBand(design_, canvas_, figures_.ringInset, rowStep_, path_, cache_);
    figures_.ringInset += rowStep_;

    upperWidth_ = measureLine(upper, 1);
    lowerWidth_ = measureLine(lower, 2);
    textSpan_ = upperWidth_ + lowerWidth_;

    if (design_.contourRound) {
        sampleRound();
        layLines(upper, lower);
    } else if (design_.settings.splitBySides) {
        laySplitRow();
    } else {
        sampleSegmented();
        seamless_ = false;
        // sampleSegmented has drawn corner stars with the star font in between, so both lines are
        // measured again before layLines uses the widths.
        upperWidth_ = measureLine(upper, 1);
        lowerWidth_ = measureLine(lower, 2);
        textSpan_ = upperWidth_ + lowerWidth_;
        layLines(upper, lower);
    }
    finishRow();
}

// The round inset path at the row's depth. A row without text leaves the depth
// as it was, so with a cache the walk of the row before is taken again when the
// depth is the same.
void RingTextLayout::sampleRound()
{
    const int depth = figures_.ringInset;
    // The walk is reused only with a cache; the copies write into path_'s existing arrays, which
    // must hold at least count samples.
    if (cache_ && walk_.depth == depth) {
        const auto count = static_cast<std::ptrdiff_t>(walk_.x.size());
        std::copy_n(walk_.x.begin(), count, path_.insetX.begin());
        std::copy_n(walk_.y.begin(), count, path_.insetY.begin());
        std::copy_n(walk_.angle.begin(), count, path_.insetAngle.begin());
        path_.insetLast = static_cast<int>(count) - 1;
        path_.insetLength = walk_.length;
        return;
    }
    sampleRoundInset(design_, depth, path_);
    if (!cache_)
        return;
    const auto count = static_cast<std::ptrdiff_t>(path_.count());
    walk_.depth = depth;
    // The walk is stored only with a cache, so the plain path resamples the round inset at every
    // row.
    walk_.x.assign(path_.insetX.begin(), path_.insetX.begin() + count);
    walk_.y.assign(path_.insetY.begin(), path_.insetY.begin() + count);
    walk_.angle.assign(path_.insetAngle.begin(), path_.insetAngle.begin() + count);
    walk_.length = path_.insetLength;
}

// The whole segmented contour at the row's depth, piece by piece, with a corner
// star after every piece, drawn or not.
void RingTextLayout::sampleSegmented()
{
    path_.clear();
    for (int k = 1; k <= design_.vertexCount - 1; ++k) {
        // A piece is sampled only when the vertex after it has zero flags; otherwise the side is a
        // pen lift and adds no samples.
        if (design_.vertexFlags(k + 1) == 0)
            sampleInsetPiece(design_, k, figures_.ringInset, path_);
        cornerStar();
    }
}

// Split mode: the upper line on a range of sides around the first vertex, the
// lower line on the others, each side carrying whole words.
void RingTextLayout::laySplitRow()
{
    splitMode_ = true;
    seamless_ = false;
    SplitRowInput input;
    input.upperText = lineText(1);
    input.lowerText = lineText(2);
    input.upperWidth = upperWidth_;
    input.lowerWidth = lowerWidth_;
    path_.clear();
    for (int k = 1; k <= design_.vertexCount - 1; ++k) {
        const double before = path_.insetLength;
        const bool drawn = design_.vertexFlags(k + 1) == 0;
        if (drawn)
            sampleInsetPiece(design_, k, figures_.ringInset, path_);
        cornerStar();
        // Each side's own length is the growth of insetLength across it, so a pen lift records 0.
        input.pathLengths.push_back(path_.insetLength - before);
        input.sideDrawn.push_back(drawn);
    }

    // The plan measures word widths with this row's fonts and gap, through measureLine.
    const SplitRowPlan plan =
        planSplitRow(input, [this](const QString &text, int line) { return measureLine(text, line); });
    for (const SideText &side : plan.sides) {
        if (!side.drawn)
            continue; // a pen lift has no path to lay on
        path_.clear();
        // Each side is sampled on its own, so layLines scales the side's text onto that side's
        // samples alone, with the span set to the text's width.
        sampleInsetPiece(design_, side.side, figures_.ringInset, path_);
        textSpan_ = side.width;
        if (side.line == 1) {
            upperWidth_ = side.width;
            layLines(side.text, QString());
        } else {
            lowerWidth_ = side.width;
            layLines(QString(), side.text);
        }
    }
    // A row without text lays only spaces: cutting its sides leaves nothing out.
    const bool hasText = !input.upperText.isEmpty() || !input.lowerText.isEmpty();
    if (plan.cut() && hasText)
        notices_ << splitLimitMessage(plan, row_);
}

// A star at the last sample so far (the inner corner after a drawn piece),
// its top facing away from the centre.
void RingTextLayout::cornerStar()
{
    const RingRow &r = row();
    // A row without text, or a path that has no sample yet, gets no star.
    if (!design_.settings.cornerStars || (lineText(1).isEmpty() && lineText(2).isEmpty()) || path_.insetLast < 0)
        return;
    const QString star = painter_.selectStar(r.size[0], r.star, lineStyle(1));
    const auto last = static_cast<std::size_t>(path_.insetLast);
    const int x = path_.insetX[last], y = path_.insetY[last];
    // Path samples are relative to the image centre; adding imageHalf gives bitmap coordinates.
    LaidGlyph glyph{
        star, cornerAngle(x, y), x + design_.imageHalf(), y + design_.imageHalf(), false, r.inverse, -1, true, row_};
    if (observer_)
        observer_(glyph);
    tagShapes(ShapeElement::Kind::Star, 0, glyph.text);
    painter_.drawGlyph(glyph.text, glyph.angle, glyph.x, glyph.y, false, glyph.inverse, canvas_);
}

void RingTextLayout::layLines(const QString &upper, const QString &lower)
{
    // Without auto-distribution the text is not stretched: the span becomes the path's length in
    // pixels, and the lower line starts at position 0.
    bothLines_ = !upper.isEmpty() && !lower.isEmpty() && design_.settings.autoDistribute;
    if (lower.isEmpty())
        seamless_ = true;
    if (!design_.settings.autoDistribute) {
        textSpan_ = roundi(path_.insetLength);
        seamless_ = false;
    }
    if (figures_.textCharTotal == 0)
        figures_.textCharTotal = 1;

    const bool centred = design_.contourRound || splitMode_;
    // On a round or split row the upper line starts half its width before 0, so it centres on the
    // point pathIndex shifts to; e.g. a width of 200 runs from -100 to +100.
    textPos_ = centred ? -(upperWidth_ / 2) : textSpan_ / 2 - upperWidth_ / 2;
    layPass(upper, 1);

    if (design_.contourRound)
        textPos_ = -(textSpan_ / 2) + lowerWidth_ / 2;
    else if (splitMode_ || design_.settings.autoDistribute)
        textPos_ = lowerWidth_ / 2;
    else
        textPos_ = 0;
    layPass(lower, 2);
}

// One line's glyphs: the cursor runs forward for the upper line and backward
// for the lower one; each glyph is drawn at the sample its centre scales onto.
void RingTextLayout::layPass(const QString &text, int line)
{
    const bool upper = line == 1;
    for (int n = 0; n < text.size(); ++n) {
        glyphIndex_ = n + 1;
        ++figures_.textCharDone;
        progress_.report(ProgressStage::RingText, figures_.textCharDone, figures_.textCharTotal);
        const QString glyph = selectGlyph(text.at(n), line);
        const int w = painter_.textWidth(glyph);
        // For example, a non-seamless first glyph with textPos -100, width 20 and gap 4 moves
        // textPos to -76 and gives centre -90. When seamless, it moves to -86 and gives centre
        // -100, putting the glyph's centre on the start.
        const int advance = (n == 0 && seamless_ ? w / 2 : w) + lineGap_;
        long long centre = 0;
        if (upper) {
            textPos_ += advance;
            centre = textPos_ - w / 2 - lineGap_;
        } else {
            textPos_ -= advance;
            centre = textPos_ + w / 2 + lineGap_;
        }
        // An empty path (a contour with no drawn piece) has nowhere to put a glyph.
        if (path_.insetLast < 0)
            continue;
        // A zero span is treated as 1 to avoid division by zero. For example, centre -90 with
        // insetLast 999 and span 500 gives index -179, since integer division truncates toward
        // zero.
        const int span = textSpan_ != 0 ? textSpan_ : 1;
        placeGlyph(glyph, pathIndex(centre * path_.insetLast / span), line);
    }
}

void RingTextLayout::placeGlyph(const QString &glyph, int sample, int line)
{
    const auto j = static_cast<std::size_t>(sample);
    LaidGlyph laid{glyph,
                   1080 - path_.insetAngle[j],
                   path_.insetX[j] + design_.imageHalf(),
                   path_.insetY[j] + design_.imageHalf(),
                   line == 2,
                   row().inverse,
                   sample,
                   false,
                   row_};
    if (observer_)
        observer_(laid);
    tagShapes(ShapeElement::Kind::RingGlyph, glyphIndex_, laid.text);
    painter_.drawGlyph(laid.text, laid.angle, laid.x, laid.y, laid.lower, laid.inverse, canvas_);
}

int RingTextLayout::pathIndex(long long i) const
{
    const long long last = path_.insetLast;
    // With no samples the index passes through unchanged; layPass never calls it with an empty
    // path.
    if (last == -1)
        return static_cast<int>(i);
    const long long m = last + 1;
    const bool centred = design_.contourRound || splitMode_ || bothLines_;
    const long long c = centred ? last / 2 : 0;
    const long long r = static_cast<long long>(row().angle) * last / 360;
    // Centring adds half the samples and the row's angle adds angle/360 of them; the double modulo
    // wraps negatives. For example, last 999, centred, angle 90 and i -179 give (-179 + 499 + 249)
    // mod 1000 = 569.
    return static_cast<int>(((i + c + r) % m + m) % m);
}

// Bottom indent, underline and, after row 50, the outline ring and the centre picture.
void RingTextLayout::finishRow()
{
    const RingRow &r = row();
    // The bottom indent applies only to rows with text, while the underline is tagged and its
    // depth added for every row.
    if (!lineText(1).isEmpty() || !lineText(2).isEmpty())
        figures_.ringInset += design_.mmToPx(r.bottomIndent);
    const int underline = design_.mmToPx(r.underline);
    tagShapes(ShapeElement::Kind::Underline, 0, {});
    if (r.underline > 0)
        drawBand(design_, canvas_, figures_.ringInset, underline, path_, cache_);
    figures_.ringInset += underline;
    if (row_ == kRowCount)
        drawOutline();
}

void RingTextLayout::drawOutline()
{
    const int t = design_.mmToPx(outlineThicknessMm(design_));
    tagShapes(ShapeElement::Kind::OutlineRing, 0, {});
    if (t > 0)
        drawBand(design_, canvas_, figures_.ringInset, t, path_, cache_);
    figures_.ringInset += t;
}

void RingTextLayout::tagShapes(ShapeElement::Kind kind, int index, const QString &text)
{
    // The outline ring is tagged with row 0 because it belongs to no row.
    if (ShapeSink *shapes = canvas_.shapeSink())
        shapes->setElement({kind, kind == ShapeElement::Kind::OutlineRing ? 0 : row_, index, text});
}

void drawRingText(const SealDesign &design, Canvas &canvas, BuildFigures &figures, const Progress &progress,
                  DrawingCache *cache)
{
    // A new layout per call starts with an empty walk cache, no observer and no notices.
    RingTextLayout layout(design, canvas, figures, progress, cache);
    layout.layAllRows();
    figures.notices << layout.notices();
}

} // namespace tamblor
