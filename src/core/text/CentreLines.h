#pragma once
// The centre line stage of "Create": the 50 centre lines written horizontally,
// one under the other, as one block centred on the image centre. Each line's
// indent is the gap left below it; empty lines keep their indent.

#include <array>

namespace tamblor {

struct SealDesign;
class Canvas;
class DrawingCache;
class GlyphPainter;
class Progress;

// Where the centre lines go: cell heights and the bottom edge of each line's
// cell, in pixels below the image centre (negative above it).
struct CentreBlock {
    std::array<int, 51> height{};   // 1..50; 0 for an empty line
    std::array<int, 51> bottom{};   // 1..50
    std::array<int, 51> indentPx{}; // 1..50
    int total = 0;                  // the whole block, indents included
    int top() const { return -(total / 2); }
};

// The first pass: measures every line with its own font (the height of "Q").
CentreBlock measureCentreBlock(const SealDesign &design, GlyphPainter &painter);

// Draws centre line i (1..50) of the block on canvas, as the centre line stage does.
void drawCentreLine(const SealDesign &design, const CentreBlock &block, int i, GlyphPainter &painter, Canvas &canvas);

// drawCentreLines, the centre line stage of "Create": the block drawn on canvas,
// the glyphs through cache when one is given (GlyphPainter).
void drawCentreLines(const SealDesign &design, Canvas &canvas, const Progress &progress, DrawingCache *cache = nullptr);

} // namespace tamblor
