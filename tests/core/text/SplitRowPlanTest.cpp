/*
 * Tests for planSplitRow, which lays an upper and a lower text line along the sides of a closed
 * path. Each test builds a SplitRowInput with rowInput, plans it with fakeMeasure, and flattens
 * the side texts with laid so the whole layout can be compared in one expectation. wordsLaid
 * rebuilds each line's word order from the firstWord and wordCount of its side texts, which checks
 * that no word is lost, repeated or reordered. The cases cover the choice of side range, empty
 * texts, running out of words, pen lifts, an empty path, and capped lines with their localized
 * message.
 */
#include "LanguageScope.h"

#include "core/text/SplitRowPlan.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tamblor;

namespace {

// A monospaced stand-in for measureLine: 10 pixels a character on the upper
// line, 12 on the lower one (gap included).
int fakeMeasure(const QString &text, int line)
{
    return static_cast<int>(text.size()) * (line == 1 ? 10 : 12);
}

// The widths come from the same fakeMeasure the planner is given, so the input totals agree with
// the per-side measurements; sideLengths and sideDrawn keep their defaults.
SplitRowInput rowInput(const QString &upper, const QString &lower, std::vector<double> lengths)
{
    SplitRowInput input;
    input.upperText = upper;
    input.lowerText = lower;
    input.upperWidth = fakeMeasure(upper, 1);
    input.lowerWidth = fakeMeasure(lower, 2);
    input.pathLengths = std::move(lengths);
    return input;
}

// Only line, side and text are kept, so an expected layout can be written as a plain list and
// compared with the defaulted ==.
struct Laid {
    int line;
    int side;
    QString text;
    bool operator==(const Laid &) const = default;
};

std::vector<Laid> laid(const SplitRowPlan &plan)
{
    std::vector<Laid> out;
    for (const SideText &st : plan.sides)
        out.push_back({st.line, st.side, st.text});
    return out;
}

// Lets gtest print a mismatching Laid readably instead of as raw bytes.
void PrintTo(const Laid &l, std::ostream *os)
{
    *os << "{" << l.line << ", " << l.side << ", \"" << l.text.toStdString() << "\"}";
}

// The words of one line in the order its side texts hold them.
std::vector<QString> wordsLaid(const SplitRowPlan &plan, int line)
{
    const std::vector<QString> &words = line == 1 ? plan.upperWords : plan.lowerWords;
    std::vector<QString> out;
    for (const SideText &st : plan.sides) {
        if (st.line != line)
            continue;
        // firstWord counts from 1, hence the - 1 when indexing the word vector.
        for (int i = 0; i < st.wordCount; ++i)
            out.push_back(words[static_cast<std::size_t>(st.firstWord - 1 + i)]);
    }
    return out;
}

} // namespace

TEST(SplitRowPlan, HexagonUpperAroundTheFirstVertexLowerAgainstThePath)
{
    const SplitRowInput input = rowInput(QStringLiteral("ПЕРВАЯ ВТОРАЯ ТРЕТЬЯ"), QStringLiteral("ОДИН ДВА ТРИ"),
                                         {200, 200, 200, 200, 200, 200});
    const SplitRowPlan plan = planSplitRow(input, fakeMeasure);
    // Upper 200 px, lower 144 px: the upper line takes the side before the top
    // vertex and two after it ((1, 2) ties (2, 1) and comes first).
    EXPECT_EQ(plan.range.a0, -1);
    EXPECT_EQ(plan.range.a4, 2);
    // The upper line runs forward from side 6 through 1 and 2; the lower line runs backward from
    // side 5 to 3, so both read outward from the first vertex.
    const std::vector<Laid> expected{
        {1, 6, QStringLiteral("  ПЕРВАЯ ")}, {1, 1, QStringLiteral("  ВТОРАЯ ")}, {1, 2, QStringLiteral("  ТРЕТЬЯ ")},
        {2, 5, QStringLiteral("  ОДИН ")},   {2, 4, QStringLiteral("  ДВА ")},    {2, 3, QStringLiteral("  ТРИ ")},
    };
    EXPECT_EQ(laid(plan), expected);
    EXPECT_EQ(wordsLaid(plan, 1), plan.upperWords);
    EXPECT_EQ(wordsLaid(plan, 2), plan.lowerWords);
    // The width is measured on the padded text: "  ВТОРАЯ " is 9 characters at 10 px, and "  ОДИН
    // " is 7 characters at 12 px.
    EXPECT_EQ(plan.sides[1].width, 9 * 10);
    EXPECT_EQ(plan.sides[3].width, 7 * 12);
    EXPECT_FALSE(plan.cut());
    EXPECT_TRUE(splitLimitMessage(plan, 1).isEmpty());
}

TEST(SplitRowPlan, EmptyLowerTextDealsTheUpperLineOverAllSidesFromSideOne)
{
    const SplitRowPlan plan =
        planSplitRow(rowInput(QStringLiteral("aa bb cc dd"), QString(), {100, 100, 100, 100}), fakeMeasure);
    EXPECT_EQ(plan.range.a0, 0);
    EXPECT_EQ(plan.range.a4, 4);
    const std::vector<Laid> expected{
        {1, 1, QStringLiteral("  aa ")},
        {1, 2, QStringLiteral("  bb ")},
        {1, 3, QStringLiteral("  cc ")},
        {1, 4, QStringLiteral("  dd ")},
    };
    EXPECT_EQ(laid(plan), expected);
}

TEST(SplitRowPlan, EmptyUpperTextDealsTheLowerLineFromTheLastSideBack)
{
    const SplitRowPlan plan =
        planSplitRow(rowInput(QString(), QStringLiteral("aa bb cc"), {100, 100, 100}), fakeMeasure);
    std::vector<Laid> lower;
    for (const Laid &l : laid(plan))
        if (l.line == 2)
            lower.push_back(l);
    const std::vector<Laid> expected{
        {2, 3, QStringLiteral("  aa ")},
        {2, 2, QStringLiteral("  bb ")},
        {2, 1, QStringLiteral("  cc ")},
    };
    EXPECT_EQ(lower, expected);
    // The empty upper line still lays its one empty word: spaces only.
    ASSERT_EQ(plan.sides.front().line, 1);
    // Each side text is two spaces, the words, then one space, so an empty word leaves three
    // spaces.
    EXPECT_EQ(plan.sides.front().text, QStringLiteral("   "));
}

TEST(SplitRowPlan, BothTextsEmptyLayOnlySpaces)
{
    const SplitRowPlan plan = planSplitRow(rowInput(QString(), QString(), {100, 100, 100, 100}), fakeMeasure);
    // With no words either, the upper line still starts on side 1 and the lower on the last side,
    // 4.
    const std::vector<Laid> expected{{1, 1, QStringLiteral("   ")}, {2, 4, QStringLiteral("   ")}};
    EXPECT_EQ(laid(plan), expected);
}

TEST(SplitRowPlan, WordsRunningOutStopTheLine)
{
    // Three sides for a two-word upper line: the third side is not laid at all.
    const SplitRowPlan plan = planSplitRow(rowInput(QStringLiteral("aa bb"), QString(), {100, 100, 100}), fakeMeasure);
    const std::vector<Laid> expected{{1, 1, QStringLiteral("  aa ")}, {1, 2, QStringLiteral("  bb ")}};
    EXPECT_EQ(laid(plan), expected);
}

TEST(SplitRowPlan, RangeFromPathLengthsWordsFromLoneSideLengths)
{
    SplitRowInput input = rowInput(QStringLiteral("aa bb"), QString(), {100, 100});
    // With equal path lengths and no sideLengths, each of the two words gets its own side.
    EXPECT_EQ(laid(planSplitRow(input, fakeMeasure)).size(), 2u);
    // Sampled alone, side 2 has no length: putting both words on side 1 is cheaper.
    input.sideLengths = {300, 0};
    const SplitRowPlan plan = planSplitRow(input, fakeMeasure);
    const std::vector<Laid> expected{{1, 1, QStringLiteral("  aa bb ")}};
    EXPECT_EQ(laid(plan), expected);
    // Offsets are pixels from the start of the side text: "aa" starts after 2 characters (20),
    // "bb" after "  aa " (5 characters, 50).
    EXPECT_EQ(plan.sides[0].wordOffsets, (std::vector<int>{20, 50}));
}

TEST(SplitRowPlan, PenLiftsAreMarked)
{
    SplitRowInput input = rowInput(QStringLiteral("aa bb cc"), QString(), {100, 100, 100});
    // Each side's drawn flag in the plan follows this vector by side index.
    input.sideDrawn = {true, false, true};
    const SplitRowPlan plan = planSplitRow(input, fakeMeasure);
    ASSERT_EQ(plan.sides.size(), 3u);
    EXPECT_TRUE(plan.sides[0].drawn);
    EXPECT_FALSE(plan.sides[1].drawn);
    EXPECT_TRUE(plan.sides[2].drawn);
}

TEST(SplitRowPlan, NoSidesNoPlan)
{
    const SplitRowPlan plan = planSplitRow(rowInput(QStringLiteral("aa"), QStringLiteral("bb"), {}), fakeMeasure);
    EXPECT_TRUE(plan.sides.empty());
    EXPECT_FALSE(plan.cut());
}

TEST(SplitRowPlan, OverLongLinesAndRangesLayWhatFitsAndSaySo)
{
    QStringList words;
    for (int i = 1; i <= 250; ++i)
        words << QStringLiteral("w%1").arg(i);
    const SplitRowPlan plan =
        planSplitRow(rowInput(words.join(QLatin1Char(' ')), QString(), std::vector<double>(150, 40.0)), fakeMeasure);
    // upper reports both the totals and what was dealt: 250 words are capped at 200 and 150 sides
    // at 100, as the checks below confirm.
    EXPECT_EQ(plan.upper.words, 250);
    EXPECT_EQ(plan.upper.wordsDealt, kMaxLineWords);
    EXPECT_EQ(plan.upper.sides, 150);
    EXPECT_EQ(plan.upper.sidesDealt, kMaxRangeSides);
    ASSERT_EQ(plan.sides.size(), 100u);
    EXPECT_EQ(plan.sides.back().side, 100);
    // The last laid side ends with word 200, so the words past the cap are dropped rather than
    // crowded onto the last side.
    EXPECT_TRUE(plan.sides.back().text.endsWith(QStringLiteral(" w200 ")));
    const std::vector<QString> laidWords = wordsLaid(plan, 1);
    EXPECT_EQ(laidWords, std::vector<QString>(plan.upperWords.begin(), plan.upperWords.begin() + 200));
    EXPECT_TRUE(plan.cut());
    {
        // The message is in English while english is in scope, and it reverts to Russian once the
        // block ends.
        const LanguageScope english(true);
        EXPECT_EQ(splitLimitMessage(plan, 3),
                  QStringLiteral("Split by sides, row 3: upper line: laid 200 of 250 words on 100 of 150 sides"));
    }
    EXPECT_EQ(
        splitLimitMessage(plan, 3),
        QStringLiteral("Разбиение по сторонам, строка 3: верхняя строка: уложено слов 200 из 250, сторон 100 из 150"));
}
