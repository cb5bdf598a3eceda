// Draws the built-in sample at zoom 20 with a few lines, a crossed edge and a traced chain,
// and writes it as a PNG: the picture of the board in the README.
#include "board/game.h"
#include "files/puzzle_text.h"
#include "files/records.h"
#include "surface/myimageu.h"
#include "view/board_renderer.h"

#include <QApplication>

#include <cstdio>

using namespace quarvel;

namespace {

class PictureHost : public BoardListener {
public:
    explicit PictureHost(TBoardRenderer& renderer)
        : renderer_(renderer)
    {
    }
    void DrawElem(int row, int col) override { renderer_.DrawElem(row, col); }
    void Beep() override { std::fprintf(stderr, "a move was refused\n"); }
    void ShowTime(int32_t) override { }

private:
    TBoardRenderer& renderer_;
};

// Cell (i, j) and its four edges as lattice positions.
int Top(int i)
{
    return 2 * i - 1;
}
int Bottom(int i)
{
    return 2 * i + 1;
}
int Left(int j)
{
    return 2 * j - 1;
}
int Right(int j)
{
    return 2 * j + 1;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* out = argc > 1 ? argv[1] : "board.png";

    TGame game;
    TMyImage image(nullptr, QSize(1100, 700));
    image.SetUnit(20);
    image.ScaleAxes(1, -1);
    image.SetFontPitch(fpFixed);
    image.SetFontStyle(fsBold);
    image.SetFontSize(20);
    TBoardRenderer renderer(game, &image);
    PictureHost host(renderer);
    game.SetListener(&host);
    TLineList memo;
    TRecords records;
    LoadSample(game, memo, records, [&](int done, int) {
        if (done == 0) renderer.DrawBoard();
    });

    // A chain around the 3 in row 2, column 3, and one around the 2 in row 1, column 15.
    game.RaiseEdge(Top(2), 2 * 3);
    game.RaiseEdge(2 * 2, Left(3));
    game.RaiseEdge(Bottom(2), 2 * 3);
    game.RaiseEdge(Top(1), 2 * 15);
    game.RaiseEdge(2 * 1, Left(15));
    game.RaiseEdge(Bottom(1), 2 * 14);
    game.LowerEdge(2 * 1, Right(15));
    game.LowerEdge(2 * 3, Left(3));
    game.TraceLoop(Top(2), 2 * 3 - 1, Top(2), 2 * 3 + 1);

    if (!image.Image().save(QString::fromLocal8Bit(out))) {
        std::fprintf(stderr, "cannot write %s\n", out);
        return 1;
    }
    return 0;
}
