#pragma once

#include "block_check.h"
#include "deduce.h"
#include "search_state.h"

#include <optional>
#include <utility>
#include <vector>
#include <stop_token>

namespace quarvel {

// Does a level's rules finish the puzzle? The generator asks this of thousands of clue sets
// that differ in a cell or two, so one working board is kept and taken back to the start
// between questions. The rules of every family up to the level run until none decides
// more. Each rule only ever adds to what is known, so what they decide in the end does not
// depend on their order: the answer is Deduce's Decided, without its record of which family
// found which edge, and without a whole-board pass per stronger edge.
class TLevelSolver {
public:
    explicit TLevelSolver(const TClueGrid& clues, std::stop_token stop = {});

    int Rows() const { return state_.Rows(); }
    int Cols() const { return state_.Cols(); }
    // Cells as on the board, i = 1..Rows, j = 1..Cols.
    uint8_t Clue(int i, int j) const { return static_cast<uint8_t>(state_.Clue(Cell(i, j))); }
    void SetClue(int i, int j, uint8_t clue) { state_.SetClue(Cell(i, j), clue); }

    // True when the rules up to `level` decide every edge without a contradiction: the
    // clues then have exactly one answer. False also when stopped (see Stopped).
    bool Solves(TRuleFamily level);

    // A quick test that can only say no. Every edge outside a rectangle of cells is fixed as
    // in `answer` (lattice positions of its lines) and the rules look only inside. As they
    // never conclude less from more, a no here (the rectangle not finished) is a no for the
    // whole puzzle; a yes still has to be shown by Solves. Clues may change inside the
    // rectangle meanwhile; SolvesInside, Solves and FixOutside again all start over from
    // what is fixed.
    void FixOutside(const TLoopEdges& answer, int top, int left, int bottom, int right);
    bool SolvesInside(TRuleFamily level);

    // Many looks from one start: the rules run once with fewer clues (PrepareCore, true
    // when that finishes the puzzle already), then for each look the clues added back
    // (SetClue, at the core) are followed up from there (SolvesFromCore). What the rules
    // found with fewer clues holds with more, so each look ends where one from the start
    // would. Inside the rectangle after FixOutside, or on the whole board after Solves.
    bool PrepareCore(TRuleFamily level);
    bool SolvesFromCore(TRuleFamily level, const std::vector<std::pair<int, int>>& added);
    bool Stopped() const { return stop_.stop_requested() || state_.Stopped(); }

private:
    int Cell(int i, int j) const { return state_.Pos(2 * i, 2 * j); }
    void SetArea(int top, int left, int bottom, int right); // in cells
    void EnqueueArea();
    bool Close(TRuleFamily level);
    bool Apply(TRuleFamily level);
    template <TLocalRules R> bool Settle(bool patterns, bool blocks);
    bool Patterns();
    bool Trials(int& forced);

    TSearchState state_;
    TBlockCheck blocks_;
    std::stop_token stop_;
    TSearchState::TMark root_;
    TSearchState::TMark fixed_; // the edges outside the rectangle set
    TSearchState::TMark core_; // and what the rules found inside from there
    bool fixedFits_ = true;
    int area_[4] = {}; // the rectangle in lattice rows and columns, with its outline
    std::vector<int8_t> answer_; // scratch: the answer by lattice position
};

// The weakest level whose rules finish the clues, or nothing when none does ("beyond": it
// takes search, or the clues have no answer or several). Stopped: nothing as well.
std::optional<TRuleFamily> LevelOf(const TClueGrid& clues, std::stop_token stop = {});

} // namespace quarvel
