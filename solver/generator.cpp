#include "generator.h"

#include "board/lattice.h"
#include "core/errors.h"
#include "level_solver.h"
#include "random_loop.h"
#include "symmetry.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>

namespace quarvel {
namespace {

// Loops to try before giving up on the level: many on small boards, where a level is often
// out of reach of one loop and a try is quick, few on large ones, where it hardly ever is.
int MostAttempts(int rows, int cols)
{
    return std::max(40, 40000 / (rows * cols));
}

struct TCell {
    int i;
    int j;
};
// Cells whose clues stay or go together: one cell, or the cells a symmetry pairs.
using TOrbit = std::vector<TCell>;

// The orbits in a random order. Without a symmetry each cell is its own orbit, shuffled
// as the cells always were, so that a seed keeps its puzzle.
std::vector<TOrbit> ShuffledOrbits(int rows, int cols, TSymmetry symmetry, std::mt19937_64& rng)
{
    std::vector<TOrbit> orbits;
    if (symmetry == syNone) {
        std::vector<TCell> cells;
        cells.reserve(static_cast<size_t>(rows) * static_cast<size_t>(cols));
        for (int i = 1; i <= rows; ++i)
            for (int j = 1; j <= cols; ++j)
                cells.push_back({i, j});
        std::shuffle(cells.begin(), cells.end(), rng);
        orbits.reserve(cells.size());
        for (const TCell cell : cells)
            orbits.push_back({cell});
        return orbits;
    }
    for (const std::vector<TCellPos>& orbit : SymmetryOrbits(symmetry, rows, cols)) {
        orbits.emplace_back();
        for (const TCellPos& cell : orbit)
            orbits.back().push_back({cell.I, cell.J});
    }
    std::shuffle(orbits.begin(), orbits.end(), rng);
    return orbits;
}

// Takes out every orbit of clues, in the order given, that the level's rules can do
// without. Asking the whole board about each would cost a whole solve per orbit; instead
// the orbits go a slice of the order at a time, tile by tile of their first cells. For
// each tile the edges around it are fixed as in the answer, and a quick look inside it
// refuses most orbits that must stay: taking out clues beyond the tile changes nothing
// there, so what the tile refuses the whole board refuses too. The orbits that pass go out
// of the whole board together when it still comes out, or else half by half. Each orbit
// kept has been refused with at least the clues that stay at the end, so the puzzle is
// minimal: no orbit left could go. With a symmetry on a board up to 60 x 60 the one tile
// is the whole board, and each look is exact (see TileSize).
class TThinning {
public:
    TThinning(const TRandomLoop& loop, TRuleFamily level, int tile, const std::stop_token& stop)
        : loop_(loop)
        , level_(level)
        , tileSize_(tile)
        , whole_(loop.Clues, stop)
        , tile_(loop.Clues, stop)
    {
    }

    bool Run(const std::vector<TOrbit>& order, const std::function<void(size_t)>& done);
    TLevelSolver& Whole() { return whole_; }

    static constexpr int kTile = 12; // cells a side, as a rule

private:
    // Cells around a tile left open with it: the wider, the fewer clues pass the quick look
    // only to be refused by the whole board, the slower each look.
    static constexpr int kMargin = 6;
    static constexpr size_t kGroup = 16; // cells looked at from one core
    static constexpr size_t kSlices = 6;
    static constexpr size_t kBatch = 64; // passed cells settled at once

    int TileOf(const TOrbit& orbit) const
    {
        return (orbit[0].i - 1) / tileSize_ * TilesAcross() + (orbit[0].j - 1) / tileSize_;
    }
    int TilesAcross() const { return (whole_.Cols() + tileSize_ - 1) / tileSize_; }
    bool Look(const std::vector<TOrbit>& orbits);
    bool Group(const std::vector<TOrbit>& group);
    bool Settle();
    bool SettleBatch(size_t& firstBack);
    bool Split(const std::vector<TOrbit>& passed, size_t begin, size_t end, std::vector<bool>& kept);
    // Puts the answer's clues back on the orbit's cells, or takes them out, and notes the
    // cells put back.
    void PutBack(
        TLevelSolver& solver, const TOrbit& orbit, std::vector<std::pair<int, int>>* added = nullptr) const;
    static void TakeOut(TLevelSolver& solver, const TOrbit& orbit);
    bool Stopped() const { return whole_.Stopped() || tile_.Stopped(); }

    const TRandomLoop& loop_;
    TRuleFamily level_;
    int tileSize_; // cells a side
    TLevelSolver whole_; // the clues as they stand
    TLevelSolver tile_; // the same clues, the edges around one tile fixed
    std::vector<TOrbit> passed_; // passed the quick look, out of the tile's board, not settled
    std::vector<std::pair<TOrbit, size_t>> refused_; // and how many had passed before it
};

void TThinning::PutBack(
    TLevelSolver& solver, const TOrbit& orbit, std::vector<std::pair<int, int>>* added) const
{
    for (const TCell cell : orbit) {
        solver.SetClue(cell.i, cell.j, loop_.Clues.Clue(cell.i, cell.j));
        if (added) added->emplace_back(cell.i, cell.j);
    }
}

void TThinning::TakeOut(TLevelSolver& solver, const TOrbit& orbit)
{
    for (const TCell cell : orbit)
        solver.SetClue(cell.i, cell.j, kNoClue);
}

bool TThinning::Run(const std::vector<TOrbit>& order, const std::function<void(size_t)>& done)
{
    const int tileRows = (whole_.Rows() + tileSize_ - 1) / tileSize_;
    const size_t slices = std::min(kSlices, std::max<size_t>(1, order.size() / 400));
    size_t finished = 0;
    for (size_t slice = 0; slice < slices; ++slice) {
        const size_t begin = order.size() * slice / slices;
        const size_t end = order.size() * (slice + 1) / slices;
        // The tiles in the order their first cell comes, each with its cells in order.
        std::vector<std::vector<TOrbit>> tiles(static_cast<size_t>(TilesAcross() * tileRows));
        std::vector<size_t> visit;
        for (size_t k = begin; k < end; ++k) {
            const size_t tile = static_cast<size_t>(TileOf(order[k]));
            if (tiles[tile].empty()) visit.push_back(tile);
            tiles[tile].push_back(order[k]);
        }
        for (const size_t tile : visit) {
            if (!Look(tiles[tile])) return false;
            if (passed_.size() >= kBatch && !Settle()) return false;
            finished += tiles[tile].size();
            done(finished);
        }
        if (!Settle()) return false;
    }
    return true;
}

// The quick looks at orbits of one tile, in groups. The orbits that pass go out of the
// tile's board at once, so that the orbits after them are looked at without them; when the
// whole board then wants one of them back, the orbits refused after it are looked at again.
bool TThinning::Look(const std::vector<TOrbit>& cells)
{
    const int top = (cells[0][0].i - 1) / tileSize_ * tileSize_ + 1;
    const int left = (cells[0][0].j - 1) / tileSize_ * tileSize_ + 1;
    tile_.FixOutside(loop_.Loop, std::max(1, top - kMargin), std::max(1, left - kMargin),
        std::min(whole_.Rows(), top + tileSize_ - 1 + kMargin),
        std::min(whole_.Cols(), left + tileSize_ - 1 + kMargin));
    for (size_t first = 0; first < cells.size(); first += kGroup) {
        const size_t last = std::min(cells.size(), first + kGroup);
        if (!Group({cells.begin() + static_cast<std::ptrdiff_t>(first),
                cells.begin() + static_cast<std::ptrdiff_t>(last)}))
            return false;
    }
    return true;
}

// The passed cells settled on the whole board, and the refused cells that were refused
// without a clue that came back looked at again, tile by tile, until nothing is left.
bool TThinning::Settle()
{
    while (!passed_.empty()) {
        size_t firstBack = passed_.size();
        if (!SettleBatch(firstBack)) return false;
        std::vector<TOrbit> again;
        for (const auto& [cell, before] : refused_)
            if (before > firstBack) again.push_back(cell);
        passed_.clear();
        refused_.clear();
        std::stable_sort(again.begin(), again.end(),
            [this](const TOrbit& a, const TOrbit& b) { return TileOf(a) < TileOf(b); });
        for (size_t first = 0; first < again.size();) {
            size_t last = first;
            while (last < again.size() && TileOf(again[last]) == TileOf(again[first]))
                ++last;
            if (!Look({again.begin() + static_cast<std::ptrdiff_t>(first),
                    again.begin() + static_cast<std::ptrdiff_t>(last)}))
                return false;
            first = last;
        }
    }
    refused_.clear();
    return true;
}

// A group of a tile's orbits looked at from one core: the tile with none of the group's
// clues. Each look puts back the clues of the group that still stand but its own.
bool TThinning::Group(const std::vector<TOrbit>& group)
{
    std::vector<bool> standing(group.size());
    for (size_t k = 0; k < group.size(); ++k) {
        standing[k] = tile_.Clue(group[k][0].i, group[k][0].j) != kNoClue;
        TakeOut(tile_, group[k]);
    }
    tile_.PrepareCore(level_);
    std::vector<std::pair<int, int>> added;
    for (size_t k = 0; k < group.size(); ++k) {
        added.clear();
        for (size_t other = 0; other < group.size(); ++other)
            if (other != k && standing[other]) PutBack(tile_, group[other], &added);
        const bool solves = tile_.SolvesFromCore(level_, added);
        for (const auto& [i, j] : added)
            tile_.SetClue(i, j, kNoClue);
        if (Stopped()) return false;
        if (solves) {
            standing[k] = false;
            passed_.push_back(group[k]);
        } else {
            refused_.emplace_back(group[k], passed_.size());
        }
    }
    for (size_t k = 0; k < group.size(); ++k)
        if (standing[k]) PutBack(tile_, group[k]);
    return true;
}

// Takes the clues of the passed cells out of the whole board if it still comes out, else
// looks for the ones to keep half by half, in order: each look from the board without any
// of them, the clues that still stand added back. A clue that must stay goes back into the
// tile's board too, and `firstBack` learns the first such.
bool TThinning::SettleBatch(size_t& firstBack)
{
    const std::vector<TOrbit>& passed = passed_;
    if (passed.empty()) return true;
    for (const TOrbit& orbit : passed)
        TakeOut(whole_, orbit);
    const bool all = whole_.PrepareCore(level_);
    if (all) return true;
    if (Stopped()) return false;
    std::vector<bool> kept(passed.size(), false);
    const size_t half = passed.size() / 2;
    if (!Split(passed, 0, half, kept) || !Split(passed, half, passed.size(), kept)) return false;
    for (size_t k = 0; k < passed.size(); ++k) {
        if (!kept[k]) continue;
        PutBack(whole_, passed[k]);
        PutBack(tile_, passed[k]);
        firstBack = std::min(firstBack, k);
    }
    return true;
}

// Can passed[begin, end) go, with those before as decided and those after still standing?
bool TThinning::Split(const std::vector<TOrbit>& passed, size_t begin, size_t end, std::vector<bool>& kept)
{
    if (begin == end) return true;
    std::vector<std::pair<int, int>> added;
    for (size_t k = 0; k < passed.size(); ++k)
        if (k >= end || (k < begin && kept[k])) PutBack(whole_, passed[k], &added);
    const bool solves = whole_.SolvesFromCore(level_, added);
    for (const auto& [i, j] : added)
        whole_.SetClue(i, j, kNoClue);
    if (Stopped()) return false;
    if (solves) return true;
    if (end - begin == 1) {
        kept[begin] = true;
        return true;
    }
    const size_t half = begin + (end - begin) / 2;
    return Split(passed, begin, half, kept) && Split(passed, half, end, kept);
}

TClueGrid CluesOf(const TLevelSolver& solver)
{
    TClueGrid clues(solver.Rows(), solver.Cols());
    for (int i = 1; i <= solver.Rows(); ++i)
        for (int j = 1; j <= solver.Cols(); ++j)
            clues.SetClue(i, j, solver.Clue(i, j));
    return clues;
}

int CountClues(const TClueGrid& clues)
{
    int count = 0;
    for (int i = 1; i <= clues.Rows(); ++i)
        for (int j = 1; j <= clues.Cols(); ++j)
            count += clues.Clue(i, j) != kNoClue;
    return count;
}

// Cells a side of the quick looks' tiles. A symmetry's orbit mostly reaches beyond the
// margin of its first cell's tile, where a look cannot see its other clues go, so that many
// orbits pass only for the whole board to refuse them, each refusal followed by looks again
// at the orbits refused after. Up to about 60 x 60 one tile of the whole board, exact, is
// then quicker (20 x 20 normal in 0.6 of the time, 64 x 50 hard in 0.67 to 0.85; at the
// expert level, whose looks try every open edge, 20 x 20 in half the time, 30 x 30 from
// 0.8 to 1.25); beyond, its looks cost more than the refusals save (80 x 80 hard 1.14).
int TileSize(const TGenerateRequest& request)
{
    constexpr int kMostWholeCells = 3600; // 60 x 60
    if (request.Symmetry != syNone && request.Rows * request.Cols <= kMostWholeCells)
        return std::max(request.Rows, request.Cols);
    return TThinning::kTile;
}

TGeneratedPuzzle Cancelled()
{
    TGeneratedPuzzle cancelled;
    cancelled.Cancelled = true;
    return cancelled;
}

} // namespace

TGeneratedPuzzle GeneratePuzzle(
    const TGenerateRequest& request, std::stop_token stop, const TGenerateProgress& progress)
{
    CheckRange(request.Rows, 1, kMaxCells, "Row count");
    CheckRange(request.Cols, 1, kMaxCells, "Column count");
    std::mt19937_64 rng(request.Seed);
    TGeneratedPuzzle best;
    for (int attempt = 1; attempt <= MostAttempts(request.Rows, request.Cols); ++attempt) {
        const TRandomLoop loop = MakeRandomLoop(request.Rows, request.Cols, rng);
        const std::vector<TOrbit> order = ShuffledOrbits(request.Rows, request.Cols, request.Symmetry, rng);
        TThinning thinning(loop, request.Level, TileSize(request), stop);
        TLevelSolver& solver = thinning.Whole();
        // Now and then even every clue leaves a choice, or one the level cannot make.
        const bool start = solver.Solves(request.Level);
        if (solver.Stopped()) return Cancelled();
        if (!start) continue;
        const auto done = [&](size_t cells) {
            if (progress) progress(static_cast<double>(cells) / static_cast<double>(order.size()));
        };
        if (!thinning.Run(order, done)) return Cancelled();
        TRuleFamily grade = request.Level;
        while (grade > rfEasy && solver.Solves(TRuleFamily(grade - 1)))
            grade = TRuleFamily(grade - 1);
        if (solver.Stopped()) return Cancelled();
        if (best.Found && grade <= best.Level) continue;
        TClueGrid clues = CluesOf(solver);
        // The rules are sound, so this holds; the exact count is the proof.
        const TSolveResult count = CountSolutions(clues, stop);
        if (count.Cancelled) return Cancelled();
        if (count.Count != scOne) continue;
        best.Clues = std::move(clues);
        best.Answer = loop.Loop;
        best.Level = grade;
        best.ClueCount = CountClues(best.Clues);
        best.Attempts = attempt;
        best.Found = true;
        if (grade == request.Level) break;
    }
    return best;
}

} // namespace quarvel
