#pragma once

#include "board/game.h"
#include "surface/my_image.h"
#include "view/board_renderer.h"

#include <QRect>
#include <QSize>

#include <memory>
#include <string>
#include <vector>

namespace quarvel::test {

// A game in the start state of play; rows hold "0".."3" for clues and anything else for none.
std::unique_ptr<TGame> MakePuzzle(const std::vector<std::string>& rows);

// A surface set up as the window sets up the board's: Unit 20, Y downward, the bold
// fixed-pitch clue font at 20 points, the origin in the middle.
void SetUpBoardSurface(TMyImage& surface);

// A puzzle drawn on its own surface, with the engine's redraws going to the renderer.
struct BoardScene : BoardListener {
    explicit BoardScene(const std::vector<std::string>& rows, QSize size = QSize(200, 160));

    void DrawElem(int row, int col) override { renderer.DrawElem(row, col); }
    void EdgeChanged(int row, int col) override
    {
        changed.push_back({row, col});
        renderer.EdgeChanged({row, col});
    }
    // The end of a step of play, as the window marks it.
    void FollowMarks()
    {
        renderer.EndStep();
        changed.clear();
    }
    void Beep() override { }
    void ShowTime(int32_t) override { }

    // The pixel of lattice element (row, col)
    QPoint PixelOf(int row, int col) const;
    int Count(QRect area, TColor color);

    std::unique_ptr<TGame> game;
    TMyImage surface;
    TBoardRenderer renderer;
    std::vector<TLatticePos> changed;
};

} // namespace quarvel::test
