/*
 * Builds the split-mode plan of one ring row without drawing anything. planSplitRow picks the
 * upper line's side range, cuts both texts into words and lists each line's sides in laying order.
 * RowPlanner then measures each line's words, deals them over its sides with distributeWords and
 * turns each side's share into a SideText. The upper line is dealt first, so its side texts come
 * first in plan.sides. splitLimitMessage turns the per-line counts into a translated status text
 * when either line was capped.
 */
#include "core/text/SplitRowPlan.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace tamblor {

namespace {

// The side of the contour that range position v stands for.
int rangeSide(int v, int sideCount)
{
    // Shifting by S + 1 maps position 0 to side 1 and negative positions to the sides before it:
    // with S = 5, v = -1 gives side 5 and v = 2 gives side 3.
    return wrapSide(sideCount + 1 + v, sideCount);
}

// The sides of the upper line in path order.
std::vector<int> upperSides(SideRange range, int sideCount)
{
    std::vector<int> sides;
    for (int v = range.a0; v < range.a4; ++v)
        sides.push_back(rangeSide(v, sideCount));
    return sides;
}

// The sides of the lower line, against the path: those outside the upper range,
// or every side from S back to 1 when the upper text is empty.
std::vector<int> lowerSides(SideRange range, int sideCount, bool upperEmpty)
{
    // With S = 5 and range {-1, 2} the upper line has sides 5, 1, 2, and v runs 3 down to 2,
    // giving sides 4, 3: the rest of the contour walked backwards. With empty upper text the range
    // is ignored and the sides are S down to 1.
    const int from = upperEmpty ? sideCount - 1 : range.a0 + sideCount - 1;
    const int to = upperEmpty ? 0 : range.a4;
    std::vector<int> sides;
    for (int v = from; v >= to; --v)
        sides.push_back(rangeSide(v, sideCount));
    return sides;
}

struct LineSource {
    int line;
    const std::vector<QString> &words;
    std::vector<int> sides; // in laying order
};

class RowPlanner {
public:
    RowPlanner(const SplitRowInput &input, const LineMeasure &measure) : input_(input), measure_(measure) {}

    // Deals one line's words over its sides and appends the side texts to plan.sides.
    SplitLineCount dealLine(const LineSource &source, std::vector<SideText> &out) const
    {
        SplitLineCount count;
        count.words = static_cast<int>(source.words.size());
        // Only the first kMaxLineWords words and kMaxRangeSides sides are dealt; the full counts
        // are kept so SplitLineCount::cut can report the rest.
        count.wordsDealt = std::min(count.words, kMaxLineWords);
        count.sides = static_cast<int>(source.sides.size());
        count.sidesDealt = std::min(count.sides, kMaxRangeSides);

        std::vector<int> widths;
        for (int i = 0; i < count.wordsDealt; ++i)
            widths.push_back(measure_(source.words[static_cast<std::size_t>(i)], source.line));
        std::vector<double> lengths;
        for (int n = 0; n < count.sidesDealt; ++n)
            lengths.push_back(sideLength(source.sides[static_cast<std::size_t>(n)]));
        const std::vector<int> first = distributeWords(lengths, widths);

        for (int n = 0; n < count.sidesDealt; ++n) {
            const bool lastSide = n + 1 == count.sidesDealt;
            const int nextFirst = lastSide ? 0 : first[static_cast<std::size_t>(n) + 1];
            const int firstWord = first[static_cast<std::size_t>(n)];
            // A side runs up to the next side's first word, or takes every dealt word left when
            // there is none: with 4 words dealt and first = {1, 3, 0}, side 0 gets words 1–2 and
            // side 1 gets words 3–4.
            const int wordCount = firstWord == 0 ? 0 : (nextFirst == 0 ? count.wordsDealt + 1 : nextFirst) - firstWord;
            out.push_back(sideText(source, source.sides[static_cast<std::size_t>(n)], firstWord, wordCount));
            // Every side after the words run out has entry 0, so such sides get no SideText.
            if (nextFirst == 0)
                break;
        }
        return count;
    }

private:
    double sideLength(int side) const
    {
        const auto index = static_cast<std::size_t>(side - 1);
        // sideLengths is used only with exactly one entry per side; any other size, empty
        // included, falls back to pathLengths.
        const bool alone = input_.sideLengths.size() == input_.pathLengths.size();
        return alone ? input_.sideLengths[index] : input_.pathLengths[index];
    }

    bool sideDrawn(int side) const
    {
        const auto index = static_cast<std::size_t>(side - 1);
        // Sides past the end of sideDrawn, so every side when it is empty, count as drawn.
        return index >= input_.sideDrawn.size() || input_.sideDrawn[index];
    }

    SideText sideText(const LineSource &source, int side, int firstWord, int wordCount) const
    {
        SideText st;
        st.line = source.line;
        st.side = side;
        st.drawn = sideDrawn(side);
        st.firstWord = firstWord;
        st.wordCount = wordCount;
        // Each offset is measured before its word is appended, so it includes the two leading
        // spaces: for words "ab" and "c" the offsets are the widths of "  " and "  ab ".
        st.text = QStringLiteral("  ");
        for (int i = 0; i < wordCount; ++i) {
            st.wordOffsets.push_back(measure_(st.text, source.line));
            st.text += source.words[static_cast<std::size_t>(firstWord - 1 + i)] + QLatin1Char(' ');
        }
        st.width = measure_(st.text, source.line);
        return st;
    }

    const SplitRowInput &input_;
    const LineMeasure &measure_;
};

QString lineCutText(const SplitLineCount &count, bool upper)
{
    const char *text = upper
                           ? QT_TRANSLATE_NOOP("SplitRowPlan", "верхняя строка: уложено слов %1 из %2, сторон %3 из %4")
                           : QT_TRANSLATE_NOOP("SplitRowPlan", "нижняя строка: уложено слов %1 из %2, сторон %3 из %4");
    return QCoreApplication::translate("SplitRowPlan", text)
        .arg(count.wordsDealt)
        .arg(count.words)
        .arg(count.sidesDealt)
        .arg(count.sides);
}

} // namespace

SplitRowPlan planSplitRow(const SplitRowInput &input, const LineMeasure &measure)
{
    SplitRowPlan plan;
    const int sideCount = static_cast<int>(input.pathLengths.size());
    if (sideCount < 1)
        return plan;

    plan.range = chooseSideRange(input.pathLengths, input.upperWidth, input.lowerWidth);
    // A zero-width lower line gives the upper line sides 1..S in path order, replacing the chosen
    // range; the lower line then gets no side unless the upper text is empty.
    if (input.lowerWidth == 0)
        plan.range = {0, sideCount};
    plan.upperWords = splitWords(input.upperText);
    plan.lowerWords = splitWords(input.lowerText);

    const RowPlanner planner(input, measure);
    // Dealing the upper line first puts its side texts before the lower line's in plan.sides, the
    // order the ring stage lays them.
    plan.upper = planner.dealLine({1, plan.upperWords, upperSides(plan.range, sideCount)}, plan.sides);
    plan.lower = planner.dealLine({2, plan.lowerWords, lowerSides(plan.range, sideCount, input.upperText.isEmpty())},
                                  plan.sides);
    return plan;
}

QString splitLimitMessage(const SplitRowPlan &plan, int row)
{
    if (!plan.cut())
        return {};
    QStringList parts;
    if (plan.upper.cut())
        parts << lineCutText(plan.upper, true);
    if (plan.lower.cut())
        parts << lineCutText(plan.lower, false);
    return QCoreApplication::translate("SplitRowPlan", "Разбиение по сторонам, строка %1: ").arg(row) +
           parts.join(QStringLiteral("; "));
}

} // namespace tamblor
