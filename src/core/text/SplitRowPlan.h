#pragma once
// Split mode of one ring row ("Разбиение по сторонам"): on a segmented contour
// the upper line takes a range of sides around the path's first vertex, the
// lower line the remaining sides taken against the path, and each line's words
// are dealt over its sides so that no word bends round a corner.
//
// planSplitRow computes everything of that layout that needs no drawing: which
// sides each line gets, which words go on each side, and the exact text laid on
// each side with its measured width. The ring text stage then only samples and
// draws. How it uses the plan, for a row on a segmented contour in split mode:
//
//   1. seamless := false; sample the whole contour side by side as usual
//      (insetLast := -1, insetLength := 0; for k := 1..S sample side k when it
//      is drawn, then the corner star), recording pathLengths[k-1] := the growth
//      of insetLength over side k (0 for a side not drawn). Also record
//      sideLengths[k-1] := the insetLength of side k sampled alone (the length
//      sampleInsetPiece adds), or leave sideLengths empty to reuse pathLengths.
//   2. plan := planSplitRow(input, measure) with the row's two texts, the widths
//      measureLine gave them, those lengths, and measure = measureLine.
//   3. For each SideText st of plan.sides, in order:
//        if (!st.drawn) skip it (its inset path would be empty);
//        insetLast := -1; insetLength := 0; sampleInsetPiece(st.side, ringInset);
//        if st.line == 1: upperWidth := st.width; textSpan := st.width; layLines(st.text, "")
//        else:            lowerWidth := st.width; textSpan := st.width; layLines("", st.text)
//      layLines centres each text on its side (split mode); seamless carries over
//      from one side text to the next exactly as layLines leaves it.
//   4. If plan.cut(), show splitLimitMessage(plan, row) in the status
//      bar once the stage's progress messages are over (they would overwrite it).

#include "core/text/WordDistribution.h"

#include <QString>

#include <functional>
#include <vector>

namespace tamblor {

// measureLine of the row: width of text in the font of line 1 (upper) or 2
// (lower), lineGap after every character. Must be additive over characters.
using LineMeasure = std::function<int(const QString &text, int line)>;

struct SplitRowInput {
    QString upperText;  // text[1]
    QString lowerText;  // text[2]
    int upperWidth = 0; // measureLine(text[1], 1)
    int lowerWidth = 0; // measureLine(text[2], 2)
    // Sides 1..S of the contour (index k - 1 for side k). S = pathLengths.size().
    std::vector<double> pathLengths; // growth of insetLength per side, whole contour sampled in order
    std::vector<double> sideLengths; // each side sampled alone; empty: pathLengths
    std::vector<bool> sideDrawn;     // vertexFlags[k+1] = 0; empty: every side drawn
};

// The text laid on one side.
struct SideText {
    int line = 1;      // 1: upper line (layLines(text, "")), 2: lower line (layLines("", text))
    int side = 0;      // contour side 1..S: the piece from vertex `side` to vertex `side` + 1
    bool drawn = true; // false for a pen lift: nothing can be laid there
    QString text;      // two spaces, then each of the side's words followed by one space
    int width = 0;     // measure(text, line): the side's upperWidth/lowerWidth and textSpan
    int firstWord = 0; // number (from 1) of the side's first word in the line's words; 0: none
    int wordCount = 0;
    std::vector<int> wordOffsets; // where each word starts in text, in pixels (measure of what precedes it)
};

// What of one line was dealt, against what it asked for.
struct SplitLineCount {
    int words = 0;      // words of the line (splitWords)
    int wordsDealt = 0; // at most kMaxLineWords
    int sides = 0;      // sides of the line's range
    int sidesDealt = 0; // at most kMaxRangeSides
    bool cut() const { return wordsDealt < words || sidesDealt < sides; }
};

struct SplitRowPlan {
    SideRange range; // the upper line's sides: sigma(range.a0) .. sigma(range.a4 - 1)
    std::vector<QString> upperWords;
    std::vector<QString> lowerWords;
    std::vector<SideText> sides; // laying order: the upper line's sides, then the lower line's
    SplitLineCount upper;
    SplitLineCount lower;
    bool cut() const { return upper.cut() || lower.cut(); }
};

// The split-mode layout of one row. A contour with no side gives an empty plan.
SplitRowPlan planSplitRow(const SplitRowInput &input, const LineMeasure &measure);

// The status bar text telling what a cut plan left out (row 1..50), in the
// installed language; empty when nothing was cut.
QString splitLimitMessage(const SplitRowPlan &plan, int row);

} // namespace tamblor
