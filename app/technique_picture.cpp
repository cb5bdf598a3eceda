#include "technique_picture.h"

#include "board/board_geometry.h"
#include "board/clue_grid.h"
#include "board/game.h"
#include "board_display.h"
#include "cross_marks.h"
#include "surface/myimageu.h"
#include "view/board_renderer.h"

#include <QPainter>

#include <algorithm>

namespace quarvel {

namespace {

// The cells laid around the fragment on each side that goes on into the board: the grid
// runs on there, and the board's frame lies beyond the part of it that is shown.
struct TMargins {
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Left = 0;
};

TMargins MarginsOf(const TTechnique& technique)
{
    const auto margin = [&](uint8_t side) { return (technique.Border & side) ? 0 : 1; };
    return {margin(fbTop), margin(fbRight), margin(fbBottom), margin(fbLeft)};
}

TLatticePos OnBoard(TLatticePos at, const TMargins& margins)
{
    return {at.Row + 2 * margins.Top, at.Col + 2 * margins.Left};
}

// The pictures are drawn whole once the game holds its edges; the moves draw nothing.
class TQuietHost : public BoardListener {
public:
    void DrawElem(int, int) override { }
    void Beep() override { }
    void ShowTime(int32_t) override { }
};

void LayOutFragment(TGame& game, const TTechnique& technique, const TMargins& margins)
{
    TClueGrid clues(
        technique.Rows + margins.Top + margins.Bottom, technique.Cols + margins.Left + margins.Right);
    for (const TTechniqueClue& clue : technique.Clues) {
        const TLatticePos at = OnBoard(clue.At, margins);
        clues.SetClue(at.Row / 2, at.Col / 2, clue.Clue);
    }
    LayOutBoard(game, clues);
}

// As the player would set them: the clues' colours follow the lines.
void PlayEdges(TGame& game, const std::vector<TTechniqueEdge>& edges, const TMargins& margins)
{
    for (const TTechniqueEdge& edge : edges) {
        const TLatticePos at = OnBoard(edge.At, margins);
        if (game.Board(at.Row, at.Col).EdgeState() == edge.State) continue;
        if (edge.State == esLine)
            game.RaiseEdge(at.Row, at.Col);
        else
            game.LowerEdge(at.Row, at.Col);
    }
}

// The picture's pixels on the surface: half a cell beyond the fragment's outer dots where
// it goes on, the frame and a little of the outside where it meets the border.
QRect ShownPixels(
    const TMyImage2& surface, const TGame& game, const TTechnique& technique, const TMargins& margins)
{
    const TBoardGeometry geometry(game);
    const TLatticePos first = OnBoard({1, 1}, margins);
    const TLatticePos last = OnBoard({2 * technique.Rows + 1, 2 * technique.Cols + 1}, margins);
    const auto reach = [&](uint8_t side) { return (technique.Border & side) ? 1.5 : 1.0; };
    const TWorldPoint a = geometry.ElemPoint(first.Row, first.Col);
    const TWorldPoint b = geometry.ElemPoint(last.Row, last.Col);
    const TPixel from = surface.ToScreen(a.X - reach(fbLeft), a.Y - reach(fbTop));
    const TPixel to = surface.ToScreen(b.X + reach(fbRight), b.Y + reach(fbBottom));
    return QRect(QPoint(from.X, from.Y), QPoint(to.X, to.Y)).normalized();
}

void MarkPlaces(TBoardRenderer& renderer, const TTechnique& technique, const TMargins& margins)
{
    const TColor colour = renderer.Palette().HintMove;
    for (const TLatticePos& place : technique.Marked) {
        const TLatticePos at = OnBoard(place, margins);
        if (at.Row % 2 == 0)
            renderer.HighlightCell(at.Row, at.Col, colour);
        else
            renderer.HighlightDot(at.Row, at.Col, colour);
    }
}

void MarkFollowingLines(TBoardRenderer& renderer, const TTechnique& technique, const TMargins& margins)
{
    for (const TTechniqueEdge& edge : technique.Follows) {
        if (edge.State != esLine) continue;
        const TLatticePos at = OnBoard(edge.At, margins);
        if (at.Row % 2 == 1)
            renderer.DrawHorzEdge(at.Row, at.Col, renderer.Palette().HintMove, 3);
        else
            renderer.DrawVertEdge(at.Row, at.Col, renderer.Palette().HintMove, 3);
    }
}

void PaintCrosses(QImage& picture, QPoint offset, const TMyImage2& surface, const TGame& game,
    const std::vector<TTechniqueEdge>& edges, const TMargins& margins, bool emphasised, TColor colour)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const TBoardGeometry geometry(game);
    for (const TTechniqueEdge& edge : edges) {
        if (edge.State != esCrossed) continue;
        const TLatticePos at = OnBoard(edge.At, margins);
        const TWorldPoint point = geometry.ElemPoint(at.Row, at.Col);
        const TPixel pixel = surface.ToScreen(point.X, point.Y);
        PaintCross(painter, QPoint(pixel.X, pixel.Y) - offset, std::abs(surface.Unit), emphasised, colour);
    }
}

} // namespace

QImage TechniquePicture(
    const TTechnique& technique, TTechniqueStage stage, const TBoardPalette& palette, int unit)
{
    const TMargins margins = MarginsOf(technique);
    TQuietHost host;
    TGame game(&host);
    LayOutFragment(game, technique, margins);
    PlayEdges(game, technique.Given, margins);
    const bool after = stage == TTechniqueStage::After;
    if (after) PlayEdges(game, technique.Follows, margins);

    const QSize size((2 * game.ColCount + 4) * unit + 1, (2 * game.RowCount + 4) * unit + 1);
    TMyImage surface(nullptr, size);
    PrepareBoardSurface(surface, unit);
    TBoardRenderer renderer(game, &surface);
    renderer.SetPalette(palette);
    renderer.DrawBoard();
    MarkPlaces(renderer, technique, margins);
    if (after) MarkFollowingLines(renderer, technique, margins);

    const QRect shown = ShownPixels(surface, game, technique, margins);
    QImage picture = surface.Image().copy(shown);
    PaintCrosses(picture, shown.topLeft(), surface, game, technique.Given, margins, false, palette.Grid);
    if (after)
        PaintCrosses(
            picture, shown.topLeft(), surface, game, technique.Follows, margins, true, palette.HintMove);
    return picture;
}

int TechniqueUnit(const TTechnique& technique)
{
    constexpr int kRoom = 120; // half the pixels of a fragment's larger side: six cells at 20 a unit
    return std::clamp(kRoom / std::max({technique.Rows, technique.Cols, 1}), 12, 24);
}

} // namespace quarvel
