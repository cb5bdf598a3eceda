#include "board_scene.h"

#include "board/board_geometry.h"

namespace quarvel::test {

std::unique_ptr<TGame> MakePuzzle(const std::vector<std::string>& rows)
{
    auto game = std::make_unique<TGame>();
    game->RowCount = static_cast<TGridIndex>(rows.size());
    game->ColCount = static_cast<TGridIndex>(rows.at(0).size());
    game->InitBoard();
    for (int i = 1; i <= game->RowCount; ++i)
        for (int j = 1; j <= game->ColCount; ++j) {
            const char ch = rows[i - 1][j - 1];
            game->Board(2 * i, 2 * j).Value = ch >= '0' && ch <= '3' ? ch - '0' : kNoClue;
        }
    game->ClueCount = game->CountClues();
    game->ResetPlay();
    game->LineColor = clBlue;
    return game;
}

void SetUpBoardSurface(TMyImage& surface)
{
    surface.Clear(clMaroon);
    surface.SetUnit(20);
    surface.ScaleAxes(1, -1);
    surface.SetFontColor(RGBColor(128, 128, 0));
    surface.SetFontSize(20);
    surface.SetFontPitch(fpFixed);
    surface.SetFontStyle(fsBold);
}

BoardScene::BoardScene(const std::vector<std::string>& rows, QSize size)
    : game(MakePuzzle(rows))
    , surface(nullptr, size)
    , renderer(*game, &surface)
{
    SetUpBoardSurface(surface);
    game->SetListener(this);
}

QPoint BoardScene::PixelOf(int row, int col) const
{
    const TWorldPoint p = TBoardGeometry(*game).ElemPoint(row, col);
    const TPixel pixel = surface.ToScreen(p.X, p.Y);
    return {pixel.X, pixel.Y};
}

int BoardScene::Count(QRect area, TColor color)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += surface.PixelColor(x, y) == color;
    return n;
}

} // namespace quarvel::test
