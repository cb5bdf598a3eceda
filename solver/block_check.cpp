#include "block_check.h"

#include <algorithm>
#include <limits>

namespace quarvel {

namespace {
constexpr int kConflict = -1;
constexpr int kNoTarget = -2;

int PathId(int end, int mate)
{
    return -1 - std::min(end, mate);
}
} // namespace

TBlockCheck::TBlockCheck(const TSearchState& state)
    : disc_(static_cast<size_t>(state.Width()) * (2 * state.Rows() + 3), 0)
    , low_(disc_.size(), 0)
    , block_(disc_.size(), 0)
    , dirs_ {-state.Width(), state.Width(), -1, 1}
{
}

void TBlockCheck::Restart()
{
    std::fill(disc_.begin(), disc_.end(), 0);
    std::fill(block_.begin(), block_.end(), 0);
    time_ = timeBase_ = nextBlock_ = blockBase_ = 0;
}

int TBlockCheck::Run(TSearchState& state)
{
    if (time_ > std::numeric_limits<uint32_t>::max() / 2
        || nextBlock_ > std::numeric_limits<uint32_t>::max() / 2)
        Restart();
    timeBase_ = time_;
    blockBase_ = nextBlock_;
    blockPaths_.clear();
    visitedOpen_.clear();
    if (!ExploreFromLines(state) && !ExploreFromClues(state)) return 0;
    const int target = state.LineCount() > 0 ? PickBlock(state) : PickBlockWithoutLines(state);
    if (target == kConflict) return -1;
    if (target == kNoTarget) return 0;
    const uint32_t id = blockBase_ + 1 + static_cast<uint32_t>(target);
    int forced = 0;
    for (const int e : visitedOpen_) {
        if (block_[e] != id) {
            state.Assign(e, kOff);
            ++forced;
        }
    }
    // Open edges that the walk never reached lie in other components: off as well.
    if (static_cast<int>(visitedOpen_.size()) < state.OpenEdgeCount()) {
        for (const int e : state.Edges()) {
            if (state.State(e) == kOpen && BlockOf(e) == 0) {
                state.Assign(e, kOff);
                ++forced;
            }
        }
    }
    return forced;
}

uint32_t TBlockCheck::BlockOf(int edgeId) const
{
    const uint32_t id = block_[static_cast<size_t>(edgeId >= 0 ? edgeId : -1 - edgeId)];
    return id > blockBase_ ? id : 0;
}

// With lines on the board the loop's block is the one that holds every path, and only
// their component needs exploring.
bool TBlockCheck::ExploreFromLines(const TSearchState& state)
{
    if (state.LineCount() == 0) return false;
    for (const int d : state.Dots()) {
        if (state.Lines(d) == 1) {
            Explore(state, d);
            return true;
        }
    }
    return false;
}

// Without lines, every component that a clue cell reaches may hold the loop.
bool TBlockCheck::ExploreFromClues(const TSearchState& state)
{
    bool any = false;
    for (const int cell : state.ClueCells()) {
        for (const int dir : dirs_) {
            const int e = cell + dir;
            const int dot = e + state.Along(e);
            if (state.State(e) == kOpen && disc_[dot] <= timeBase_) {
                Explore(state, dot);
                any = true;
            }
        }
    }
    return any;
}

// Tarjan's depth-first search for biconnected blocks, with an explicit stack: a walk over
// 15 000 dots would overflow the thread's stack as recursion. A dot in the middle of a path
// has no open edge and is never visited: its path counts as one edge between the ends.
void TBlockCheck::Explore(const TSearchState& state, int root)
{
    frames_.clear();
    edgeStack_.clear();
    disc_[root] = low_[root] = ++time_;
    frames_.push_back({root, std::numeric_limits<int>::max(), 0});
    while (!frames_.empty()) {
        if (Step(state, frames_.back())) continue;
        const TFrame done = frames_.back();
        frames_.pop_back();
        if (frames_.empty()) break;
        const int parent = frames_.back().dot;
        low_[parent] = std::min(low_[parent], low_[done.dot]);
        if (low_[done.dot] >= disc_[parent]) CloseBlock(done.parentEdge);
    }
}

// Follows the frame's next edge; false when it has none left.
bool TBlockCheck::Step(const TSearchState& state, TFrame& frame)
{
    while (frame.nextDir < 5) {
        const int dir = frame.nextDir++;
        int id, next;
        if (dir < 4) {
            id = frame.dot + dirs_[dir];
            if (state.State(id) != kOpen) continue;
            next = id + dirs_[dir];
        } else {
            if (state.Lines(frame.dot) != 1) continue;
            next = state.Mate(frame.dot);
            id = PathId(frame.dot, next);
        }
        if (id == frame.parentEdge) continue;
        if (disc_[next] <= timeBase_) {
            edgeStack_.push_back(id);
            disc_[next] = low_[next] = ++time_;
            frames_.push_back({next, id, 0});
            return true;
        }
        if (disc_[next] < disc_[frame.dot]) {
            edgeStack_.push_back(id); // a back edge up the tree
            low_[frame.dot] = std::min(low_[frame.dot], disc_[next]);
        }
    }
    return false;
}

void TBlockCheck::CloseBlock(int parentEdge)
{
    const uint32_t id = ++nextBlock_;
    int paths = 0;
    int e;
    do {
        e = edgeStack_.back();
        edgeStack_.pop_back();
        block_[static_cast<size_t>(e >= 0 ? e : -1 - e)] = id;
        paths += e < 0;
        if (e >= 0) visitedOpen_.push_back(e);
    } while (e != parentEdge);
    blockPaths_.push_back(paths);
}

bool TBlockCheck::CellInBlock(const TSearchState& state, int cell, uint32_t id, bool openOnly) const
{
    for (const int dir : dirs_) {
        const int8_t s = state.State(cell + dir);
        if ((s == kOpen || (!openOnly && s == kOn)) && block_[cell + dir] == id) return true;
    }
    return false;
}

// The block that must hold the loop: the one with every path, where every clue cell that
// still wants a line has an open edge.
int TBlockCheck::PickBlock(const TSearchState& state)
{
    const auto it = std::find(blockPaths_.begin(), blockPaths_.end(), state.PathCount());
    if (it == blockPaths_.end()) return kConflict;
    const int target = static_cast<int>(it - blockPaths_.begin());
    const uint32_t id = blockBase_ + 1 + static_cast<uint32_t>(target);
    for (const int cell : state.ClueCells())
        if (state.Lines(cell) < state.Clue(cell) && !CellInBlock(state, cell, id, true)) return kConflict;
    return target;
}

// Without lines: the only block that touches every clue cell, if there is just one.
int TBlockCheck::PickBlockWithoutLines(const TSearchState& state)
{
    if (state.ClueCells().empty()) return kNoTarget;
    blockCells_.assign(blockPaths_.size(), 0);
    for (const int cell : state.ClueCells()) {
        uint32_t seen[4];
        int count = 0;
        for (const int dir : dirs_) {
            const uint32_t id = state.State(cell + dir) == kOpen ? BlockOf(cell + dir) : 0;
            if (id == 0 || std::find(seen, seen + count, id) != seen + count) continue;
            seen[count++] = id;
            ++blockCells_[id - blockBase_ - 1];
        }
    }
    const int cells = static_cast<int>(state.ClueCells().size());
    const int candidates = static_cast<int>(std::count(blockCells_.begin(), blockCells_.end(), cells));
    if (candidates == 0) return kConflict;
    if (candidates > 1) return kNoTarget;
    return static_cast<int>(std::find(blockCells_.begin(), blockCells_.end(), cells) - blockCells_.begin());
}

} // namespace quarvel
