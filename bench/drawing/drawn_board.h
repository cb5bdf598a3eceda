#pragma once

#include "bench_boards.h"
#include "view/board_renderer.h"

namespace quarvel::bench {

// A loop puzzle drawn on a surface of its own, with the engine's redraws (moves, traces)
// going to the renderer as they do in the window.
class TDrawnBoard : public BoardListener {
public:
    // unit 0 picks the zoom that fits the whole board
    TDrawnBoard(int rows, int cols, int unit);

    void DrawElem(int row, int col) override { Renderer.DrawElem(row, col); }
    void EdgeChanged(int row, int col) override { Renderer.EdgeChanged({row, col}); }
    void FollowMarks() { Renderer.EndStep(); } // the end of a step of play, as the window has it
    void Beep() override { ++Refusals; }
    void ShowTime(int32_t) override { }

    std::unique_ptr<TGame> Game;
    TMyImage Surface;
    TBoardRenderer Renderer;
    int Refusals = 0;
};

} // namespace quarvel::bench
