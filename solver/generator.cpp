#include "generator.h"

#include "level_solver.h"
#include "random_loop.h"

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

std::vector<TCell> ShuffledCells(int rows, int cols, std::mt19937_64& rng)
{
    std::vector<TCell> cells;
    cells.reserve(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j)
            cells.push_back({i, j});
    std::shuffle(cells.begin(), cells.end(), rng);
    return cells;
}

// Takes out every clue, in the order given, that the level's rules can do without. Asking
// the whole board each time would cost a whole solve per cell; instead the cells go by
// tiles, a slice of the order at a time. For each tile the edges around it are fixed as in
// the answer, and a quick look inside it says no to most clues that must stay; the clues
// that pass go out together when the whole board still comes out, or else half by half.
// Each clue kept has been refused with more clues present than at the end, so the puzzle
// is minimal: no clue left could go.
class TThinning {
public:
    TThinning(const TRandomLoop& loop, TRuleFamily level, const std::stop_token& stop)
        : loop_(loop)
        , level_(level)
        , whole_(loop.Clues, stop)
        , tile_(loop.Clues, stop)
    {
    }

    bool Run(const std::vector<TCell>& order, const std::function<void(size_t)>& done);
    TLevelSolver& Whole() { return whole_; }

private:
    static constexpr int kTile = 12; // cells a side
    // Cells around a tile left open with it: the wider, the fewer clues pass the quick look
    // only to be refused by the whole board, the slower each look.
    static constexpr int kMargin = 6;
    static constexpr size_t kSlices = 6;

    bool Tile(std::vector<TCell> cells);
    bool Settle(const std::vector<TCell>& passed, size_t begin, size_t end, size_t& firstBack);
    bool Stopped() const { return whole_.Stopped() || tile_.Stopped(); }

    const TRandomLoop& loop_;
    TRuleFamily level_;
    TLevelSolver whole_; // the clues as they stand
    TLevelSolver tile_; // the same clues, the edges around one tile fixed
};

bool TThinning::Run(const std::vector<TCell>& order, const std::function<void(size_t)>& done)
{
    const int rows = whole_.Rows();
    const int cols = whole_.Cols();
    const int tilesAcross = (cols + kTile - 1) / kTile;
    const size_t slices = std::min(kSlices, std::max<size_t>(1, order.size() / 400));
    size_t finished = 0;
    for (size_t slice = 0; slice < slices; ++slice) {
        const size_t begin = order.size() * slice / slices;
        const size_t end = order.size() * (slice + 1) / slices;
        // The tiles in the order their first cell comes, each with its cells in order.
        std::vector<std::vector<TCell>> tiles(static_cast<size_t>(tilesAcross * ((rows + kTile - 1) / kTile)));
        std::vector<size_t> visit;
        for (size_t k = begin; k < end; ++k) {
            const TCell cell = order[k];
            const size_t tile = static_cast<size_t>((cell.i - 1) / kTile * tilesAcross + (cell.j - 1) / kTile);
            if (tiles[tile].empty()) visit.push_back(tile);
            tiles[tile].push_back(cell);
        }
        for (const size_t tile : visit) {
            if (!Tile(tiles[tile])) return false;
            finished += tiles[tile].size();
            done(finished);
        }
    }
    return true;
}

// The cells that pass the quick look go out of the tile's board at once, so that the cells
// after them are looked at without them. When the whole board then wants one of them back,
// the cells refused after it are looked at again, as they were refused without it.
bool TThinning::Tile(std::vector<TCell> cells)
{
    const int top = (cells[0].i - 1) / kTile * kTile + 1;
    const int left = (cells[0].j - 1) / kTile * kTile + 1;
    tile_.FixOutside(loop_.Loop, std::max(1, top - kMargin), std::max(1, left - kMargin),
        std::min(whole_.Rows(), top + kTile - 1 + kMargin), std::min(whole_.Cols(), left + kTile - 1 + kMargin));
    while (!cells.empty()) {
        std::vector<TCell> passed;
        std::vector<std::pair<TCell, size_t>> refused; // and how many had passed before it
        for (const TCell cell : cells) {
            const uint8_t clue = tile_.Clue(cell.i, cell.j);
            tile_.SetClue(cell.i, cell.j, kNoClue);
            if (tile_.SolvesInside(level_)) {
                passed.push_back(cell);
            } else {
                tile_.SetClue(cell.i, cell.j, clue);
                refused.emplace_back(cell, passed.size());
            }
            if (Stopped()) return false;
        }
        size_t firstBack = passed.size();
        if (!Settle(passed, 0, passed.size(), firstBack)) return false;
        cells.clear();
        for (const auto& [cell, before] : refused)
            if (before > firstBack) cells.push_back(cell);
    }
    return true;
}

// Takes the clues of passed[begin, end) out of the whole board if it still comes out, else
// tries each half, down to single cells; a clue that must stay goes back into the tile's
// board too, and `firstBack` learns the first such.
bool TThinning::Settle(const std::vector<TCell>& passed, size_t begin, size_t end, size_t& firstBack)
{
    if (begin == end) return true;
    std::vector<uint8_t> clues;
    for (size_t k = begin; k < end; ++k) {
        clues.push_back(loop_.Clues.Clue(passed[k].i, passed[k].j));
        whole_.SetClue(passed[k].i, passed[k].j, kNoClue);
    }
    if (whole_.Solves(level_)) return true;
    if (Stopped()) return false;
    for (size_t k = begin; k < end; ++k)
        whole_.SetClue(passed[k].i, passed[k].j, clues[k - begin]);
    if (end - begin == 1) {
        tile_.SetClue(passed[begin].i, passed[begin].j, clues[0]);
        firstBack = std::min(firstBack, begin);
        return true;
    }
    const size_t half = begin + (end - begin) / 2;
    return Settle(passed, begin, half, firstBack) && Settle(passed, half, end, firstBack);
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
    std::mt19937_64 rng(request.Seed);
    TGeneratedPuzzle best;
    for (int attempt = 1; attempt <= MostAttempts(request.Rows, request.Cols); ++attempt) {
        const TRandomLoop loop = MakeRandomLoop(request.Rows, request.Cols, rng);
        const std::vector<TCell> order = ShuffledCells(request.Rows, request.Cols, rng);
        TThinning thinning(loop, request.Level, stop);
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
