#pragma once
// The exhaustive word dealing, walked literally: every way of cutting the words,
// in order, over the sides, side 0 first and each side taking as few words as
// possible first; the first assignment of strictly least cost wins. Exponential:
// kept as the reference that the fast search is checked and timed against.

#include <span>
#include <vector>

namespace tamblor::testing {

class ExhaustiveDistribution {
public:
    ExhaustiveDistribution(std::span<const double> lengths, std::span<const int> widths)
        : lengths_(lengths.begin(), lengths.end()), widths_(widths.begin(), widths.end()),
          sides_(static_cast<int>(lengths.size())), words_(static_cast<int>(widths.size())),
          width_(static_cast<std::size_t>(sides_) + 1, 0), first_(static_cast<std::size_t>(sides_) + 1, -1)
    {
    }

    // First word (from 1) of every side, 0 for none.
    std::vector<int> run()
    {
        searchDistribution(0, 0);
        std::vector<int> result(static_cast<std::size_t>(sides_), 0);
        for (int k = 0; k < sides_; ++k)
            result[static_cast<std::size_t>(k)] = bestFirst_[static_cast<std::size_t>(k)] + 1;
        return result;
    }

    double bestCost() const { return bestCost_; }
    long long evaluations() const { return evaluations_; }
    // How many assignments have the least cost (more than one: the tie rule chose).
    long long assignmentsAtBestCost() const { return atBest_; }

private:
    void searchDistribution(int s, int j)
    {
        width_[static_cast<std::size_t>(s)] = 0;
        if (s == sides_) {
            evaluate();
            return;
        }
        if (j > words_ - 1) {
            first_[static_cast<std::size_t>(s)] = -1;
            searchDistribution(s + 1, j);
            return;
        }
        first_[static_cast<std::size_t>(s)] = j;
        for (int v = j; v <= words_ - 1; ++v) {
            width_[static_cast<std::size_t>(s)] += widths_[static_cast<std::size_t>(v)];
            if (s < sides_ - 1 || v == words_ - 1)
                searchDistribution(s + 1, v + 1);
        }
    }

    void evaluate()
    {
        ++evaluations_;
        double cost = 0;
        for (int k = 0; k < sides_; ++k) {
            const double length = lengths_[static_cast<std::size_t>(k)];
            const int width = width_[static_cast<std::size_t>(k)];
            cost = cost + (width == 0 ? length * 1000 : length / width);
        }
        if (haveBest_ && cost == bestCost_)
            ++atBest_;
        if (!haveBest_ || cost < bestCost_) {
            atBest_ = 1;
            haveBest_ = true;
            bestCost_ = cost;
            bestFirst_.assign(first_.begin(), first_.begin() + sides_);
        }
    }

    std::vector<double> lengths_;
    std::vector<int> widths_;
    int sides_;
    int words_;
    std::vector<int> width_;
    std::vector<int> first_;
    std::vector<int> bestFirst_;
    double bestCost_ = 0;
    bool haveBest_ = false;
    long long evaluations_ = 0;
    long long atBest_ = 0;
};

// The cost the exhaustive search gives an assignment (first words from 1, 0 for none).
inline double assignmentCost(std::span<const double> lengths, std::span<const int> widths, std::span<const int> first)
{
    const int sides = static_cast<int>(lengths.size());
    const int words = static_cast<int>(widths.size());
    double cost = 0;
    for (int k = 0; k < sides; ++k) {
        int width = 0;
        const int from = first[static_cast<std::size_t>(k)];
        if (from > 0) {
            int to = words; // one past the side's last word
            if (k + 1 < sides && first[static_cast<std::size_t>(k) + 1] > 0)
                to = first[static_cast<std::size_t>(k) + 1] - 1;
            for (int v = from - 1; v < to; ++v)
                width += widths[static_cast<std::size_t>(v)];
        }
        const double length = lengths[static_cast<std::size_t>(k)];
        cost = cost + (width == 0 ? length * 1000 : length / width);
    }
    return cost;
}

} // namespace tamblor::testing
