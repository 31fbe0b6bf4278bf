// Dealing words over contour sides: the row plan on a hexagon, a long line on a
// 60-sided broken line, and the exact search against the exhaustive walk.
#include "../tests/core/ExhaustiveDistribution.h"
#include "core/text/SplitRowPlan.h"
#include "core/text/WordDistribution.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <cmath>
#include <numbers>
#include <random>

using namespace tamblor;

namespace {

// Stands in for measureLine: an uneven width per character, 2 pixels of gap.
int benchMeasure(const QString &text, int line)
{
    int width = 0;
    for (QChar c : text)
        width += 12 + c.unicode() % 9 + (line == 2 ? 1 : 0) + 2;
    return width;
}

QString wordsLine(int count, unsigned seed)
{
    static const char *const pool[] = {"ОБЩЕСТВО", "С",      "ОГРАНИЧЕННОЙ", "ОТВЕТСТВЕННОСТЬЮ",
                                       "РОМАШКА",  "МОСКВА", "ИНН",          "7701234567",
                                       "ОГРН",     "ДЛЯ",    "ДОКУМЕНТОВ",   "№"};
    std::mt19937 random(seed);
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << QString::fromUtf8(pool[random() % std::size(pool)]);
    return words.join(QLatin1Char(' '));
}

// Sides of a regular n-gon of circumradius r, as inset lengths.
std::vector<double> polygonSides(int n, double r)
{
    return std::vector<double>(static_cast<std::size_t>(n), 2 * r * std::sin(std::numbers::pi / n));
}

std::vector<double> brokenLineSides(int n)
{
    std::mt19937 random(60);
    std::vector<double> sides;
    for (int k = 0; k < n; ++k)
        sides.push_back(std::uniform_real_distribution<double>(20, 200)(random));
    return sides;
}

SplitRowInput rowInput(const QString &upper, const QString &lower, std::vector<double> sides)
{
    SplitRowInput input;
    input.upperText = upper;
    input.lowerText = lower;
    input.upperWidth = benchMeasure(upper, 1);
    input.lowerWidth = lower.isEmpty() ? 0 : benchMeasure(lower, 2);
    input.pathLengths = std::move(sides);
    return input;
}

void HexagonTwoTwelveWordLines(benchmark::State &state)
{
    const SplitRowInput input = rowInput(wordsLine(12, 1), wordsLine(12, 2), polygonSides(6, 330));
    for (auto _ : state)
        benchmark::DoNotOptimize(planSplitRow(input, benchMeasure));
}
BENCHMARK(HexagonTwoTwelveWordLines)->Unit(benchmark::kMicrosecond);

// The upper line alone spreads over all 60 sides.
void BrokenLine60SidesRow200Words(benchmark::State &state)
{
    const SplitRowInput input = rowInput(wordsLine(200, 3), QString(), brokenLineSides(60));
    for (auto _ : state)
        benchmark::DoNotOptimize(planSplitRow(input, benchMeasure));
}
BENCHMARK(BrokenLine60SidesRow200Words)->Unit(benchmark::kMillisecond);

// The dealing alone at the largest size a row plan asks for.
void DistributeWords(benchmark::State &state)
{
    const std::vector<double> sides = brokenLineSides(static_cast<int>(state.range(0)));
    std::vector<int> widths;
    std::mt19937 random(5);
    for (int v = 0; v < state.range(1); ++v)
        widths.push_back(std::uniform_int_distribution<int>(20, 300)(random));
    for (auto _ : state)
        benchmark::DoNotOptimize(distributeWords(sides, widths));
}
BENCHMARK(DistributeWords)->Args({60, 200})->Args({100, 200})->Unit(benchmark::kMillisecond);

// Small cases both ways: 6 sides and 14 words (2380 assignments for the walk),
// 8 sides and 20 words (94 184 assignments).
std::vector<int> smallWidths(int count)
{
    std::vector<int> widths;
    std::mt19937 random(14);
    for (int v = 0; v < count; ++v)
        widths.push_back(std::uniform_int_distribution<int>(20, 300)(random));
    return widths;
}

void SmallCaseExact(benchmark::State &state)
{
    const std::vector<double> sides = polygonSides(static_cast<int>(state.range(0)), 330);
    const std::vector<int> widths = smallWidths(static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(distributeWords(sides, widths));
}
BENCHMARK(SmallCaseExact)->Args({6, 14})->Args({8, 20})->Unit(benchmark::kMicrosecond);

void SmallCaseExhaustive(benchmark::State &state)
{
    const std::vector<double> sides = polygonSides(static_cast<int>(state.range(0)), 330);
    const std::vector<int> widths = smallWidths(static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(tamblor::testing::ExhaustiveDistribution(sides, widths).run());
}
BENCHMARK(SmallCaseExhaustive)->Args({6, 14})->Args({8, 20})->Unit(benchmark::kMicrosecond);

} // namespace
