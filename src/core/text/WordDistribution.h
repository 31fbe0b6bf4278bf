#pragma once
// Dealing the words of a line over the sides of a segmented contour.
//
// Pure functions over plain data: side lengths in pixels (doubles), word widths
// in pixels (as the row's measureLine gives them). Nothing here draws or reads
// the document; SplitRowPlan.h builds the layout of one row on top of them.
//
// Numbering: the contour has S sides (pieces) numbered 1..S in path order.
// Side numbers are cyclic (see wrapSide). A "range" is a run of consecutive
// sides around the path's first vertex: sides sigma(a0) .. sigma(a4 - 1), where
// sigma(v) = wrapSide(S + 1 + v, S), a0 <= 0 <= a4 and a0 < a4.

#include <QString>

#include <span>
#include <vector>

namespace tamblor {

// A range lays words on at most this many sides, and a line deals at most this
// many words; SplitRowPlan lays what fits and reports the rest.
constexpr int kMaxRangeSides = 100;
constexpr int kMaxLineWords = 200;

// Cuts a line into words at spaces. A run of n spaces between two words loses
// one space: n - n/2 - 1 of the others stay at the end of the word before it and
// n/2 begin the word after it. Leading spaces stay at the start of the first
// word, trailing spaces at the end of the last. An empty text gives one empty
// word, so the result is never empty.
std::vector<QString> splitWords(const QString &text);

// Cyclic side number of x on a contour of sideCount sides: x = 1..S is side x,
// S + 1 is side 1 again, and 0 is side S. Returns 0 when sideCount < 1.
int wrapSide(int x, int sideCount);

// Cost of giving the upper line `a` pixels of the `total` pixels of the contour
// (the lower line gets the rest): 10 000 000 when a > total, else
// U / a + W / (total - a), with U * 1000 standing for U / 0 and W * 1000 for W / 0.
double rangeCost(double a, double total, int upperWidth, int lowerWidth);

struct SideRange {
    int a0 = 0; // -(sides taken before the first vertex)
    int a4 = 0; // sides taken from the first vertex on
    int size() const { return a4 - a0; }
};

// The upper line's range: of the candidates tried in the order (t+1, t+1),
// (t, t+1), (t+1, t) for t = 0..S, where (before, after) takes `before` sides
// ending at the first vertex and `after` sides starting there, the one with the
// smallest rangeCost; ties keep the earlier candidate. sideLengths holds sides
// 1..S (index 0 is side 1). A range can name a side twice when it is longer than
// S sides. With no side at all the result is {0, 0}.
SideRange chooseSideRange(std::span<const double> sideLengths, int upperWidth, int lowerWidth);

// Deals the words, in order, over the n sides of a range: side 0 takes the first
// words, side 1 the next ones, and so on; every side before the words run out
// takes at least one word and the last side takes all that remain. Of all such
// assignments it returns the one of least cost, the cost being the sum, in side
// order, of L[k] / width[k] (L[k] * 1000 when the side's width is 0). Among
// equal costs it returns the one an exhaustive search in that order meets first:
// the one that gives the earlier sides fewer words.
//
// The result has one entry per side: the number (from 1) of the side's first
// word, or 0 when the side gets no word. The lengths must be finite.
//
// The search is exact and takes O(n * N^2) time (N words) instead of the
// exponential exhaustive walk: a forward pass finds the least cost, a backward
// pass finds for every (side, next word) the largest partial cost from which
// that least cost is still reachable in floating point, and the choice is then
// made side by side, taking the fewest words that keep the least cost reachable.
std::vector<int> distributeWords(std::span<const double> sideLengths, std::span<const int> wordWidths);

} // namespace tamblor
