#include "core/text/WordDistribution.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace tamblor {

namespace {

// The characters of text from 1-based position `from`, at most `count` of them;
// empty when the start lies past the end or the count is not positive.
QString copyText(const QString &text, qsizetype from, qsizetype count)
{
    if (count <= 0 || from > text.size())
        return {};
    return text.mid(from - 1, count);
}

} // namespace

std::vector<QString> splitWords(const QString &text)
{
    std::vector<QString> words;
    bool started = false;
    qsizetype spaces = 0;
    qsizetype start = 0; // the current word begins at position start + 1
    const qsizetype length = text.size();
    for (qsizetype p = 1; p <= length; ++p) {
        const bool isSpace = text.at(p - 1) == QLatin1Char(' ');
        if (isSpace) {
            if (started)
                ++spaces;
        } else if (!started) {
            started = true;
        } else if (text.at(p - 2) == QLatin1Char(' ')) {
            words.push_back(copyText(text, start + 1, p - start - spaces / 2 - 2));
            start = p - spaces / 2 - 1;
            spaces = 0;
        }
    }
    words.push_back(copyText(text, start + 1, length + 1 - start - spaces / 2));
    return words;
}

int wrapSide(int x, int sideCount)
{
    if (sideCount < 1)
        return 0;
    return ((x - 1) % sideCount + sideCount) % sideCount + 1;
}

double rangeCost(double a, double total, int upperWidth, int lowerWidth)
{
    if (a > total)
        return 10000000.0;
    const double upper = a == 0 ? upperWidth * 1000.0 : upperWidth / a;
    const double lower = a == total ? lowerWidth * 1000.0 : lowerWidth / (total - a);
    return upper + lower;
}

SideRange chooseSideRange(std::span<const double> sideLengths, int upperWidth, int lowerWidth)
{
    const int sideCount = static_cast<int>(sideLengths.size());
    if (sideCount < 1)
        return {};
    double total = 0;
    for (double length : sideLengths)
        total += length;

    auto lengthOf = [&](int before, int after) {
        double a = 0;
        for (int m = -before; m < after; ++m)
            a += sideLengths[static_cast<std::size_t>(wrapSide(sideCount + 1 + m, sideCount) - 1)];
        return a;
    };

    SideRange best;
    double bestCost = 0;
    bool haveBest = false;
    for (int t = 0; t <= sideCount; ++t) {
        const int candidates[3][2] = {{t + 1, t + 1}, {t, t + 1}, {t + 1, t}};
        for (const auto &[before, after] : candidates) {
            const double cost = rangeCost(lengthOf(before, after), total, upperWidth, lowerWidth);
            if (!haveBest || cost < bestCost) {
                haveBest = true;
                bestCost = cost;
                best = {-before, after};
            }
        }
    }
    return best;
}

namespace {

// Doubles mapped onto unsigned integers in the same order (-inf < ... < -0 <
// +0 < ... < +inf), so that a search can step through every double in between.
std::uint64_t orderedKey(double x)
{
    const auto bits = std::bit_cast<std::uint64_t>(x);
    constexpr std::uint64_t sign = std::uint64_t{1} << 63;
    return (bits & sign) ? ~bits : (bits | sign);
}

double fromOrderedKey(std::uint64_t key)
{
    constexpr std::uint64_t sign = std::uint64_t{1} << 63;
    return std::bit_cast<double>((key & sign) ? (key & ~sign) : ~key);
}

// The largest double p for which p + cost, rounded as the machine adds, is at
// most limit. p + cost grows (weakly) with p, so the answer splits the doubles
// into "reaches" and "does not"; the search starts at limit - cost, which is
// within an ulp or two in the usual case, and widens only when needed.
double largestPrefixWithin(double cost, double limit)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (limit == inf)
        return inf;
    auto fits = [&](std::uint64_t key) { return fromOrderedKey(key) + cost <= limit; };

    const std::uint64_t lowest = orderedKey(-inf);
    const std::uint64_t highest = orderedKey(inf);
    std::uint64_t guess = orderedKey(limit - cost);
    if (guess < lowest || guess > highest) // limit - cost gave NaN
        guess = lowest;
    std::uint64_t fitting; // fits
    std::uint64_t failing; // does not fit
    if (fits(guess)) {
        fitting = guess;
        failing = highest;
        for (std::uint64_t step = 1; highest - fitting > step; step *= 2) {
            if (!fits(fitting + step)) {
                failing = fitting + step;
                break;
            }
            fitting += step;
        }
    } else {
        failing = guess;
        fitting = lowest;
        for (std::uint64_t step = 1; failing - lowest > step; step *= 2) {
            if (fits(failing - step)) {
                fitting = failing - step;
                break;
            }
            failing -= step;
        }
    }
    while (failing - fitting > 1) {
        const std::uint64_t middle = fitting + (failing - fitting) / 2;
        if (fits(middle))
            fitting = middle;
        else
            failing = middle;
    }
    return fromOrderedKey(fitting);
}

// The (side, next word) table and the moves between its states.
class Distribution {
public:
    Distribution(std::span<const double> lengths, std::span<const int> widths)
        : lengths_(lengths), sides_(static_cast<int>(lengths.size())), words_(static_cast<int>(widths.size())),
          prefixWidth_(static_cast<std::size_t>(words_) + 1, 0)
    {
        for (int v = 0; v < words_; ++v)
            prefixWidth_[static_cast<std::size_t>(v) + 1] =
                prefixWidth_[static_cast<std::size_t>(v)] + widths[static_cast<std::size_t>(v)];
    }

    std::vector<int> solve()
    {
        std::vector<int> first(static_cast<std::size_t>(sides_), 0);
        if (sides_ == 0)
            return first;
        const double leastCost = forwardLeastCost();
        const std::vector<double> limit = backwardLimits(leastCost);
        double cost = 0;
        int next = 0;
        for (int s = 0; s < sides_; ++s) {
            if (next >= words_) {
                cost += sideCost(s, next, next);
                continue;
            }
            first[static_cast<std::size_t>(s)] = next + 1;
            int end = words_ - 1; // fallback only: some move always keeps the least cost reachable
            for (int v = firstWordAllowed(s, next); v < words_; ++v) {
                if (cost + sideCost(s, next, v + 1) <= limit[index(s + 1, v + 1)]) {
                    end = v;
                    break;
                }
            }
            cost += sideCost(s, next, end + 1);
            next = end + 1;
        }
        return first;
    }

private:
    std::size_t index(int side, int next) const
    {
        return static_cast<std::size_t>(side) * static_cast<std::size_t>(words_ + 1) + static_cast<std::size_t>(next);
    }

    // Cost of side s holding words from..to-1 (none when from = to).
    double sideCost(int s, int from, int to) const
    {
        const double length = lengths_[static_cast<std::size_t>(s)];
        const long long width =
            prefixWidth_[static_cast<std::size_t>(to)] - prefixWidth_[static_cast<std::size_t>(from)];
        return width == 0 ? length * 1000.0 : length / static_cast<double>(width);
    }

    // Side s starting at word `next` (< words_) may end at any word from
    // firstWordAllowed to the last one; the last side must take all the rest.
    int firstWordAllowed(int s, int next) const { return s < sides_ - 1 ? next : words_ - 1; }

    // Calls move(nextAfter, cost of the side) for every way side s can go on from word `next`.
    template <typename Move> void forEachMove(int s, int next, Move &&move) const
    {
        if (next >= words_) {
            move(next, sideCost(s, next, next));
            return;
        }
        for (int v = firstWordAllowed(s, next); v < words_; ++v)
            move(v + 1, sideCost(s, next, v + 1));
    }

    // The least total cost: the partial sums grow with their start, so the least
    // partial cost at each state is the only one that can lead to the least total.
    double forwardLeastCost() const
    {
        constexpr double none = std::numeric_limits<double>::quiet_NaN();
        std::vector<double> least(index(sides_, words_) + 1, none);
        least[index(0, 0)] = 0;
        for (int s = 0; s < sides_; ++s) {
            for (int j = 0; j <= words_; ++j) {
                const double here = least[index(s, j)];
                if (here != here) // unreachable
                    continue;
                forEachMove(s, j, [&](int to, double sideCost) {
                    double &there = least[index(s + 1, to)];
                    const double total = here + sideCost;
                    if (there != there || total < there)
                        there = total;
                });
            }
        }
        return least[index(sides_, words_)];
    }

    // For every state, the largest partial cost from which some way on still
    // ends at leastCost (the additions rounded exactly as the search does them).
    // Every state before the last side can go on to the end, and the last side
    // always ends at (sides_, words_), so no move leads to a dead state.
    std::vector<double> backwardLimits(double leastCost) const
    {
        constexpr double inf = std::numeric_limits<double>::infinity();
        std::vector<double> limit(index(sides_, words_) + 1, -inf);
        limit[index(sides_, words_)] = leastCost;
        for (int s = sides_ - 1; s >= 0; --s) {
            for (int j = 0; j <= words_; ++j) {
                double best = -inf;
                forEachMove(s, j, [&](int to, double sideCost) {
                    best = std::max(best, largestPrefixWithin(sideCost, limit[index(s + 1, to)]));
                });
                limit[index(s, j)] = best;
            }
        }
        return limit;
    }

    std::span<const double> lengths_;
    int sides_;
    int words_;
    std::vector<long long> prefixWidth_;
};

} // namespace

std::vector<int> distributeWords(std::span<const double> sideLengths, std::span<const int> wordWidths)
{
    return Distribution(sideLengths, wordWidths).solve();
}

} // namespace tamblor
