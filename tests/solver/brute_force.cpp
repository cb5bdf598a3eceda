/*
 * Lists every simple loop of a small board by depth-first search over its dots, for tests to hold
 * against the solver. The constructor starts a walk at each dot, Walk extends the path and hands a
 * closed one to Keep, and Keep stores its sorted edges together with the number of lines around
 * each cell. Those two lists share an index, which Matching and CluesOf rely on to get from clues
 * to loops and back. Nothing changes after construction.
 */
#include "brute_force.h"

#include <algorithm>

namespace quarvel::test {

namespace {
// Loops are compared as whole vectors, so their edges need one fixed order: (2, 1) comes before
// (1, 2), because its row is even.
bool LoopOrder(const TEdgePos& a, const TEdgePos& b)
{
    if (a.Row % 2 != b.Row % 2) return a.Row % 2 == 0; // vertical edges (even rows) first
    return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col;
}
} // namespace

TAllLoops::TAllLoops(int rows, int cols)
    : rows_(rows)
    , cols_(cols)
{
    const int dots = (rows + 1) * (cols + 1);
    std::vector<int> path;
    std::vector<bool> onPath(static_cast<size_t>(dots), false);
    for (int start = 0; start < dots; ++start) {
        path.assign(1, start);
        onPath[static_cast<size_t>(start)] = true;
        Walk(start, start, path, onPath);
        onPath[static_cast<size_t>(start)] = false;
    }
}

// Paths from `start` through dots numbered above it only, so each loop is found from its
// lowest dot, once in each direction; Keep takes one of the two.
void TAllLoops::Walk(int start, int at, std::vector<int>& path, std::vector<bool>& onPath)
{
    const int row = at / (cols_ + 1);
    const int col = at % (cols_ + 1);
    const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : steps) {
        const int r = row + step[0];
        const int c = col + step[1];
        if (r < 0 || r > rows_ || c < 0 || c > cols_) continue;
        const int next = r * (cols_ + 1) + c;
        // Of the two directions, the one whose second dot is lower than its last is kept. On a
        // board two cells wide, 0, 1, 4, 3 passes since 1 < 3, while 0, 3, 4, 1 does not.
        if (next == start && path.size() >= 4 && path[1] < path.back()) {
            Keep(path);
        } else if (next > start && !onPath[static_cast<size_t>(next)]) {
            onPath[static_cast<size_t>(next)] = true;
            path.push_back(next);
            Walk(start, next, path, onPath);
            path.pop_back();
            onPath[static_cast<size_t>(next)] = false;
        }
    }
}

void TAllLoops::Keep(const std::vector<int>& path)
{
    TLoopEdges loop;
    std::vector<int> around(static_cast<size_t>(rows_ * cols_), 0);
    for (size_t k = 0; k < path.size(); ++k) {
        const int a = path[k];
        // The remainder joins the last dot back to the first, which closes the loop.
        const int b = path[(k + 1) % path.size()];
        const int ra = a / (cols_ + 1), ca = a % (cols_ + 1);
        const int rb = b / (cols_ + 1), cb = b % (cols_ + 1);
        // Dot (r, c) sits at lattice (2r+1, 2c+1); an edge halfway between its two dots.
        loop.push_back({static_cast<int16_t>(ra + rb + 1), static_cast<int16_t>(ca + cb + 1)});
        const bool horizontal = ra == rb;
        // These are zero-based: the horizontal edge from dot (1, 0) to (1, 1) gives i = 1, j = 0
        // and counts for cells (0, 0) and (1, 0). An edge on the border has a cell on one side
        // only.
        const int i = horizontal ? ra : std::min(ra, rb); // the cell below / right of the edge
        const int j = horizontal ? std::min(ca, cb) : ca;
        if (horizontal) {
            if (i > 0) ++around[static_cast<size_t>((i - 1) * cols_ + j)];
            if (i < rows_) ++around[static_cast<size_t>(i * cols_ + j)];
        } else {
            if (j > 0) ++around[static_cast<size_t>(i * cols_ + j - 1)];
            if (j < cols_) ++around[static_cast<size_t>(i * cols_ + j)];
        }
    }
    // The walk yields the edges in path order, which depends on the starting dot.
    std::sort(loop.begin(), loop.end(), LoopOrder);
    loops_.push_back(std::move(loop));
    cellEdges_.push_back(std::move(around));
}

std::vector<const TLoopEdges*> TAllLoops::Matching(const TClueGrid& clues) const
{
    std::vector<const TLoopEdges*> matching;
    for (size_t k = 0; k < loops_.size(); ++k) {
        bool meets = true;
        for (int i = 1; i <= rows_ && meets; ++i)
            for (int j = 1; j <= cols_ && meets; ++j)
                meets = clues.Clue(i, j) == kNoClue
                    || clues.Clue(i, j) == cellEdges_[k][static_cast<size_t>((i - 1) * cols_ + j - 1)];
        // The pointers lead into loops_, so they are good only as long as this object lives.
        if (meets) matching.push_back(&loops_[k]);
    }
    return matching;
}

TClueGrid TAllLoops::CluesOf(const TLoopEdges& loop) const
{
    // The loop must be one of those listed, with its edges in the same order, as it is looked up
    // by equality.
    const auto it = std::find(loops_.begin(), loops_.end(), loop);
    const std::vector<int>& around = cellEdges_[static_cast<size_t>(it - loops_.begin())];
    TClueGrid clues(rows_, cols_);
    for (int i = 1; i <= rows_; ++i)
        for (int j = 1; j <= cols_; ++j)
            clues.SetClue(i, j, static_cast<uint8_t>(around[static_cast<size_t>((i - 1) * cols_ + j - 1)]));
    return clues;
}

} // namespace quarvel::test
