/*
 * Carries clues between the live board, where cell (i, j) sits at lattice (2i, 2j), and a compact
 * row-by-row array. CluesOf reads them off a game and LayOutBoard builds a fresh game from them.
 */
#include "clue_grid.h"

#include "game.h"

namespace quarvel {

// Both sizes are checked before clues_ multiplies them, because members are initialized in the
// order they are declared.
TClueGrid::TClueGrid(int rows, int cols)
    : rows_(static_cast<int>(CheckRange(rows, 1, kMaxCells, "Row count")))
    , cols_(static_cast<int>(CheckRange(cols, 1, kMaxCells, "Column count")))
    , clues_(static_cast<size_t>(rows) * static_cast<size_t>(cols), kNoClue)
{
}

size_t TClueGrid::Index(int i, int j) const
{
    CheckRange(i, 1, rows_, "Clue row");
    CheckRange(j, 1, cols_, "Clue column");
    // With 4 columns, cell (2, 3) is at 1 * 4 + 2 = 6. Without the column check (1, 5) would
    // silently reach cell (2, 1).
    return static_cast<size_t>(i - 1) * static_cast<size_t>(cols_) + static_cast<size_t>(j - 1);
}

void TClueGrid::SetClue(int i, int j, uint8_t clue)
{
    clues_[Index(i, j)] = static_cast<uint8_t>(CheckRange(clue, 0, kNoClue, "Clue"));
}

TClueGrid CluesOf(const TGame& game)
{
    TClueGrid clues(game.RowCount, game.ColCount);
    for (int i = 1; i <= game.RowCount; ++i) {
        for (int j = 1; j <= game.ColCount; ++j) {
            // The board may hold any byte from a hand-made file; anything but 0..3 is no clue.
            const uint8_t value = game.Board(2 * i, 2 * j).Value;
            clues.SetClue(i, j, value <= 3 ? value : kNoClue);
        }
    }
    return clues;
}

void LayOutBoard(TGame& game, const TClueGrid& clues)
{
    game.RowCount = static_cast<TGridIndex>(clues.Rows());
    game.ColCount = static_cast<TGridIndex>(clues.Cols());
    // Needs the sizes set above, and wipes every clue, so the clues go in after it.
    game.InitBoard();
    for (int i = 1; i <= clues.Rows(); ++i)
        for (int j = 1; j <= clues.Cols(); ++j)
            game.Board(2 * i, 2 * j).Value = clues.Clue(i, j);
    game.ClueCount = game.CountClues();
    // Comes last because it copies each cell's clue into Rest.
    game.ResetPlay();
}

} // namespace quarvel
