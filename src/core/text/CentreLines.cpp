#include "core/text/CentreLines.h"

#include "core/progress/Progress.h"
#include "core/document/SealDesign.h"
#include "core/text/GlyphPainter.h"
#include "core/text/RingText.h"
#include "core/util/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tamblor {

namespace {

FontStyle centreStyle(const CentreLine &line)
{
    // The caption style the lines start from is plain: no underline, no strike-out.
    return {line.bold, line.italic};
}

const CentreLine &centreLine(const SealDesign &design, int i)
{
    return design.centreLines[static_cast<std::size_t>(i)];
}

} // namespace

CentreBlock measureCentreBlock(const SealDesign &design, GlyphPainter &painter)
{
    CentreBlock block;
    for (int i = 1; i <= kCentreLineCount; ++i) {
        const CentreLine &line = centreLine(design, i);
        const auto k = static_cast<std::size_t>(i);
        painter.selectFont(line.size, line.font, centreStyle(line));
        // An empty line gets zero height, but its indent below still counts towards the total; the
        // font's height is capped at 0xFFFF.
        block.height[k] = line.text.isEmpty() ? 0 : std::min(painter.textHeight(QStringLiteral("Q")), 0xFFFF);
        block.indentPx[k] = design.mmToPx(line.indent);
        block.total += block.indentPx[k] + block.height[k];
    }
    int pos = block.top();
    for (int i = 1; i <= kCentreLineCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        pos += block.height[k];
        block.bottom[k] = pos;
        pos += block.indentPx[k];
    }
    return block;
}

void drawCentreLines(const SealDesign &design, Canvas &canvas, const Progress &progress, DrawingCache *cache)
{
    GlyphPainter painter(design, cache);
    const CentreBlock block = measureCentreBlock(design, painter);
    const auto report = [&](int pos) {
        // Progress runs from 0 at the block's top up to total after the last indent; a block with
        // no height and no indents reports nothing.
        if (block.total > 0)
            progress.report(ProgressStage::CentreLines, block.total / 2 + pos, block.total);
    };
    int pos = block.top();
    for (int i = 1; i <= kCentreLineCount; ++i) {
        const CentreLine &line = centreLine(design, i);
        const auto k = static_cast<std::size_t>(i);
        report(pos);
        pos = block.bottom[k];
        painter.selectFont(line.size, line.font, centreStyle(line));
        // The anchor is the bottom edge in the image's horizontal middle, at angle 0, upper, not
        // inverse; the text is cut to kMaxLayoutText characters.
        painter.drawGlyph(line.text.left(kMaxLayoutText), 0, design.imageHalf(), design.imageHalf() + pos, false, false,
                        canvas);
        pos += block.indentPx[k];
        report(pos);
    }
}

} // namespace tamblor
