#include "random_loop.h"

#include "board/edge_order.h"
#include "core/errors.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quarvel {

namespace {

enum TSide : uint8_t { sdOpen, sdInside, sdOutside };

// The eight neighbours of a cell in order round it, starting above; even entries share an
// edge with the cell, odd ones a corner.
constexpr std::array<std::array<int, 2>, 8> kRing {
    {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

class TLoopGrower {
public:
    TLoopGrower(int rows, int cols, std::mt19937_64& rng)
        : rows_(CheckRange(rows, 1, kMaxCells, "Row count"))
        , cols_(CheckRange(cols, 1, kMaxCells, "Column count"))
        , rng_(rng)
        , side_(static_cast<size_t>(rows) * static_cast<size_t>(cols), sdOpen)
        , waiting_(side_.size(), false)
    {
    }

    bool Grow();
    TRandomLoop Result() const;

private:
    // Off the board is outside: the frame is where the outside starts.
    TSide SideAt(int i, int j) const
    {
        if (i < 0 || i >= rows_ || j < 0 || j >= cols_) return sdOutside;
        return side_[Index(i, j)];
    }
    size_t Index(int i, int j) const { return static_cast<size_t>(i) * static_cast<size_t>(cols_) + j; }
    bool MayTake(int i, int j, TSide side) const;
    int EdgeNeighbours(int i, int j, TSide side) const;
    void Take(int i, int j, TSide side);
    void Offer(int i, int j);
    void Withdraw(size_t pick);
    bool TakeOne();

    int rows_;
    int cols_;
    std::mt19937_64& rng_;
    std::vector<TSide> side_;
    std::vector<bool> waiting_;
    std::vector<int> candidates_; // open cells beside a coloured one, by index
};

// A side may take a cell when the cell's neighbours of that side form one unbroken run
// round it that holds an edge neighbour: the side stays one piece without a hole, and it
// never meets itself at a corner only.
bool TLoopGrower::MayTake(int i, int j, TSide side) const
{
    int runs = 0;
    bool edgeNeighbour = false;
    for (size_t k = 0; k < kRing.size(); ++k) {
        const bool here = SideAt(i + kRing[k][0], j + kRing[k][1]) == side;
        const auto& before = kRing[(k + kRing.size() - 1) % kRing.size()];
        const bool previous = SideAt(i + before[0], j + before[1]) == side;
        runs += here && !previous;
        edgeNeighbour = edgeNeighbour || (here && k % 2 == 0);
    }
    return runs == 1 && edgeNeighbour;
}

int TLoopGrower::EdgeNeighbours(int i, int j, TSide side) const
{
    int count = 0;
    for (size_t k = 0; k < kRing.size(); k += 2)
        count += SideAt(i + kRing[k][0], j + kRing[k][1]) == side;
    return count;
}

void TLoopGrower::Offer(int i, int j)
{
    if (i < 0 || i >= rows_ || j < 0 || j >= cols_) return;
    const size_t at = Index(i, j);
    if (side_[at] != sdOpen || waiting_[at]) return;
    waiting_[at] = true;
    candidates_.push_back(static_cast<int>(at));
}

void TLoopGrower::Take(int i, int j, TSide side)
{
    side_[Index(i, j)] = side;
    for (const auto& step : kRing)
        Offer(i + step[0], j + step[1]);
}

// A cell that neither side may take waits until a neighbour changes.
void TLoopGrower::Withdraw(size_t pick)
{
    waiting_[static_cast<size_t>(candidates_[pick])] = false;
    candidates_[pick] = candidates_.back();
    candidates_.pop_back();
}

// Looks at a few open cells at random and colours the first that extends a side by one
// edge only, as a thin arm; a cell that would widen a side is taken only when none of
// those looked at is thin. False when no open cell is left to look at.
bool TLoopGrower::TakeOne()
{
    constexpr int kLooks = 12;
    std::bernoulli_distribution insideFirst(0.5);
    int wideAt = -1;
    TSide wideSide = sdOpen;
    for (int look = 0; look < kLooks && !candidates_.empty(); ++look) {
        const size_t pick = std::uniform_int_distribution<size_t>(0, candidates_.size() - 1)(rng_);
        const int at = candidates_[pick];
        const int i = at / cols_, j = at % cols_;
        const TSide first = insideFirst(rng_) ? sdInside : sdOutside;
        const TSide second = first == sdInside ? sdOutside : sdInside;
        TSide legal = sdOpen;
        for (TSide side : {first, second}) {
            if (!MayTake(i, j, side)) continue;
            if (EdgeNeighbours(i, j, side) <= 1) {
                Withdraw(pick);
                Take(i, j, side);
                return true;
            }
            if (legal == sdOpen) legal = side;
        }
        if (legal == sdOpen) {
            Withdraw(pick);
        } else {
            wideAt = at;
            wideSide = legal;
        }
    }
    if (wideAt < 0) return !candidates_.empty();
    const auto found = std::find(candidates_.begin(), candidates_.end(), wideAt);
    Withdraw(static_cast<size_t>(found - candidates_.begin()));
    Take(wideAt / cols_, wideAt % cols_, wideSide);
    return true;
}

// False when open cells are left that no side can take.
bool TLoopGrower::Grow()
{
    std::uniform_int_distribution<int> row(0, rows_ - 1), col(0, cols_ - 1);
    Take(row(rng_), col(rng_), sdInside);
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < cols_; ++j)
            if (i == 0 || j == 0 || i == rows_ - 1 || j == cols_ - 1) Offer(i, j);
    while (TakeOne()) { }
    for (TSide side : side_)
        if (side == sdOpen) return false;
    return true;
}

TRandomLoop TLoopGrower::Result() const
{
    TRandomLoop result {TClueGrid(rows_, cols_), {}};
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < cols_; ++j) {
            const TSide own = SideAt(i, j);
            result.Clues.SetClue(i + 1, j + 1, static_cast<uint8_t>(4 - EdgeNeighbours(i, j, own)));
        }
    // The lattice edge (row, col) lies between the cells on either side of it.
    ForEachEdgeInPlayOrder(rows_, cols_, [&](int row, int col) {
        const bool vertical = row % 2 == 0;
        const int i = vertical ? row / 2 - 1 : (row - 1) / 2 - 1;
        const int j = vertical ? (col - 1) / 2 - 1 : col / 2 - 1;
        const TSide a = SideAt(i, j);
        const TSide b = vertical ? SideAt(i, j + 1) : SideAt(i + 1, j);
        if (a != b) result.Loop.push_back({static_cast<int16_t>(row), static_cast<int16_t>(col)});
    });
    return result;
}

} // namespace

TRandomLoop MakeRandomLoop(int rows, int cols, std::mt19937_64& rng)
{
    for (;;) {
        TLoopGrower grower(rows, cols, rng);
        if (grower.Grow()) return grower.Result();
    }
}

} // namespace quarvel
