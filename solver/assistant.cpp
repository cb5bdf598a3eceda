#include "assistant.h"

#include "level_solver.h"

#include <algorithm>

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
// smallest set not yet taken. Beyond `budget` steps the best found so far stands: it takes
// every set, if perhaps with more units than needed.
class THittingSet {
public:
    THittingSet(const std::vector<std::vector<int>>& sets, int units, std::stop_token stop)
        : sets_(sets)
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
    static constexpr long kBudget = 2'000'000;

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
        if (chosen_.size() + 1 >= best_.size()) return; // one more would not be fewer
        for (int u : *set) {
            taken_[static_cast<size_t>(u)] = 1;
            chosen_.push_back(u);
            Branch();
            chosen_.pop_back();
            taken_[static_cast<size_t>(u)] = 0;
        }
    }

    const std::vector<std::vector<int>>& sets_;
    std::vector<char> taken_;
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

TAdditions ProposeAdditions(
    const TClueGrid& clues, const TLoopEdges& answer, TSymmetry symmetry, std::stop_token stop)
{
    TAdditions result;
    const int rows = clues.Rows(), cols = clues.Cols();
    const TClueGrid target = AnswerClues(rows, cols, answer);
    const std::vector<std::vector<TCellPos>> units = Units(clues, symmetry, false);
    TLoopEdges sortedAnswer = answer;
    std::sort(sortedAnswer.begin(), sortedAnswer.end());
    std::vector<std::vector<int>> sets; // for each other answer found, the units that tell it apart
    for (;;) {
        const std::vector<int> chosen = THittingSet(sets, static_cast<int>(units.size()), stop).Fewest();
        TClueGrid trial = clues;
        for (int u : chosen)
            for (const TCellPos& cell : units[static_cast<size_t>(u)])
                trial.SetClue(cell.I, cell.J, target.Clue(cell.I, cell.J));
        const TSolveResult count = CountSolutions(trial, stop);
        if (count.Cancelled || stop.stop_requested()) {
            result.Cancelled = true;
            return result;
        }
        if (count.Count == scOne) {
            for (int u : chosen)
                for (const TCellPos& cell : units[static_cast<size_t>(u)])
                    result.Clues.push_back({cell, target.Clue(cell.I, cell.J)});
            std::sort(result.Clues.begin(), result.Clues.end(), [](const TClueAt& a, const TClueAt& b) {
                return a.Cell.I != b.Cell.I ? a.Cell.I < b.Cell.I : a.Cell.J < b.Cell.J;
            });
            return result;
        }
        bool grew = false;
        for (const TLoopEdges& other : count.Solutions) {
            TLoopEdges sorted = other;
            std::sort(sorted.begin(), sorted.end());
            if (sorted == sortedAnswer) continue;
            const TClueGrid apart = AnswerClues(rows, cols, other);
            std::vector<int> set;
            for (size_t u = 0; u < units.size(); ++u)
                if (std::any_of(units[u].begin(), units[u].end(),
                        [&](TCellPos c) { return apart.Clue(c.I, c.J) != target.Clue(c.I, c.J); }))
                    set.push_back(static_cast<int>(u));
            if (set.empty()) { // no clue tells the two apart
                result.Possible = false;
                return result;
            }
            sets.push_back(std::move(set));
            grew = true;
        }
        if (!grew) { // `answer` meets no clues of the board: nothing to add keeps it
            result.Possible = false;
            return result;
        }
    }
}

TConflict FindConflict(const TClueGrid& clues, std::stop_token stop)
{
    TConflict result;
    TClueGrid current = clues;
    for (int i = 1; i <= clues.Rows(); ++i)
        for (int j = 1; j <= clues.Cols(); ++j) {
            const uint8_t clue = current.Clue(i, j);
            if (clue == kNoClue) continue;
            current.SetClue(i, j, kNoClue);
            const TSolveResult count = CountSolutions(current, stop);
            if (count.Cancelled) {
                result.Cancelled = true;
                return result;
            }
            if (count.Count == scNone) continue; // the others fight without it
            current.SetClue(i, j, clue);
            result.Cells.push_back({i, j});
        }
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
