#include "ExhaustiveDistribution.h"
#include "core/text/WordDistribution.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

using namespace tamblor;
using tamblor::testing::assignmentCost;
using tamblor::testing::ExhaustiveDistribution;

namespace {

std::vector<QString> strings(std::initializer_list<const char *> list)
{
    std::vector<QString> out;
    for (const char *s : list)
        out.push_back(QString::fromUtf8(s));
    return out;
}

} // namespace

TEST(SplitWords, SpacesBetweenAndAroundWords)
{
    struct Case {
        const char *text;
        std::vector<QString> words;
    };
    const Case cases[] = {
        {"ab cd", strings({"ab", "cd"})},
        {"ab  cd", strings({"ab", " cd"})},     // two spaces: the second word keeps one
        {"ab   cd", strings({"ab ", " cd"})},   // three: one stays on each side
        {"ab    cd", strings({"ab ", "  cd"})}, // four: one before, two after
        {"  ab cd", strings({"  ab", "cd"})},   // leading spaces stay on the first word
        {" ab  cd   ef", strings({" ab", " cd ", " ef"})},
        {"ab cd  ", strings({"ab", "cd  "})}, // trailing spaces stay on the last word
        {"a b c", strings({"a", "b", "c"})},
        {"word", strings({"word"})},
        {"", strings({""})}, // one empty word
        {"   ", strings({"   "})},
    };
    for (const Case &c : cases)
        EXPECT_EQ(splitWords(QString::fromUtf8(c.text)), c.words) << '"' << c.text << '"';
}

TEST(SplitWords, CyrillicText)
{
    EXPECT_EQ(splitWords(QStringLiteral("ООО «Ромашка»  Москва")),
              (std::vector<QString>{QStringLiteral("ООО"), QStringLiteral("«Ромашка»"), QStringLiteral(" Москва")}));
}

TEST(WrapSide, CyclicNumbers)
{
    const int cases[][3] = {
        // x, S, side
        {1, 4, 1}, {4, 4, 4}, {5, 4, 1}, {8, 4, 4}, {9, 4, 1}, {0, 4, 4}, {0, 1, 1}, {3, 1, 1}, {7, 6, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wrapSide(c[0], c[1]), c[2]) << c[0] << " on " << c[1];
    EXPECT_EQ(wrapSide(3, 0), 0);
}

TEST(RangeCost, RatiosAndTheirEnds)
{
    EXPECT_DOUBLE_EQ(rangeCost(100, 400, 200, 600), 2.0 + 2.0);
    EXPECT_DOUBLE_EQ(rangeCost(0, 400, 200, 600), 200 * 1000.0 + 600 / 400.0);
    EXPECT_DOUBLE_EQ(rangeCost(400, 400, 200, 600), 200 / 400.0 + 600 * 1000.0);
    EXPECT_DOUBLE_EQ(rangeCost(400.5, 400, 200, 600), 10000000.0);
}

TEST(ChooseSideRange, BalancesTheTwoWidths)
{
    const std::vector<double> square{100, 100, 100, 100};
    // Equal widths: one side each way of the first vertex (sides 4 and 1).
    SideRange r = chooseSideRange(square, 1000, 1000);
    EXPECT_EQ(r.a0, -1);
    EXPECT_EQ(r.a4, 1);
    // A long upper line takes three sides: (t + 1, t) at t = 1 ties (t, t + 1) and comes later.
    r = chooseSideRange(square, 3000, 500);
    EXPECT_EQ(r.a0, -1);
    EXPECT_EQ(r.a4, 2);
    // A short upper line: one side; the side after the vertex comes before the one before it.
    r = chooseSideRange(square, 100, 3000);
    EXPECT_EQ(r.a0, 0);
    EXPECT_EQ(r.a4, 1);
    // Unequal sides: the side before the vertex is the better fit.
    r = chooseSideRange(std::vector<double>{100, 50, 100, 300}, 1000, 1000);
    EXPECT_EQ(r.a0, -1);
    EXPECT_EQ(r.a4, 0);
}

TEST(ChooseSideRange, DegenerateContours)
{
    EXPECT_EQ(chooseSideRange(std::vector<double>{}, 10, 10).size(), 0);
    // One side: every candidate but the whole side costs 10 000 000.
    SideRange r = chooseSideRange(std::vector<double>{100}, 10, 10);
    EXPECT_EQ(r.a0, 0);
    EXPECT_EQ(r.a4, 1);
    // All sides of length 0: every candidate costs the same, the first one wins.
    r = chooseSideRange(std::vector<double>{0, 0, 0}, 10, 10);
    EXPECT_EQ(r.a0, -1);
    EXPECT_EQ(r.a4, 1);
}

TEST(DistributeWords, KnownCases)
{
    struct Case {
        const char *what;
        std::vector<double> lengths;
        std::vector<int> widths;
        std::vector<int> first;
    };
    const Case cases[] = {
        // (1 word, 2 words) and (2 words, 1 word) both cost 4.5: the first found wins.
        {"tie", {300, 300}, {100, 100, 100}, {1, 2}},
        {"zero-length first side still takes a word", {0, 300}, {100, 100}, {1, 2}},
        {"zero-length last side costs nothing empty", {300, 0}, {100, 100}, {1, 0}},
        {"more sides than words", {10, 10, 10, 10}, {5, 7}, {1, 2, 0, 0}},
        {"one side takes all", {500}, {1, 2, 3}, {1}},
        {"no words", {10, 20}, {}, {0, 0}},
        {"balanced", {100, 200, 100}, {50, 50, 50, 50}, {1, 2, 4}},
        {"zero-width words: a three-way tie", {100, 100}, {0, 40, 0}, {1, 2}},
        {"no sides", {}, {5}, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(distributeWords(c.lengths, c.widths), c.first) << c.what;
        if (!c.lengths.empty()) {
            EXPECT_EQ(c.first, ExhaustiveDistribution(c.lengths, c.widths).run()) << c.what;
        }
    }
}

TEST(DistributeWords, TieExampleCosts)
{
    const std::vector<double> lengths{300, 300};
    const std::vector<int> widths{100, 100, 100};
    EXPECT_DOUBLE_EQ(assignmentCost(lengths, widths, std::vector<int>{1, 2}), 4.5);
    EXPECT_DOUBLE_EQ(assignmentCost(lengths, widths, std::vector<int>{1, 3}), 4.5);
    EXPECT_DOUBLE_EQ(assignmentCost(lengths, widths, std::vector<int>{1, 0}), 300.0 / 300 + 300 * 1000.0);
}

// The partial costs 1e-9 / 4 (one word on side 0) and 1e-9 / 6 (both words)
// differ, but the empty side after them adds 1e6 * 1000, which swallows the
// difference: both assignments cost exactly 1e9 and the exhaustive walk keeps
// the first one. Keeping only the least partial cost per state would pick the
// second.
TEST(DistributeWords, RoundingTieFollowsTheExhaustiveOrder)
{
    const std::vector<double> lengths{1e-9, 0, 1e6};
    const std::vector<int> widths{4, 2};
    EXPECT_EQ(assignmentCost(lengths, widths, std::vector<int>{1, 2, 0}),
              assignmentCost(lengths, widths, std::vector<int>{1, 0, 0}));
    EXPECT_EQ(ExhaustiveDistribution(lengths, widths).run(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(distributeWords(lengths, widths), (std::vector<int>{1, 2, 0}));
}

// The fast search against the literal exhaustive walk on many small cases:
// same assignment, hence the same cost to the bit.
TEST(DistributeWords, SameAsExhaustiveSearchOnRandomCases)
{
    std::mt19937 random(20240611);
    auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    const double awkwardLengths[] = {0, 0, 0.1, 0.2, 0.3, 0.7, 1, 3, 100, 141.4213562373095, 300, 1e-9, 1e6};
    const int awkwardWidths[] = {0, 1, 3, 7, 10, 100, 100, 100, 333};
    int ties = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        const int sides = pick(1, 7);
        const int words = pick(0, 9);
        const int style = trial % 4; // 0: tie-prone values, 1: random, 2: one value, 3: mixed
        std::vector<double> lengths;
        std::vector<int> widths;
        for (int k = 0; k < sides; ++k) {
            if (style == 1)
                lengths.push_back(pick(0, 3) == 0 ? 0.0 : std::sqrt(pick(1, 100000)));
            else if (style == 2)
                lengths.push_back(lengths.empty() ? pick(0, 4) * 100.0 : lengths.front());
            else
                lengths.push_back(awkwardLengths[pick(0, std::size(awkwardLengths) - 1)]);
        }
        for (int v = 0; v < words; ++v) {
            if (style == 1)
                widths.push_back(pick(0, 500));
            else if (style == 2)
                widths.push_back(100);
            else
                widths.push_back(awkwardWidths[pick(0, std::size(awkwardWidths) - 1)]);
        }
        ExhaustiveDistribution reference(lengths, widths);
        const std::vector<int> expected = reference.run();
        const std::vector<int> got = distributeWords(lengths, widths);
        ASSERT_EQ(got, expected) << "trial " << trial;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(assignmentCost(lengths, widths, got)),
                  std::bit_cast<std::uint64_t>(reference.bestCost()));
        if (reference.assignmentsAtBestCost() > 1)
            ++ties;
    }
    // The cases must put the tie rule to work, not only the cost.
    EXPECT_GT(ties, 400);
}

TEST(DistributeWords, LargeCasesDealEveryWordInOrder)
{
    std::mt19937 random(7);
    std::vector<double> lengths;
    for (int k = 0; k < 100; ++k)
        lengths.push_back(std::uniform_real_distribution<double>(0, 400)(random));
    std::vector<int> widths;
    for (int v = 0; v < 200; ++v)
        widths.push_back(std::uniform_int_distribution<int>(10, 120)(random));
    const std::vector<int> first = distributeWords(lengths, widths);
    ASSERT_EQ(first.size(), lengths.size());
    EXPECT_EQ(first[0], 1);
    int previous = 1;
    bool runOut = false;
    for (std::size_t k = 1; k < first.size(); ++k) {
        if (first[k] == 0) {
            runOut = true;
            continue;
        }
        EXPECT_FALSE(runOut) << "a side after the words ran out got words";
        EXPECT_GT(first[k], previous);
        previous = first[k];
    }
    EXPECT_LE(previous, 200);
}
