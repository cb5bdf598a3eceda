#include "assistant.h"

#include "level_solver.h"
#include "search.h"

#include <algorithm>
#include <memory>

namespace quarvel {

namespace {

// The cells whose clues are proposed together: each orbit's cells that `wanted` picks.
std::vector<std::vector<TCellPos>> Units(const TClueGrid& clues, TSymmetry symmetry, bool wantClued)
{
    std::vector<std::vector<TCellPos>> units;
    for (const std::vector<TCellPos>& orbit : SymmetryOrbits(symmetry, clues.Rows(), clues.Cols())) {
        std::vector<TCellPos> unit;
        for (const TCellPos& cell : orbit)
            if ((clues.Clue(cell.I, cell.J) != kNoClue) == wantClued) unit.push_back(cell);
        if (!unit.empty()) units.push_back(std::move(unit));
    }
    return units;
}

// The fewest units that take at least one of every set, by branch and bound from the
// smallest set not yet taken. A set that holds another is taken with it and left out. The
// bound: sets not yet taken that share no unit each want one of their own. Beyond `kBudget`
// steps the best found so far stands: it takes every set, if perhaps with more units than
// needed.
class THittingSet {
public:
    THittingSet(const std::vector<std::vector<int>>& sets, int units, std::stop_token stop)
        : sets_(Smallest(sets))
        , taken_(static_cast<size_t>(units), 0)
        , stop_(std::move(stop))
    {
    }

    std::vector<int> Fewest()
    {
        best_ = Greedy();
        Branch();
        return best_;
    }

private:
    static constexpr long kBudget = 50'000;

    // The sets (each sorted) that hold no other set, smallest first.
    static std::vector<std::vector<int>> Smallest(std::vector<std::vector<int>> sets)
    {
        for (std::vector<int>& set : sets)
            std::sort(set.begin(), set.end());
        std::sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
        std::vector<std::vector<int>> kept;
        for (const std::vector<int>& set : sets)
            if (std::none_of(kept.begin(), kept.end(), [&](const std::vector<int>& smaller) {
                    return std::includes(set.begin(), set.end(), smaller.begin(), smaller.end());
                }))
                kept.push_back(set);
        return kept;
    }
    // How many units at least the sets not yet taken still want.
    int LowerBound()
    {
        std::vector<int> used;
        int bound = 0;
        for (const std::vector<int>& set : sets_) { // smallest first
            if (Hit(set)) continue;
            if (std::any_of(
                    set.begin(), set.end(), [&](int u) { return marked_[static_cast<size_t>(u)] != 0; }))
                continue;
            ++bound;
            for (int u : set) {
                marked_[static_cast<size_t>(u)] = 1;
                used.push_back(u);
            }
        }
        for (int u : used)
            marked_[static_cast<size_t>(u)] = 0;
        return bound;
    }

    bool Hit(const std::vector<int>& set) const
    {
        return std::any_of(
            set.begin(), set.end(), [&](int u) { return taken_[static_cast<size_t>(u)] != 0; });
    }
    const std::vector<int>* SmallestUnhit() const
    {
        const std::vector<int>* smallest = nullptr;
        for (const std::vector<int>& set : sets_)
            if (!Hit(set) && (!smallest || set.size() < smallest->size())) smallest = &set;
        return smallest;
    }
    // Repeatedly the unit in most sets not yet taken.
    std::vector<int> Greedy()
    {
        std::vector<int> chosen;
        while (SmallestUnhit()) {
            std::vector<int> count(taken_.size(), 0);
            for (const std::vector<int>& set : sets_)
                if (!Hit(set))
                    for (int u : set)
                        ++count[static_cast<size_t>(u)];
            const int u = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
            taken_[static_cast<size_t>(u)] = 1;
            chosen.push_back(u);
        }
        for (int u : chosen)
            taken_[static_cast<size_t>(u)] = 0;
        return chosen;
    }
    void Branch()
    {
        if (++steps_ > kBudget || stop_.stop_requested()) return;
        const std::vector<int>* set = SmallestUnhit();
        if (!set) {
            if (chosen_.size() < best_.size()) best_ = chosen_;
            return;
        }
        if (chosen_.size() + static_cast<size_t>(LowerBound()) >= best_.size()) return; // no fewer this way
        for (int u : *set) {
            taken_[static_cast<size_t>(u)] = 1;
            chosen_.push_back(u);
            Branch();
            chosen_.pop_back();
            taken_[static_cast<size_t>(u)] = 0;
        }
    }

    const std::vector<std::vector<int>> sets_;
    std::vector<char> taken_;
    std::vector<char> marked_ = std::vector<char>(taken_.size(), 0); // for LowerBound
    std::vector<int> chosen_;
    std::vector<int> best_;
    long steps_ = 0;
    std::stop_token stop_;
};

std::vector<TCellPos> RowOrder(std::vector<TCellPos> cells)
{
    std::sort(cells.begin(), cells.end(),
        [](TCellPos a, TCellPos b) { return a.I != b.I ? a.I < b.I : a.J < b.J; });
    return cells;
}

} // namespace

TClueGrid AnswerClues(int rows, int cols, const TLoopEdges& answer)
{
    TClueGrid clues(rows, cols);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j)
            clues.SetClue(i, j, 0);
    const auto count = [&](int i, int j) {
        if (i >= 1 && i <= rows && j >= 1 && j <= cols) clues.SetClue(i, j, clues.Clue(i, j) + 1);
    };
    for (const TEdgePos& edge : answer) {
        if (edge.Row % 2 == 1) { // along a row of dots: the cells above and below
            count((edge.Row - 1) / 2, edge.Col / 2);
            count((edge.Row + 1) / 2, edge.Col / 2);
        } else { // along a column of dots: the cells left and right
            count(edge.Row / 2, (edge.Col - 1) / 2);
            count(edge.Row / 2, (edge.Col + 1) / 2);
        }
    }
    return clues;
}

namespace {

// Rounds of the exact search: enough for small boards, while on a large one each round
// costs a count of the whole board and a longer search for the fewest units.
int ExactRounds(const TClueGrid& clues)
{
    return clues.Rows() * clues.Cols() <= 400 ? 40 : 6;
}

// What every proposal of additions shares: the board, the answer to keep, the units of
// empty cells and the sets of them that the other answers found so far ask to be taken.
class TAdditionSearch {
public:
    TAdditionSearch(
        const TClueGrid& clues, const TLoopEdges& answer, TSymmetry symmetry, std::stop_token stop)
        : clues_(clues)
        , target_(AnswerClues(clues.Rows(), clues.Cols(), answer))
        , units_(Units(clues, symmetry, false))
        , answer_(Sorted(answer))
        , stop_(std::move(stop))
    {
    }

    // Exact: the fewest units that take every set found, tried until no other answer is
    // left, for at most `rounds` rounds. Nothing when the rounds run out.
    std::optional<std::vector<int>> Fewest(int rounds)
    {
        for (int round = 0; round < rounds; ++round) {
            std::vector<int> chosen = THittingSet(sets_, static_cast<int>(units_.size()), stop_).Fewest();
            if (!Try(chosen)) return chosen;
            if (!Possible() || Cancelled()) return std::nullopt;
        }
        return std::nullopt;
    }

    // One unit of each other answer found, the one most other answers so far ask for, until
    // none is left; then each unit in turn left out when the answer stays alone without it.
    // None of those proposed could then be left out.
    std::vector<int> Enough()
    {
        std::vector<int> chosen;
        while (Try(chosen)) {
            if (!Possible() || Cancelled()) return {};
            TakeOneOfEach(chosen);
        }
        for (size_t k = chosen.size(); k-- > 0;) {
            if (OnlyOneTells(chosen, chosen[k])) continue; // an answer found comes back without it
            std::vector<int> fewer = chosen;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(k));
            if (!Try(fewer, 2)) chosen = std::move(fewer);
            if (Cancelled()) return {};
        }
        return chosen;
    }

    bool Possible() const { return possible_; }
    bool Cancelled() const { return cancelled_ || stop_.stop_requested(); }
    std::vector<TClueAt> Clues(const std::vector<int>& chosen) const
    {
        std::vector<TClueAt> clues;
        for (int u : chosen)
            for (const TCellPos& cell : units_[static_cast<size_t>(u)])
                clues.push_back({cell, target_.Clue(cell.I, cell.J)});
        std::sort(clues.begin(), clues.end(), [](const TClueAt& a, const TClueAt& b) {
            return a.Cell.I != b.Cell.I ? a.Cell.I < b.Cell.I : a.Cell.J < b.Cell.J;
        });
        return clues;
    }

private:
    static constexpr size_t kAnswersToLearn = 16;
    // Beyond the second answer a count looks for more only so long: with a few answers
    // only, proving there are no more can take far longer than the count to two.
    static constexpr uint64_t kLearningNodes = 20'000;

    // For every set that `chosen` does not take yet, the unit of it that most sets ask for.
    void TakeOneOfEach(std::vector<int>& chosen) const
    {
        std::vector<int> asked(units_.size(), 0);
        for (const std::vector<int>& set : sets_)
            for (int u : set)
                ++asked[static_cast<size_t>(u)];
        std::vector<char> taken(units_.size(), 0);
        for (int u : chosen)
            taken[static_cast<size_t>(u)] = 1;
        for (const std::vector<int>& set : sets_) {
            if (std::any_of(
                    set.begin(), set.end(), [&](int u) { return taken[static_cast<size_t>(u)] != 0; }))
                continue;
            const int u = *std::max_element(set.begin(), set.end(),
                [&](int a, int b) { return asked[static_cast<size_t>(a)] < asked[static_cast<size_t>(b)]; });
            taken[static_cast<size_t>(u)] = 1;
            chosen.push_back(u);
        }
    }
    // Whether some other answer found is told apart by `unit` alone of `chosen`: without
    // the unit it meets the clues again.
    bool OnlyOneTells(const std::vector<int>& chosen, int unit) const
    {
        std::vector<char> taken(units_.size(), 0);
        for (int u : chosen)
            taken[static_cast<size_t>(u)] = u != unit;
        return std::any_of(sets_.begin(), sets_.end(), [&](const std::vector<int>& set) {
            return std::binary_search(set.begin(), set.end(), unit)
                && std::none_of(
                    set.begin(), set.end(), [&](int u) { return taken[static_cast<size_t>(u)] != 0; });
        });
    }

    static TLoopEdges Sorted(TLoopEdges edges)
    {
        std::sort(edges.begin(), edges.end());
        return edges;
    }

    // Whether another answer than the one kept meets the clues with `chosen` added; each
    // found adds the set of units that tell it apart. The search goes on for up to
    // `answers`: on a large board most of a count is its start, and every other answer
    // found may save a count.
    bool Try(const std::vector<int>& chosen, size_t answers = kAnswersToLearn)
    {
        TClueGrid trial = clues_;
        for (int u : chosen)
            for (const TCellPos& cell : units_[static_cast<size_t>(u)])
                trial.SetClue(cell.I, cell.J, target_.Clue(cell.I, cell.J));
        TSolveResult count = Count(trial, {kLearningNodes, answers});
        if (count.Cancelled && !cancelled_ && !Others(count)) count = Count(trial, {UINT64_MAX, 2});
        if (cancelled_) return true;
        if (!count.Cancelled && count.Count == scOne) return false; // else it gave up with others found
        bool other = false;
        for (const TLoopEdges& found : count.Solutions) {
            if (Sorted(found) == answer_) continue;
            other = true;
            Learn(found);
        }
        if (!other) possible_ = false; // the answer kept meets no clue of the board
        return true;
    }
    // A count that stops at `limits`; one that gives up is Cancelled with what it found.
    TSolveResult Count(const TClueGrid& trial, TSearch::TLimits limits)
    {
        const auto search = std::make_unique<TSearch>(trial, stop_, limits);
        TSolveResult count = search->Run({});
        if (count.Cancelled && !search->GaveUp()) cancelled_ = true;
        return count;
    }
    bool Others(const TSolveResult& count) const
    {
        return std::any_of(count.Solutions.begin(), count.Solutions.end(),
            [&](const TLoopEdges& found) { return Sorted(found) != answer_; });
    }
    void Learn(const TLoopEdges& other)
    {
        const TClueGrid apart = AnswerClues(clues_.Rows(), clues_.Cols(), other);
        std::vector<int> set;
        for (size_t u = 0; u < units_.size(); ++u)
            if (std::any_of(units_[u].begin(), units_[u].end(),
                    [&](TCellPos c) { return apart.Clue(c.I, c.J) != target_.Clue(c.I, c.J); }))
                set.push_back(static_cast<int>(u));
        if (set.empty())
            possible_ = false; // no clue tells the two apart
        else
            sets_.push_back(std::move(set));
    }

    const TClueGrid& clues_;
    TClueGrid target_;
    std::vector<std::vector<TCellPos>> units_;
    TLoopEdges answer_;
    std::stop_token stop_;
    std::vector<std::vector<int>> sets_;
    bool possible_ = true;
    bool cancelled_ = false;
};

} // namespace

TAdditions ProposeAdditions(
    const TClueGrid& clues, const TLoopEdges& answer, TSymmetry symmetry, std::stop_token stop)
{
    TAdditions result;
    TAdditionSearch search(clues, answer, symmetry, stop);
    // The exact search settles small boards in a few rounds; on a large one the other
    // answers are too many to list, and the proposal is one none of whose clues could go.
    std::optional<std::vector<int>> chosen = search.Fewest(ExactRounds(clues));
    if (!chosen && search.Possible() && !search.Cancelled()) chosen = search.Enough();
    result.Cancelled = search.Cancelled();
    result.Possible = search.Possible();
    if (chosen && result.Possible && !result.Cancelled) result.Clues = search.Clues(*chosen);
    return result;
}

TRemovals ProposeRemovals(const TClueGrid& clues, TRuleFamily level, TSymmetry symmetry, std::stop_token stop)
{
    TRemovals result;
    TLevelSolver solver(clues, stop);
    if (!solver.Solves(level)) {
        result.Cancelled = solver.Stopped();
        return result;
    }
    for (const std::vector<TCellPos>& unit : Units(clues, symmetry, true)) {
        for (const TCellPos& cell : unit)
            solver.SetClue(cell.I, cell.J, kNoClue);
        const bool solves = solver.Solves(level);
        if (solver.Stopped()) {
            result.Cancelled = true;
            return result;
        }
        if (solves) {
            result.Cells.insert(result.Cells.end(), unit.begin(), unit.end());
            continue;
        }
        for (const TCellPos& cell : unit)
            solver.SetClue(cell.I, cell.J, clues.Clue(cell.I, cell.J));
    }
    result.Cells = RowOrder(std::move(result.Cells));
    return result;
}

} // namespace quarvel
