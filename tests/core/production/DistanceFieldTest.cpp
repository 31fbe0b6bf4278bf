// Exact squared distances on a pixel grid against a brute-force search, for
// grids where the nearest pixel lies along a column, along a row, diagonally,
// nowhere, or at the grid's far edges; and the opening that finds thin parts.

#include "core/production/DistanceField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace tamblor;

namespace {

PixelGrid gridOf(const std::vector<std::string> &rows)
{
    PixelGrid grid;
    grid.height = static_cast<int>(rows.size());
    grid.width = static_cast<int>(rows.front().size());
    for (const std::string &row : rows)
        for (char c : row)
            grid.on.push_back(c == '#' ? 1 : 0);
    return grid;
}

// The squared distance from every pixel to the nearest pixel whose membership is member.
std::vector<float> bruteForce(const PixelGrid &grid, bool member)
{
    std::vector<float> field;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            double best = std::numeric_limits<double>::infinity();
            for (int v = 0; v < grid.height; ++v)
                for (int u = 0; u < grid.width; ++u)
                    if (grid.at(u, v) == member)
                        best = std::min(best, double(u - x) * (u - x) + double(v - y) * (v - y));
            field.push_back(static_cast<float>(best));
        }
    return field;
}

void expectSameField(const std::vector<float> &got, const std::vector<float> &want, const char *what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (std::isinf(want[i]))
            EXPECT_GT(got[i], 1e19f) << what << " at " << i;
        else
            EXPECT_EQ(got[i], want[i]) << what << " at " << i;
    }
}

PixelGrid randomGrid(int width, int height, double density, unsigned seed)
{
    std::mt19937 random(seed);
    std::bernoulli_distribution on(density);
    PixelGrid grid{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        grid.on.push_back(on(random) ? 1 : 0);
    return grid;
}

} // namespace

TEST(DistanceField, MatchesBruteForceBothWays)
{
    const std::vector<std::pair<const char *, PixelGrid>> cases = {
        {"one pixel", gridOf({".....", ".....", "..#..", ".....", "....."})},
        {"corner pixels", gridOf({"#......", ".......", "......#"})},
        {"a column", gridOf({"..#.", "..#.", "..#.", "..#.", "..#.", "..#."})},
        {"a row", gridOf({"........", "########", "........"})},
        {"empty", gridOf({"....", "....", "...."})},
        {"full", gridOf({"###", "###"})},
        {"one row grid", gridOf({"..#....#.."})},
        {"one column grid", gridOf({".", ".", "#", ".", "."})},
        {"sparse", randomGrid(37, 23, 0.03, 1)},
        {"dense", randomGrid(29, 41, 0.6, 2)},
        {"wide", randomGrid(150, 9, 0.01, 3)},
    };
    std::vector<float> reused; // memory of a larger field, reused for a smaller one
    for (const auto &[name, grid] : cases) {
        expectSameField(squaredDistanceToSet(grid), bruteForce(grid, true), name);
        expectSameField(squaredDistanceToOutside(grid), bruteForce(grid, false), name);
        squaredDistanceToSet(grid, reused);
        expectSameField(reused, bruteForce(grid, true), name);
    }
}

TEST(DistanceField, ThinPartsAreWhatADiscCannotReach)
{
    // A bar 9 pixels thick beside a line 2 pixels thick.
    std::vector<std::string> rows(14, std::string(40, '.'));
    for (int y = 1; y <= 9; ++y)
        for (int x = 2; x < 20; ++x)
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
    for (int y = 11; y <= 12; ++y)
        for (int x = 2; x < 38; ++x)
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
    const PixelGrid grid = gridOf(rows);
    std::vector<float> scratch;
    const PixelGrid thin = thinParts(grid, 3.0, squaredDistanceToOutside(grid), scratch);
    EXPECT_FALSE(thin.at(10, 5)); // the bar's middle
    EXPECT_FALSE(thin.at(10, 1)); // its edge, covered by a disc inside it
    for (int x = 2; x < 38; ++x)
        EXPECT_TRUE(thin.at(x, 11) && thin.at(x, 12)) << x; // the whole line
    // Paper is never thin ink.
    EXPECT_FALSE(thin.at(30, 5));
}
