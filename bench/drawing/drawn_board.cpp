#include "drawn_board.h"

namespace quarvel::bench {

TDrawnBoard::TDrawnBoard(int rows, int cols, int unit)
    : Game(MakeLoopPuzzle(rows, cols))
    , Surface(nullptr, kScreen)
    , Renderer(*Game, &Surface)
{
    SetUpBoardSurface(Surface, unit > 0 ? unit : FitUnit(*Game, Surface));
    Game->SetListener(this);
}

} // namespace quarvel::bench
