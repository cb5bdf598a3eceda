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

// How often a side widens when it could grow a thin arm instead. The thin arms make the loop
// wind through the whole board; widening now and then leaves it room, so that a puzzle
// needs fewer clues. On large boards the blobs that widening makes grow together, so they
// widen less often; on small ones, where the frame keeps them small, a little more.
double WidenShare(int rows, int cols)
{
    const double cells = static_cast<double>(rows) * cols;
    const double small = std::clamp((400.0 - cells) / 300.0, 0.0, 1.0);
    const double large = std::clamp((cells - 3200.0) / (15625.0 - 3200.0), 0.0, 1.0);
    return 0.3 + 0.05 * small - 0.1 * large;
}

class TLoopGrower {
public:
    TLoopGrower(int rows, int cols, std::mt19937_64& rng)
        : rows_(CheckRange(rows, 1, kMaxCells, "Row count"))
        , cols_(CheckRange(cols, 1, kMaxCells, "Column count"))
        , rng_(rng)
        , side_(static_cast<size_t>(rows) * static_cast<size_t>(cols), sdOpen)
        , pool_(side_.size(), plNone)
        , place_(side_.size(), 0)
        , widen_(WidenShare(rows_, cols_))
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
    void Sort(int i, int j);
    void Move(size_t at, uint8_t pool);
    bool TakeOne();

    // Where an open cell waits: not yet beside a coloured cell or no side may take it,
    // a side may take it as a thin arm, or only by widening.
    enum TPool : uint8_t { plNone, plThin, plWide };

    int rows_;
    int cols_;
    std::mt19937_64& rng_;
    std::vector<TSide> side_;
    std::vector<uint8_t> pool_; // by cell index
    std::vector<int> place_; // the cell's place in its pool
    std::vector<int> pools_[3]; // cell indices; plNone's stays empty
    std::bernoulli_distribution widen_;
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

void TLoopGrower::Take(int i, int j, TSide side)
{
    side_[Index(i, j)] = side;
    Move(Index(i, j), plNone);
    for (const auto& step : kRing)
        Sort(i + step[0], j + step[1]);
}

// Puts an open cell in the pool that says how a side may take it now.
void TLoopGrower::Sort(int i, int j)
{
    if (i < 0 || i >= rows_ || j < 0 || j >= cols_ || side_[Index(i, j)] != sdOpen) return;
    uint8_t pool = plNone;
    for (const TSide side : {sdInside, sdOutside}) {
        if (!MayTake(i, j, side)) continue;
        if (EdgeNeighbours(i, j, side) <= 1)
            pool = plThin;
        else if (pool == plNone)
            pool = plWide;
    }
    Move(Index(i, j), pool);
}

void TLoopGrower::Move(size_t at, uint8_t pool)
{
    if (pool_[at] == pool) return;
    if (pool_[at] != plNone) {
        std::vector<int>& from = pools_[pool_[at]];
        const int last = from.back();
        from[static_cast<size_t>(place_[at])] = last;
        place_[static_cast<size_t>(last)] = place_[at];
        from.pop_back();
    }
    pool_[at] = pool;
    if (pool != plNone) {
        place_[at] = static_cast<int>(pools_[pool].size());
        pools_[pool].push_back(static_cast<int>(at));
    }
}

// Takes an open cell at random: most often one that extends a side as a thin arm, now and
// then one that widens a side. False when no side may take any open cell.
bool TLoopGrower::TakeOne()
{
    const bool thin = !pools_[plThin].empty() && (pools_[plWide].empty() || !widen_(rng_));
    const std::vector<int>& pool = pools_[thin ? plThin : plWide];
    if (pool.empty()) return false;
    const int at = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(rng_)];
    const int i = at / cols_, j = at % cols_;
    const TSide first = std::bernoulli_distribution(0.5)(rng_) ? sdInside : sdOutside;
    const TSide second = first == sdInside ? sdOutside : sdInside;
    for (const TSide side : {first, second})
        if (MayTake(i, j, side) && (!thin || EdgeNeighbours(i, j, side) <= 1)) {
            Take(i, j, side);
            return true;
        }
    return false; // not reached: the pools are kept up to date
}

// False when open cells are left that no side can take.
bool TLoopGrower::Grow()
{
    std::uniform_int_distribution<int> row(0, rows_ - 1), col(0, cols_ - 1);
    Take(row(rng_), col(rng_), sdInside);
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < cols_; ++j)
            if (i == 0 || j == 0 || i == rows_ - 1 || j == cols_ - 1) Sort(i, j);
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
