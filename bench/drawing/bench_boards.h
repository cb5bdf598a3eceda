#pragma once

#include "board/game.h"
#include "files/line_list.h"
#include "surface/my_image.h"

#include <QSize>

#include <memory>
#include <vector>

namespace quarvel::bench {

// The display the speed goals are set for.
inline constexpr QSize kScreen {1920, 1080};

struct TEdgePos {
    int Row = 0;
    int Col = 0;
};

// The edges of one closed loop, in walking order, that snakes through every dot of the
// first rows of dots (all of them when the board has an odd number of cell rows): along
// the top row, back and forth over the rows below, and up the left column home.
std::vector<TEdgePos> SerpentineLoop(int rows, int cols);

// A puzzle in the start state of play whose clues, on about three cells in five, count the
// serpentine loop's edges around the cell, so that every edge of that loop can be raised.
std::unique_ptr<TGame> MakeLoopPuzzle(int rows, int cols);

// A game well into play: most of the loop raised, so some clues are met and others not,
// and every fifth other edge crossed.
void PlayMostOfTheLoop(TGame& game);

// The same without a mistake: only edges off the loop are crossed.
void PlayMostOfTheLoopRightly(TGame& game);

// The blank edge nearest to the board's middle that a line may take; (0, 0) for none.
TEdgePos FreeEdgeNearMiddle(TGame& game);

// Raises the whole loop.
void CloseTheLoop(TGame& game);

// A saved game of `moves` accepted moves, as the program's own writer puts it in a file:
// the loop raised edge by edge, then lowered, over and over.
TLineList SavedGameText(int rows, int cols, int moves);

// A surface as the window sets up the board's: Y downward, the bold fixed-pitch clue
// font, zoom `unit` with the font of the same size, and the board's middle at the centre.
void SetUpBoardSurface(TMyImage& surface, int unit);

// The zoom at which the whole board and one unit around the frame fit the surface, as
// the window picks it for a board just read.
int FitUnit(const TGame& game, const TMyImage& surface);

} // namespace quarvel::bench
