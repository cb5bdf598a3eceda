#include "board_scene.h"
#include "same_image.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarvel::test {
namespace {

// Pixels within two of a dot show whichever edge was drawn there last, which depends on
// the order of drawing; everything else must not.
::testing::AssertionResult SameAwayFromDots(BoardScene& redrawn, BoardScene& fresh)
{
    const QImage& a = redrawn.surface.Image();
    const QImage& b = fresh.surface.Image();
    std::vector<QPoint> dots;
    for (int r = 1; r <= 2 * redrawn.game->RowCount + 1; r += 2)
        for (int c = 1; c <= 2 * redrawn.game->ColCount + 1; c += 2)
            dots.push_back(redrawn.PixelOf(r, c));
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool nearDot = std::any_of(dots.begin(), dots.end(),
                [x, y](QPoint d) { return std::abs(d.x() - x) <= 2 && std::abs(d.y() - y) <= 2; });
            if (!nearDot && a.pixel(x, y) != b.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs";
        }
    return ::testing::AssertionSuccess();
}

// Moves redraw only the elements around their edge; after each one the board must look as
// if it had been drawn whole, labels changing colour both ways and edges every state.
TEST(Redraw, ElementRedrawsAfterMovesMatchAWholeRedraw)
{
    const std::vector<std::string> rows {"2.0", "1.3"};
    BoardScene played(rows), fresh(rows);
    played.renderer.DrawBoard();
    const std::vector<std::function<void(TGame&)>> moves {
        [](TGame& g) { g.RaiseEdge(4, 1); }, // clue 1 met: navy
        [](TGame& g) { g.LowerEdge(1, 4); }, // crossed
        [](TGame& g) { g.RaiseEdge(1, 2); }, // clue 2 wants one more
        [](TGame& g) { g.RaiseEdge(2, 1); }, // clue 2 met, a corner of lines
        [](TGame& g) { g.LowerEdge(4, 1); }, // clue 1 yellow again
        [](TGame& g) { g.RaiseEdge(1, 4); }, // crossed back to blank
        [](TGame& g) { g.LowerEdge(1, 2); }, // line back to blank
        [](TGame& g) { g.RaiseEdge(3, 6); }, // an inner edge beside clue 3
        [](TGame& g) { g.UndoLastMove(); },
    };
    for (size_t i = 0; i < moves.size(); ++i) {
        moves[i](*played.game);
        fresh.game->Board = played.game->Board;
        fresh.renderer.DrawBoard();
        ASSERT_TRUE(SameAwayFromDots(played, fresh)) << "after move " << i;
    }
}

// A board with clues everywhere and a few lines, to compare two ways of drawing it.
void Populate(TGame& game)
{
    for (int i = 1; i <= game.RowCount; ++i)
        for (int j = 1; j <= game.ColCount; ++j)
            game.Board(2 * i, 2 * j).Value = (i * 7 + j * 3) % 5;
    game.ResetPlay();
    for (int k = 1; k < 40; ++k) {
        const int row = 2 * (k % game.RowCount) + 1, col = 2 * ((k * 5) % game.ColCount) + 2;
        if (game.Board(row, col).EdgeState() != esLine) game.RaiseEdge(row, col);
    }
    game.LowerEdge(2 * game.RowCount, 2 * game.ColCount + 1);
}

struct CanvasState {
    TColor pen, brush, font;
    int32_t width;
    TPixel penPos;
    TBrushStyle style;
    explicit CanvasState(const TMyImage& s)
        : pen(s.PenColor())
        , brush(s.BrushColor())
        , font(s.FontColor())
        , width(s.PenWidth())
        , penPos(s.PenPos())
        , style(s.BrushStyle())
    {
    }
    bool operator==(const CanvasState&) const = default;
};

// DrawBoard skips what lies off the canvas; it must still give the pixels and leave the
// canvas settings of a pass over every element, wherever the board is and at every zoom.
TEST(Redraw, DrawBoardMatchesAPassOverEveryElement)
{
    const std::vector<std::string> rows(15, std::string(25, '.'));
    const struct {
        int32_t unit, points;
        TPixel origin;
    } views[] = {{20, 20, {100, 80}}, {3, 3, {100, 80}}, {40, 40, {-300, 250}}, {40, 40, {700, -500}},
        {20, 20, {100, -330}}, {20, 20, {-520, 80}}, {7, 7, {5000, 5000}}, {40, 40, {-1000, -640}},
        {5, 40, {100, 80}}}; // labels far wider than their cells
    for (const auto& view : views) {
        BoardScene culled(rows), full(rows);
        for (BoardScene* scene : {&culled, &full}) {
            Populate(*scene->game);
            scene->surface.SetUnit(view.unit);
            scene->surface.SetFontSize(view.points);
            scene->surface.SetOrigin(view.origin.X, view.origin.Y);
        }
        culled.renderer.DrawBoard();
        full.renderer.DrawFrame();
        for (int r = 0; r <= 31; ++r)
            for (int c = 0; c <= 51; ++c)
                full.renderer.DrawElem(r, c);
        EXPECT_TRUE(SameImage(culled.surface.Image(), full.surface.Image()))
            << "Unit " << view.unit << " origin " << view.origin.X << "," << view.origin.Y;
        EXPECT_TRUE(CanvasState(culled.surface) == CanvasState(full.surface)) << "Unit " << view.unit;
    }
}

} // namespace
} // namespace quarvel::test
