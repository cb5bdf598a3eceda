#include "play_marks.h"

#include "board/edge_order.h"
#include "board/game.h"
#include "board/play_analysis.h"
#include "board/side_flood.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quarvel {

namespace {

constexpr std::array<std::array<int, 2>, 4> kSides {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// Beyond this many changed edges at once (a cross-all, its undo, a read) everything is
// worked out afresh, which then costs less than edge by edge.
constexpr size_t kFollowAtMost = 64;

// An edge beyond the frame counts as crossed.
int8_t StateAt(const TGame& game, int row, int col)
{
    return game.IsEdgeOfPuzzle(row, col) ? game.Board.Unchecked(row, col).EdgeState() : esCrossed;
}

// The two cells beside an edge, or the two dots at its ends.
std::array<TLatticePos, 2> Beside(int row, int col)
{
    if (row % 2 == 1) return {{{row - 1, col}, {row + 1, col}}};
    return {{{row, col - 1}, {row, col + 1}}};
}
std::array<TLatticePos, 2> Ends(int row, int col)
{
    if (row % 2 == 1) return {{{row, col - 1}, {row, col + 1}}};
    return {{{row - 1, col}, {row + 1, col}}};
}

bool IsCell(const TGame& game, TLatticePos at)
{
    return at.Row >= 2 && at.Row <= 2 * game.RowCount && at.Col >= 2 && at.Col <= 2 * game.ColCount;
}

} // namespace

TPlayMarks::TPlayMarks(const TGame& game, TDisplayChoice choice)
{
    if (!choice.Mistakes && !choice.Sides) return;
    choice_ = choice;
    rows_ = 2 * game.RowCount + 3;
    cols_ = 2 * game.ColCount + 3;
    const size_t size = static_cast<size_t>(rows_) * static_cast<size_t>(cols_);
    bits_.assign(size, 0);
    states_.assign(size, esBlank);
    ForEachEdgeInPlayOrder(game.RowCount, game.ColCount,
        [&](int row, int col) { states_[Index(row, col)] = game.Board.Unchecked(row, col).EdgeState(); });
    if (choice.Mistakes) {
        met_.assign(size, 0);
        loopOf_.assign(size, 0);
        for (int r = 1; r <= 2 * game.RowCount + 1; ++r)
            for (int c = 1; c <= 2 * game.ColCount + 1; ++c) {
                if (r % 2 == 0 && c % 2 == 0) JudgeClue(game, r, c);
                if (r % 2 == 1 && c % 2 == 1) JudgeDot(game, r, c);
            }
        ForEachEdgeInPlayOrder(game.RowCount, game.ColCount, [&](int row, int col) {
            if (states_[Index(row, col)] == esLine && loopOf_[Index(row, col)] == 0) FindLoopAt(game, row, col);
        });
        JudgeLoops(game);
    }
    if (choice.Sides) SetAllSides(game);
}

void TPlayMarks::Follow(const TGame& game, std::span<const TLatticePos> changed, std::vector<TLatticePos>& touched)
{
    if (bits_.empty()) return;
    touched_ = &touched;
    if (changed.size() > kFollowAtMost) {
        TPlayMarks fresh(game, choice_);
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < cols_; ++c)
                if (fresh.At(r, c) != At(r, c)) touched.push_back({r, c});
        *this = std::move(fresh);
        return;
    }
    int moved = 0;
    TLatticePos last;
    int8_t lastWas = esBlank;
    for (const TLatticePos& edge : changed) {
        const size_t i = Index(edge.Row, edge.Col);
        const int8_t was = states_[i];
        states_[i] = game.Board.Unchecked(edge.Row, edge.Col).EdgeState();
        if (states_[i] == was) continue;
        ++moved;
        last = edge;
        lastWas = was;
        if (choice_.Mistakes) LocalChange(game, edge.Row, edge.Col);
    }
    if (choice_.Mistakes) JudgeLoops(game);
    if (choice_.Sides && moved > 0 && !FollowSides(game, moved == 1, last, lastWas)) SetAllSides(game);
    touched_ = nullptr;
}

// The sides after one changed edge, where that is sure to give what the whole flood would;
// false when the board must be flooded afresh. While the player's edges contradict each
// other nowhere, every cell joined to the outside has one side whatever the way to it, so
// an edge that joins nothing new or leaves its cells joined changes none; a contradiction
// anywhere makes the flood's order matter, and then only the flood can tell.
bool TPlayMarks::FollowSides(const TGame& game, bool single, TLatticePos edge, int8_t was)
{
    if (!single || conflicts_ > 0) return false;
    const auto [a, b] = Beside(edge.Row, edge.Col);
    const bool knownA = SideOf(game, a) != 0, knownB = SideOf(game, b) != 0;
    if (!knownA && !knownB) return true; // nothing about them was known, and nothing is now
    const int8_t now = states_[Index(edge.Row, edge.Col)];
    if (was == esBlank) {
        if (knownA && knownB) return !Disagrees(game, edge);
        return SpreadSides(game, knownA ? a : b); // the unknown part joins the known one
    }
    if (now != esBlank) return false;
    for (const TLatticePos& cell : {a, b})
        if (IsCell(game, cell) && parent_[Index(cell.Row, cell.Col)] == static_cast<int32_t>(Index(edge.Row, edge.Col)))
            Detach(game, cell);
    return true;
}

// The clues beside the edge, the dots at its ends and the loops through it.
void TPlayMarks::LocalChange(const TGame& game, int row, int col)
{
    for (const TLatticePos& cell : Beside(row, col))
        if (IsCell(game, cell)) JudgeClue(game, cell.Row, cell.Col);
    for (const TLatticePos& dot : Ends(row, col))
        JudgeDot(game, dot.Row, dot.Col);
    if (loopOf_[Index(row, col)] != 0) DropLoopAt(row, col);
    // Only a line with another line at both ends can close a loop: most moves walk nothing.
    const auto [a, b] = Ends(row, col);
    if (states_[Index(row, col)] == esLine && RoundOf(game, a.Row, a.Col).lines == 2
        && RoundOf(game, b.Row, b.Col).lines == 2)
        FindLoopAt(game, row, col);
}

// The side of a cell as marked; beyond the frame, the outside.
uint8_t TPlayMarks::SideOf(const TGame& game, TLatticePos cell) const
{
    if (!IsCell(game, cell)) return mkOutside;
    return At(cell.Row, cell.Col) & (mkInside | mkOutside);
}

// A decided edge between two cells of known sides that it contradicts: a cross between
// sides that differ, or a line between sides alike.
bool TPlayMarks::Disagrees(const TGame& game, TLatticePos edge) const
{
    const int8_t state = game.Board.Unchecked(edge.Row, edge.Col).EdgeState();
    const auto [a, b] = Beside(edge.Row, edge.Col);
    const uint8_t sideA = SideOf(game, a), sideB = SideOf(game, b);
    if (state == esBlank || sideA == 0 || sideB == 0) return false;
    return (sideA == sideB) != (state == esCrossed);
}

// Every known cell keeps the edge its side came across, so that the known cells make a
// tree rooted in the outside. An edge taken away that was no cell's way in leaves the
// tree joined; one that was cuts off the cells below it. Those that another decided edge
// joins to the rest take it as their way in, with the side they had; the others are
// known no more.
void TPlayMarks::Detach(const TGame& game, TLatticePos top)
{
    queue_.clear();
    seen_.resize(bits_.size(), 0);
    const auto visit = [&](TLatticePos cell) {
        seen_[Index(cell.Row, cell.Col)] = 1;
        queue_.push_back(static_cast<int32_t>(Index(cell.Row, cell.Col)));
    };
    const auto cellAt = [&](int32_t at) { return TLatticePos {at / cols_, at % cols_}; };
    visit(top);
    for (size_t next = 0; next < queue_.size(); ++next) { // the cells below `top`
        const TLatticePos cell = cellAt(queue_[next]);
        for (const auto& [dr, dc] : kSides) {
            const TLatticePos to {cell.Row + 2 * dr, cell.Col + 2 * dc};
            if (IsCell(game, to) && !seen_[Index(to.Row, to.Col)]
                && parent_[Index(to.Row, to.Col)] == static_cast<int32_t>(Index(cell.Row + dr, cell.Col + dc)))
                visit(to);
        }
    }
    const size_t cutOff = queue_.size();
    for (size_t k = 0; k < cutOff; ++k) { // those joined to the rest through another edge
        const TLatticePos cell = cellAt(queue_[k]);
        parent_[static_cast<size_t>(queue_[k])] = -1;
        for (const auto& [dr, dc] : kSides) {
            const TLatticePos to {cell.Row + 2 * dr, cell.Col + 2 * dc};
            if (StateAt(game, cell.Row + dr, cell.Col + dc) == esBlank) continue;
            // Beyond the frame is the outside itself.
            const bool rest = !IsCell(game, to) || (!seen_[Index(to.Row, to.Col)] && SideOf(game, to) != 0);
            if (rest) parent_[static_cast<size_t>(queue_[k])] = static_cast<int32_t>(Index(cell.Row + dr, cell.Col + dc));
        }
    }
    std::vector<TLatticePos> joined;
    for (size_t k = 0; k < cutOff; ++k)
        if (parent_[static_cast<size_t>(queue_[k])] >= 0) joined.push_back(cellAt(queue_[k]));
    for (size_t next = 0; next < joined.size(); ++next) { // and those joined to them
        const TLatticePos cell = joined[next];
        for (const auto& [dr, dc] : kSides) {
            const TLatticePos to {cell.Row + 2 * dr, cell.Col + 2 * dc};
            if (!IsCell(game, to) || StateAt(game, cell.Row + dr, cell.Col + dc) == esBlank) continue;
            const size_t i = Index(to.Row, to.Col);
            if (!seen_[i] || parent_[i] >= 0) continue;
            parent_[i] = static_cast<int32_t>(Index(cell.Row + dr, cell.Col + dc));
            joined.push_back(to);
        }
    }
    for (size_t k = 0; k < cutOff; ++k) {
        const TLatticePos cell = cellAt(queue_[k]);
        seen_[static_cast<size_t>(queue_[k])] = 0;
        if (parent_[static_cast<size_t>(queue_[k])] >= 0) continue;
        Put(cell.Row, cell.Col, mkInside, false);
        Put(cell.Row, cell.Col, mkOutside, false);
    }
}

int TPlayMarks::CountConflicts(const TGame& game) const
{
    int conflicts = 0;
    ForEachEdgeInPlayOrder(game.RowCount, game.ColCount,
        [&](int row, int col) { conflicts += Disagrees(game, {row, col}); });
    return conflicts;
}

void TPlayMarks::Put(int row, int col, uint8_t bit, bool on)
{
    uint8_t& bits = bits_[Index(row, col)];
    const uint8_t next = on ? bits | bit : bits & ~bit;
    if (next == bits) return;
    bits = next;
    if (touched_) touched_->push_back({row, col});
}

void TPlayMarks::JudgeClue(const TGame& game, int row, int col)
{
    const uint8_t clue = game.Board.Unchecked(row, col).Value;
    if (clue > 3) return;
    const TRound round = RoundOf(game, row, col);
    Put(row, col, mkWrongClue, round.lines > clue || round.crosses > 4 - clue);
    uint8_t& met = met_[Index(row, col)]; // 0 not yet judged, 1 met, 2 not met
    const uint8_t now = round.lines == clue ? 1 : 2;
    unmet_ += (now == 2) - (met == 2);
    met = now;
}

void TPlayMarks::JudgeDot(const TGame& game, int row, int col)
{
    const TRound round = RoundOf(game, row, col);
    Put(row, col, mkWrongDot, round.lines == 1 && round.crosses == 3);
}

// A closed loop is the answer only when it holds every line and meets every clue.
void TPlayMarks::JudgeLoops(const TGame& game)
{
    for (TLoop& loop : loops_) {
        const bool wrong = static_cast<int>(loop.Edges.size()) < game.LineCount || unmet_ > 0;
        if (wrong == loop.Wrong) continue;
        loop.Wrong = wrong;
        for (const TLatticePos& edge : loop.Edges)
            Put(edge.Row, edge.Col, mkWrongLoop, wrong);
    }
}

void TPlayMarks::DropLoopAt(int row, int col)
{
    const size_t k = static_cast<size_t>(loopOf_[Index(row, col)] - 1);
    for (const TLatticePos& edge : loops_[k].Edges) {
        loopOf_[Index(edge.Row, edge.Col)] = 0;
        Put(edge.Row, edge.Col, mkWrongLoop, false);
    }
    if (k + 1 != loops_.size()) {
        loops_[k] = std::move(loops_.back());
        for (const TLatticePos& edge : loops_[k].Edges)
            loopOf_[Index(edge.Row, edge.Col)] = static_cast<int>(k + 1);
    }
    loops_.pop_back();
}

// The lines joined end to end from the edge, once round when they close. No dot has more
// than two lines, so the walk never branches.
void TPlayMarks::FindLoopAt(const TGame& game, int row, int col)
{
    const TLatticePos start {row, col};
    TLatticePos came = start, at = Ends(row, col)[1];
    std::vector<TLatticePos> walked {start};
    for (;;) {
        TLatticePos next {-1, -1};
        for (const auto& [dr, dc] : kSides) {
            const TLatticePos edge {at.Row + dr, at.Col + dc};
            if (!(edge == came) && StateAt(game, edge.Row, edge.Col) == esLine) next = edge;
        }
        if (next.Row < 0 || loopOf_[Index(next.Row, next.Col)] != 0) return; // an open end
        if (next == start) break;
        if (walked.size() > static_cast<size_t>(game.LineCount)) return; // a fault elsewhere: no loop
        walked.push_back(next);
        came = next;
        at = {2 * next.Row - at.Row, 2 * next.Col - at.Col};
    }
    const int number = static_cast<int>(loops_.size()) + 1;
    for (const TLatticePos& edge : walked)
        loopOf_[Index(edge.Row, edge.Col)] = number;
    loops_.push_back({std::move(walked), false});
}

// The whole flood, on buffers kept from one call to the next: a move that unsettles what is
// known floods the whole board again.
void TPlayMarks::SetAllSides(const TGame& game)
{
    constexpr uint8_t kSideMark[] {0, mkOutside, mkInside}; // by TCellSide
    const int cols = game.ColCount;
    parent_.assign(bits_.size(), -1);
    FloodCellSides(game, sides_, queue_, [this](int i, int j, int row, int col) {
        parent_[Index(2 * i, 2 * j)] = static_cast<int32_t>(Index(row, col));
    });
    for (int i = 1; i <= game.RowCount; ++i)
        for (int j = 1; j <= cols; ++j) {
            const TCellSide side = sides_[static_cast<size_t>((i - 1) * cols + (j - 1))];
            const uint8_t mark = kSideMark[side];
            if ((At(2 * i, 2 * j) & (mkInside | mkOutside)) == mark) continue;
            Put(2 * i, 2 * j, mkInside, mark == mkInside);
            Put(2 * i, 2 * j, mkOutside, mark == mkOutside);
        }
    conflicts_ = CountConflicts(game);
}

// From a cell whose side is known into the unknown cells its decided edges reach, in the
// order the whole flood takes: a move that joins an unknown part to the known one. False
// when the part holds a contradiction, which the flood must then count.
bool TPlayMarks::SpreadSides(const TGame& game, TLatticePos from)
{
    std::vector<TLatticePos> queue {from};
    for (size_t next = 0; next < queue.size(); ++next) {
        const TLatticePos cell = queue[next];
        const uint8_t side = SideOf(game, cell);
        for (const auto& [dr, dc] : kSides) {
            const TLatticePos to {cell.Row + 2 * dr, cell.Col + 2 * dc};
            const int8_t state = StateAt(game, cell.Row + dr, cell.Col + dc);
            if (!IsCell(game, to) || state == esBlank) continue;
            const uint8_t across = state == esCrossed ? side : side ^ (mkInside | mkOutside);
            if (const uint8_t known = SideOf(game, to); known != 0) {
                if (known != across) return false;
                continue;
            }
            Put(to.Row, to.Col, across, true);
            parent_[Index(to.Row, to.Col)] = static_cast<int32_t>(Index(cell.Row + dr, cell.Col + dc));
            queue.push_back(to);
        }
    }
    return true;
}

} // namespace quarvel
