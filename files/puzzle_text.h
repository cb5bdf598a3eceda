#pragma once

#include "board/game.h"
#include "line_list.h"

#include <functional>
#include <string>

namespace quarvel {

class TRecords;

// What a read found.
struct TReadResult {
    bool HasMoves = false; // a moves section was read and replayed: a saved game
    int32_t Seconds = 0; // the game's time: the moves section's, or 0
};

// Called once the new board is laid out (done 0) and again after each replayed move, so
// that a window can show a long replay as it goes.
using TReadProgress = std::function<void(int done, int total)>;

// Lays out the puzzle held in `memo` (MemoMondai) on the board. With `withMoves` a text
// that goes on after the grid is a saved game: its time is restored and its moves are
// replayed through the ordinary move rules, refusals and all. The whole text is checked
// before anything changes, so a faulty text throws (naming its source and line) and
// leaves the board, history and clock as they were. What the board draws and refuses goes
// out through the game's listener.
TReadResult LoadFromMemo(
    TGame& game, const TLineList& memo, bool withMoves, const TReadProgress& progress = {});

// The bytes that SaveToFile writes: the puzzle and, with moves, the history and the
// elapsed time. Each line ends with CR LF.
std::string PuzzleFileText(const TGame& game, bool withMoves);

// Writes the puzzle (and with `withMoves` the saved game) to `fileName`, replacing it at
// once. Saving a puzzle without moves also writes the clue report "CrossCheck.txt" beside
// it, in the folder of `fileName`; the puzzle file is written first and kept even if the report then
// fails, and that failure is thrown as well. Throws FileError; the caller clears its
// unsaved-change flag only when this returns.
void SaveToFile(const TGame& game, const std::string& fileName, bool withMoves);

// Start-up: puts the built-in sample into `memo`, names it "Quarvel000" without a record
// lookup and reads it with moves. The caller then clears its unsaved-change flag.
TReadResult LoadSample(TGame& game, TLineList& memo, TRecords& records, const TReadProgress& progress = {});

} // namespace quarvel
