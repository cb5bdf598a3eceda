/*
 * Keeps the board for the search: what is decided, the counts that follow from it, and the trails
 * that take it back. Layout opens the puzzle's edges and queues the first dots and cells.
 * Propagate takes positions from the queue and checks the rules there; each edge decided through
 * Assign queues its two dots and two cells, so conclusions spread until the queue is dry. Assign
 * hands a new line to Join, which keeps the path ends and sees a loop closing. After a failure the
 * board is half changed, and UndoTo with an earlier mark makes it usable again.
 */
#include "search_state.h"

#include "board/edge_order.h"

#include <algorithm>
#include <stdexcept>

namespace quarvel {

TSearchState::TSearchState(const TClueGrid& clues)
    : rows_(clues.Rows())
    , cols_(clues.Cols())
    , width_(2 * clues.Cols() + 3)
    , colors_(static_cast<size_t>(2 * clues.Rows() + 3) * static_cast<size_t>(2 * clues.Cols() + 3))
{
    Layout(clues);
}

void TSearchState::Layout(const TClueGrid& clues)
{
    const size_t size = static_cast<size_t>(2 * rows_ + 3) * static_cast<size_t>(width_);
    // Everything starts off and only the puzzle's edges are opened below, so an edge of the ring
    // refuses a line and accepts a cross without any change.
    state_.assign(size, kOff);
    on_.assign(size, 0);
    open_.assign(size, 0);
    clue_.assign(size, kNoClue);
    horizontal_.assign(size, 0);
    mate_.assign(size, -1);
    // 15 has all four bits set: no combination of the two edges at a corner is ruled out yet.
    corner_.assign(4 * size, 15);
    inside_.assign(size, 0);
    queued_.assign(size, 0);
    for (int i = 1; i <= rows_; ++i) {
        for (int j = 1; j <= cols_; ++j) {
            const int cell = Pos(2 * i, 2 * j);
            clue_[cell] = clues.Clue(i, j);
            inside_[cell] = 1;
            if (clue_[cell] >= 1 && clue_[cell] <= 3) {
                clueCells_.push_back(cell);
                // A clue of 0 is met with no lines, so it never counts as unmet.
                ++unmet_;
            }
        }
    }
    // In play order, as CrossAllBlank visits them and answers list their lines.
    ForEachEdgeInPlayOrder(rows_, cols_, [this](int row, int col) { edges_.push_back(Pos(row, col)); });
    openEdges_ = static_cast<int>(edges_.size());
    for (const int e : edges_) {
        state_[e] = kOpen;
        horizontal_[e] = RowOf(e) % 2 == 1;
        if (!inside_[e - Across(e)] || !inside_[e + Across(e)]) borderEdges_.push_back(e);
        for (const int p : {e - Along(e), e + Along(e), e - Across(e), e + Across(e)})
            ++open_[p];
    }
    for (int i = 0; i <= rows_; ++i)
        for (int j = 0; j <= cols_; ++j)
            dots_.push_back(Pos(2 * i + 1, 2 * j + 1));
    for (const int d : dots_)
        Enqueue(d);
    // Cells without a clue are left out here; they are queued once an edge beside them is decided.
    for (int i = 1; i <= rows_; ++i)
        for (int j = 1; j <= cols_; ++j)
            if (clue_[Pos(2 * i, 2 * j)] != kNoClue) Enqueue(Pos(2 * i, 2 * j));
}

// Takes the cell's old clue out of unmet_ and over_, then counts the new one against the lines
// already there. With 2 lines, going from 3 to 1 lowers unmet_ by one and raises over_ by one. The
// cell is not queued, so the caller has to do that.
void TSearchState::SetClue(int cell, int clue)
{
    if (!inside_[cell]) throw std::logic_error("TSearchState::SetClue: a cell outside the puzzle");
    const auto count = [this, cell](int sign) {
        const int wanted = clue_[cell];
        if (wanted == kNoClue) return;
        if (on_[cell] < wanted) unmet_ += sign;
        if (on_[cell] > wanted) over_ += sign;
    };
    count(-1);
    const bool wasOnLoop = clue_[cell] >= 1 && clue_[cell] <= 3;
    clue_[cell] = static_cast<uint8_t>(clue);
    count(1);
    const bool onLoop = clue >= 1 && clue <= 3;
    // clueCells_ stays in ascending order, as Layout filled it; both binary searches depend on
    // that.
    if (onLoop && !wasOnLoop)
        clueCells_.insert(std::lower_bound(clueCells_.begin(), clueCells_.end(), cell), cell);
    if (!onLoop && wasOnLoop) clueCells_.erase(std::lower_bound(clueCells_.begin(), clueCells_.end(), cell));
}

void TSearchState::Enqueue(int p)
{
    if (!queued_[p]) {
        queued_[p] = 1;
        queue_.push_back(p);
    }
}

void TSearchState::ClearQueue()
{
    // Positions before queueHead_ had their flag cleared when they were taken out.
    for (size_t k = queueHead_; k < queue_.size(); ++k)
        queued_[queue_[k]] = 0;
    queue_.clear();
    queueHead_ = 0;
}

// Adjusts unmet_ and over_ only when the count crosses the clue. For a clue of 2, the second line
// lowers unmet_ and the third raises over_; a negative step reverses exactly that.
void TSearchState::CountLineAtCell(int cell, int step)
{
    const int clue = clue_[cell];
    if (step > 0) {
        const int now = ++on_[cell];
        if (clue == kNoClue) return;
        if (now == clue)
            --unmet_;
        else if (now == clue + 1)
            ++over_;
    } else {
        const int was = on_[cell]--;
        if (clue == kNoClue) return;
        if (was == clue && clue > 0)
            ++unmet_;
        else if (was == clue + 1)
            --over_;
    }
}

template <TLocalRules R> bool TSearchState::Assign(int e, int8_t value)
{
    if (state_[e] != kOpen) return state_[e] == value;
    --openEdges_;
    state_[e] = value;
    edgeTrail_.push_back(e);
    const int along = Along(e);
    const int across = Across(e);
    const int a = e - along;
    const int b = e + along;
    for (const int p : {a, b, e - across, e + across}) {
        --open_[p];
        Enqueue(p);
    }
    // A crossed edge has both its cells on the same side of the loop (parity 0), a line has them
    // on opposite sides (parity 1).
    if (value != kOn) return R != lrAll || Relate(e - across, e + across, 0);
    ++lineCount_;
    ++on_[a];
    ++on_[b];
    CountLineAtCell(e - across, 1);
    CountLineAtCell(e + across, 1);
    // All counts are complete before Join, which reads them and may fail; UndoEdge can then take
    // back the whole edge either way.
    return Join<R>(a, b) && (R != lrAll || Relate(e - across, e + across, 1));
}

template bool TSearchState::Assign<lrCounting>(int e, int8_t value);
template bool TSearchState::Assign<lrCorners>(int e, int8_t value);
template bool TSearchState::Assign<lrAll>(int e, int8_t value);

void TSearchState::SetMate(int dot, int mate)
{
    mateTrail_.emplace_back(dot, mate_[dot]);
    mate_[dot] = mate;
}

// A new line from a to b (their counts already include it) joins the paths that end there.
template <TLocalRules R> bool TSearchState::Join(int a, int b)
{
    // The degrees before this line: 0 for a fresh dot, 1 for the end of a path.
    const int degreeA = on_[a] - 1;
    const int degreeB = on_[b] - 1;
    if (degreeA > 1 || degreeB > 1) return false; // a branch; the mates would no longer describe the paths
    if (degreeA == 1 && degreeB == 1 && mate_[a] == b) {
        if (paths_ != 1 || unmet_ != 0 || over_ != 0) {
            conflictAt_ = a;
            return false;
        }
        paths_ = 0;
        closed_ = true;
        return true;
    }
    // A fresh dot is its own end. Dots that become inner keep an outdated mate, so mate_ means
    // something only where on_ is 1.
    const int endA = degreeA == 0 ? a : mate_[a];
    const int endB = degreeB == 0 ? b : mate_[b];
    // Two fresh dots start a path (+1), one fresh dot extends a path (0), and two path ends merge
    // two paths into one (-1).
    paths_ += 1 - degreeA - degreeB;
    SetMate(endA, endB);
    SetMate(endB, endA);
    // The edge between the two new ends, if there is one, may only close the whole answer.
    const int gap = std::abs(endA - endB);
    // Neighbouring dots differ by 2 in a row or by two widths in a column, and the edge lies
    // midway. With width 13, dots 42 and 68 differ by 26, and the edge between them is 55.
    if (gap == 2 || gap == 2 * width_) {
        const int x = (endA + endB) / 2;
        if (state_[x] == kOpen) {
            if (!ClosingIsAnswer(x)) return Assign<R>(x, kOff);
            openGaps_.push_back(x);
            gapLog_.emplace_back(x, true);
        }
    }
    return true;
}

// Closing must give every clue beside `x` its last line, and no other clue may be unmet. If both
// cells are 3s with 2 lines each, unmet_ must be exactly 2.
bool TSearchState::ClosingIsAnswer(int x) const
{
    if (paths_ != 1 || over_ != 0) return false;
    int gained = 0;
    for (const int cell : {x - Across(x), x + Across(x)}) {
        const int clue = clue_[cell];
        if (clue == kNoClue) continue;
        if (on_[cell] + 1 != clue) return false;
        ++gained;
    }
    return unmet_ == gained;
}

void TSearchState::UndoEdge(int e)
{
    const int8_t value = state_[e];
    state_[e] = kOpen;
    ++openEdges_;
    const int along = Along(e);
    const int across = Across(e);
    for (const int p : {e - along, e + along, e - across, e + across})
        ++open_[p];
    if (value != kOn) return;
    --lineCount_;
    --on_[e - along];
    --on_[e + along];
    CountLineAtCell(e - across, -1);
    CountLineAtCell(e + across, -1);
}

// Unwinds each trail newest first, so a value changed several times ends as it was at the mark.
// The queue is emptied, not restored: positions still waiting when the mark was taken are lost.
void TSearchState::UndoTo(const TMark& mark)
{
    ClearQueue();
    while (edgeTrail_.size() > mark.edges) {
        UndoEdge(edgeTrail_.back());
        edgeTrail_.pop_back();
    }
    colors_.UndoTo(mark.colors);
    while (cornerTrail_.size() > mark.corners) {
        corner_[cornerTrail_.back().first] = cornerTrail_.back().second;
        cornerTrail_.pop_back();
    }
    while (mateTrail_.size() > mark.mates) {
        mate_[mateTrail_.back().first] = mateTrail_.back().second;
        mateTrail_.pop_back();
    }
    while (gapLog_.size() > mark.gaps) {
        // A push is undone by a pop and a drop by a push, which keeps the stack's order.
        if (gapLog_.back().second)
            openGaps_.pop_back();
        else
            openGaps_.push_back(gapLog_.back().first);
        gapLog_.pop_back();
    }
    paths_ = mark.paths;
    closed_ = mark.closed;
}

template <TLocalRules R> bool TSearchState::Propagate()
{
    for (;;) {
        if (queueHead_ == queue_.size()) {
            const int gap = closed_ ? -1 : StaleGap();
            if (gap < 0) break;
            if (!Assign<R>(gap, kOff)) {
                conflictAt_ = gap;
                ClearQueue();
                return false;
            }
            continue;
        }
        if (closed_) break; // every other edge is off; nothing can contradict an answer
        // A whole board of 125 x 125 cells takes a while; a stop request must not wait.
        if (stop_ != nullptr && (queueHead_ & 1023) == 1023 && stop_->stop_requested()) {
            // Reached only when queueHead_ is 1023, 2047 and so on, so the token is asked once in
            // 1024 positions.
            stopped_ = true;
            ClearQueue();
            return false;
        }
        const int p = queue_[queueHead_++];
        // Cleared before the check, so that a conclusion drawn there can queue the same position
        // again.
        queued_[p] = 0;
        const bool dot = RowOf(p) % 2 == 1;
        if (!(dot ? CheckDot<R>(p) : !inside_[p] || CheckCell<R>(p))) {
            conflictAt_ = p;
            ClearQueue();
            return false;
        }
    }
    ClearQueue();
    return true;
}

// An edge left open between the two ends of the one path, as closing it was the whole
// answer then, is to be crossed once that no longer holds: another path began, or a clue
// is no longer met. Looked at when the queue runs dry, so that the rules end in the same
// place in whatever order they ran. -1 when there is none.
int TSearchState::StaleGap()
{
    while (!openGaps_.empty()) {
        const int x = openGaps_.back();
        const int a = x - Along(x);
        const int b = x + Along(x);
        // The line counts come before the mate, which is outdated at inner dots. An edge returned
        // for crossing stays on the stack and is dropped at the next look, being decided by then.
        if (state_[x] == kOpen && on_[a] == 1 && on_[b] == 1 && mate_[a] == b)
            return ClosingIsAnswer(x) ? -1 : x;
        gapLog_.emplace_back(x, false);
        openGaps_.pop_back();
    }
    return -1;
}

template bool TSearchState::Propagate<lrCounting>();
template bool TSearchState::Propagate<lrCorners>();
template bool TSearchState::Propagate<lrAll>();

void TSearchState::EnqueueArea(int top, int left, int bottom, int right)
{
    // Dots have both coordinates odd and cells both even, so an even sum leaves out the edges.
    // Rows and columns 1 to 3 give four dots and the cell at 2, 2.
    for (int row = std::max(top, 1); row <= std::min(bottom, 2 * rows_ + 1); ++row)
        for (int col = std::max(left, 1); col <= std::min(right, 2 * cols_ + 1); ++col)
            if ((row + col) % 2 == 0) Enqueue(Pos(row, col));
}

void TSearchState::EnqueueAll()
{
    for (const int d : dots_)
        Enqueue(d);
    for (int i = 1; i <= rows_; ++i)
        for (int j = 1; j <= cols_; ++j)
            Enqueue(Pos(2 * i, 2 * j));
}

} // namespace quarvel
