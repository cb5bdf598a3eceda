// The board's fast paths (wipes left out where the canvas already holds their colour, edges
// drawn around their dots only where the grid still shows, labels copied instead of
// blended) against the plain drawing of every call: two scenes of one game, one surface
// drawing plainly, must agree in every pixel and every canvas setting after every step.
#include "board/board_geometry.h"
#include "board_scene.h"
#include "same_image.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace quarvel::test {
namespace {

struct TView {
    int32_t Unit;
    int32_t Points; // font size; the window keeps it equal to Unit
    TPixel Origin;
};

std::string Describe(const TView& v)
{
    return "Unit " + std::to_string(v.Unit) + ", " + std::to_string(v.Points) + " pt, origin ("
        + std::to_string(v.Origin.X) + ", " + std::to_string(v.Origin.Y) + ")";
}

// A 7 x 11 puzzle with clues of every value and cells without.
std::vector<std::string> Puzzle()
{
    return {"2.03.1.2.3.", ".1..2.0..12", "3.2.1..3.0.", "..1.3.2.1..", "0.2..1..3.2", ".3.1.2.0.1.",
        "2..1.3..2.1"};
}

struct TCanvasState {
    TColor Pen, Brush, Font;
    int32_t Width;
    TPixel PenPos;
    TBrushStyle Style;
    explicit TCanvasState(const TMyImage& s)
        : Pen(s.PenColor())
        , Brush(s.BrushColor())
        , Font(s.FontColor())
        , Width(s.PenWidth())
        , PenPos(s.PenPos())
        , Style(s.BrushStyle())
    {
    }
    bool operator==(const TCanvasState&) const = default;
};

class TwinBoards {
public:
    explicit TwinBoards(const TView& view)
        : fast_(Puzzle(), QSize(320, 240))
        , plain_(Puzzle(), QSize(320, 240))
    {
        plain_.surface.SetPlainDrawing(true);
        for (BoardScene* scene : {&fast_, &plain_}) {
            scene->surface.SetUnit(view.Unit);
            scene->surface.SetFontSize(view.Points);
            scene->surface.SetOrigin(view.Origin.X, view.Origin.Y);
        }
    }

    // The same step on both scenes; exceptions must match as well.
    void Do(const std::function<void(BoardScene&)>& step)
    {
        std::string fastError, plainError;
        try {
            step(fast_);
        } catch (const QuarvelError& e) {
            fastError = e.what();
        }
        try {
            step(plain_);
        } catch (const QuarvelError& e) {
            plainError = e.what();
        }
        EXPECT_EQ(fastError, plainError);
    }

    ::testing::AssertionResult Same()
    {
        const ::testing::AssertionResult pixels = SameImage(fast_.surface.Image(), plain_.surface.Image());
        if (!pixels) return pixels;
        if (!(TCanvasState(fast_.surface) == TCanvasState(plain_.surface)))
            return ::testing::AssertionFailure() << "the canvas settings differ";
        return ::testing::AssertionSuccess();
    }

    TGame& Game() { return *fast_.game; }

private:
    BoardScene fast_;
    BoardScene plain_;
};

// Lines, a met and an unmet clue or two, crossed edges, and a chain traced red.
void PlayAFewMoves(BoardScene& scene)
{
    TGame& g = *scene.game;
    for (const auto& [row, col] : {std::pair {1, 2}, {2, 1}, {3, 2}, {2, 3}, {1, 8}, {1, 10}, {2, 11},
             {7, 14}, {8, 15}, {9, 14}, {13, 22}, {14, 21}, {6, 21}, {5, 12}})
        if (g.Board(row, col).EdgeState() != esLine) g.RaiseEdge(row, col);
    for (const auto& [row, col] : {std::pair {1, 4}, {4, 1}, {11, 6}, {6, 23}, {15, 20}, {8, 9}})
        g.LowerEdge(row, col);
    g.TraceLoop(1, 1, 1, 3);
}

const TView kViews[] = {
    {20, 20, {160, 120}}, // the whole board with its frame and the maroon outside
    {1, 1, {160, 120}}, // the grid runs into the frame
    {2, 2, {160, 120}}, {3, 3, {160, 120}}, // the first zoom the grid keeps clear of the frame
    {4, 4, {157, 121}}, {7, 7, {160, 120}},
    {5, 40, {160, 120}}, // labels far wider than their cells, over edges and dots
    {12, 30, {163, 118}}, // labels reaching into the edges' bands
    {40, 40, {160, 120}}, // zoomed in: frame and fill off the canvas
    {40, 40, {-150, 350}}, // a corner of the frame on the canvas
    {20, 20, {420, 120}}, // the fill's start point on the canvas, most of the board off it
    {30, 30, {160, -300}}, // the board half above the canvas
    {30, 30, {160, 540}}, // half below: the last rows drawn end mid-board, their dots unfinished
    {6, 6, {30, 120}}, // the frame's left side and the fill's start point off the canvas
    {9, 9, {160, 10}}, // the rows of the canvas and grid written as the elements reach them
};

TEST(FastPaths, AWholeDrawGivesThePlainPixelsAtEveryZoomAndPosition)
{
    for (const TView& view : kViews) {
        TwinBoards twins(view);
        twins.Do([](BoardScene& s) { s.renderer.DrawBoard(); });
        EXPECT_TRUE(twins.Same()) << "empty board, " << Describe(view);
        twins.Do(PlayAFewMoves);
        twins.Do([](BoardScene& s) { s.renderer.DrawBoard(); });
        EXPECT_TRUE(twins.Same()) << "red trace, " << Describe(view);
        twins.Do([](BoardScene& s) { s.game->ClearTrace(); });
        twins.Do([](BoardScene& s) { s.renderer.DrawBoard(); });
        EXPECT_TRUE(twins.Same()) << "blue lines, " << Describe(view);
    }
}

// A whole draw leaves out the wipe of a label whose box and ink keep clear of its cell's
// edges; at the font sizes around the last one that does, for zooms small and large, a
// pixel too many must send the label back to its wipe. Lined fonts always wipe.
TEST(FastPaths, LabelsAtTheEdgeOfTheirCellsGiveThePlainPixels)
{
    for (const int unit : {8, 11, 16, 25})
        for (int points = unit - 2; points <= unit + 6; ++points)
            for (const TFontStyles style :
                {TFontStyles(0), TFontStyles(fsItalic), TFontStyles(fsUnderline)}) {
                const TView view {unit, points, {163, 117}};
                TwinBoards twins(view);
                twins.Do([&](BoardScene& s) { s.surface.SetFontStyle(style); });
                twins.Do(PlayAFewMoves);
                twins.Do([](BoardScene& s) { s.renderer.DrawBoard(); });
                EXPECT_TRUE(twins.Same()) << Describe(view) << ", style " << int(style);
            }
}

// One random step of play, the same for both games: raise, lower, trace and clear, undo,
// or a clue changed in editing. Only moves the rules allow as preconditions are tried.
void RandomStep(TGame& g, std::mt19937& random, BoardScene& scene)
{
    const int R = g.RowCount, C = g.ColCount;
    std::uniform_int_distribution<int> pick(0, 99), row(1, 2 * R + 1), col(1, 2 * C + 1);
    const int what = pick(random);
    int r = row(random), c = col(random);
    if (r % 2 == c % 2) c = c % (2 * C + 1) + 1; // an edge, not a cell or dot
    if (what < 40) {
        if (g.Board(r, c).EdgeState() != esLine) g.RaiseEdge(r, c);
    } else if (what < 75) {
        if (g.Board(r, c).EdgeState() != esCrossed) g.LowerEdge(r, c);
    } else if (what < 83) {
        if (g.Board(r, c).EdgeState() == esLine)
            r % 2 ? g.TraceLoop(r, c - 1, r, c + 1) : g.TraceLoop(r - 1, c, r + 1, c);
    } else if (what < 90) {
        g.ClearTrace();
    } else if (what < 95) {
        if (g.HistoryCount > 0) g.UndoLastMove();
    } else {
        const int i = row(random) % R + 1, j = col(random) % C + 1;
        g.Board(2 * i, 2 * j).Value = static_cast<uint8_t>(pick(random) % 5);
        scene.renderer.DrawElem(2 * i, 2 * j);
    }
}

TEST(FastPaths, MovesTracesAndUndoAfterAWholeDrawGiveThePlainPixels)
{
    for (const TView& view : kViews) {
        TwinBoards twins(view);
        twins.Do([](BoardScene& s) { s.renderer.DrawBoard(); });
        unsigned seed = 0;
        for (int step = 0; step < 150; ++step, ++seed) {
            twins.Do([seed](BoardScene& s) {
                std::mt19937 random(seed);
                RandomStep(*s.game, random, s);
            });
            ASSERT_TRUE(twins.Same()) << "step " << step << ", " << Describe(view);
        }
        twins.Do([](BoardScene& s) { s.renderer.DrawBoard(); });
        EXPECT_TRUE(twins.Same()) << "redrawn whole, " << Describe(view);
    }
}

// The displays tint cells, colour clues and loops, and mark dots over the edges' strokes;
// with them shown after every step, in either palette, the short cuts must not show.
TEST(FastPaths, TheDisplaysAndTheClearPaletteKeepThePlainPixels)
{
    for (const TBoardPalette* palette : {&kPlainPalette, &kClearPalette})
        for (const size_t v : {0, 2, 3, 6, 7, 12, 14}) {
            const TView& view = kViews[v];
            TwinBoards twins(view);
            twins.Do([&](BoardScene& s) {
                s.renderer.SetPalette(*palette);
                s.renderer.ShowMarks(TPlayMarks(*s.game, {true, true}));
            });
            unsigned seed = 1000;
            for (int step = 0; step < 120; ++step, ++seed) {
                twins.Do([&](BoardScene& s) {
                    std::mt19937 random(seed);
                    RandomStep(*s.game, random, s);
                    s.FollowMarks();
                });
                ASSERT_TRUE(twins.Same()) << "step " << step << ", " << Describe(view);
            }
        }
}

// The grid's short cut rests on knowing what the canvas shows between the dots; anything
// drawn there by others, or a view moved without its frame, must send it back to strokes.
TEST(FastPaths, DrawingByOthersAndViewsMovedWithoutAFrameAreNoticed)
{
    const auto redrawEveryElement = [](BoardScene& s) {
        for (int r = 0; r <= 2 * s.game->RowCount + 1; ++r)
            for (int c = 0; c <= 2 * s.game->ColCount + 1; ++c)
                s.renderer.DrawElem(r, c);
    };
    const std::vector<std::pair<const char*, std::function<void(BoardScene&)>>> interruptions {
        {"a red line across the board",
            [](BoardScene& s) {
                s.surface.SetPenColor(clRed);
                s.surface.SetPenWidth(5);
                s.surface.Line(-11, -6, 10, 7);
            }},
        {"a text box over edges",
            [](BoardScene& s) {
                s.surface.SetBrushColor(clYellow);
                s.surface.TextNear(-3, 0, 0, 0, u"３３３");
            }},
        {"a flood fill inside the frame",
            [](BoardScene& s) {
                s.surface.SetBrushColor(clNavy);
                s.surface.FillAt(-8.5, -4.5);
            }},
        {"a cleared canvas", [](BoardScene& s) { s.surface.Clear(clGreen); }},
        {"the view moved by a pixel", [](BoardScene& s) { s.surface.MoveOrigin(1, 0); }},
        {"the view moved and back",
            [](BoardScene& s) {
                s.surface.MoveOrigin(0, 7);
                s.renderer.DrawElem(3, 4);
                s.surface.MoveOrigin(0, -7);
            }},
    };
    for (const TView& view :
        {TView {20, 20, {160, 120}}, TView {4, 4, {160, 120}}, TView {40, 40, {150, 100}}})
        for (const auto& [what, interruption] : interruptions) {
            TwinBoards twins(view);
            twins.Do(PlayAFewMoves);
            twins.Do([](BoardScene& s) { s.renderer.DrawBoard(); });
            twins.Do(interruption);
            twins.Do(redrawEveryElement);
            EXPECT_TRUE(twins.Same()) << what << ", " << Describe(view);
        }
}

// Between the frame and the first whole draw, the view's own steps draw the frame alone
// and then single elements, in any order.
TEST(FastPaths, AFrameAloneThenElementsInAnyOrderGiveThePlainPixels)
{
    for (const TView& view :
        {TView {20, 20, {160, 120}}, TView {3, 3, {160, 120}}, TView {40, 40, {140, 90}}}) {
        TwinBoards twins(view);
        twins.Do(PlayAFewMoves);
        twins.Do([](BoardScene& s) {
            s.renderer.DrawFrame();
            for (int r = 2 * s.game->RowCount + 1; r >= 0; --r)
                for (int c = (r * 7) % 3; c <= 2 * s.game->ColCount + 1; c += 3)
                    s.renderer.DrawElem(r, c);
        });
        EXPECT_TRUE(twins.Same()) << Describe(view);
    }
}

// A cell without a clue is labelled with a full-width space. With a clear brush that
// changes no pixel, so the board leaves it out, unless the font draws its lines across the
// space: then the label must show as if written.
TEST(FastPaths, ACellWithoutAClueShowsItsLabelOnlyWhereTheFontDrawsLines)
{
    const int row = 2, col = 4; // the second cell of the top row has no clue
    for (const TFontStyles style : {TFontStyles(0), TFontStyles(fsUnderline), TFontStyles(fsStrikeOut),
             TFontStyles(fsBold | fsUnderline)}) {
        BoardScene drawn(Puzzle(), QSize(320, 240)), written(Puzzle(), QSize(320, 240));
        ASSERT_GE(drawn.game->Board(row, col).Value, kNoClue);
        for (BoardScene* scene : {&drawn, &written}) {
            scene->surface.SetFontStyle(style);
            scene->renderer.DrawFrame();
        }
        const QImage frame = drawn.surface.Image().copy();
        drawn.renderer.DrawElem(row, col);

        TMyImage& s = written.surface;
        const TWorldPoint at = TBoardGeometry(*written.game).ElemPoint(row, col);
        s.SetBrushColor(clGreen);
        s.TextNear(at.X, at.Y, 0, 0, EraseText);
        s.SetFontColor(written.game->Board(row, col).Rest > 0 ? clYellow : clNavy);
        s.SetBrushStyle(bsClear);
        s.TextNear(at.X, at.Y, 0, 0, ClueLabel[kNoClue]);

        EXPECT_TRUE(SameImage(drawn.surface.Image(), s.Image())) << "style " << int(style);
        EXPECT_TRUE(TCanvasState(drawn.surface) == TCanvasState(s)) << "style " << int(style);
        const bool lined = style & (fsUnderline | fsStrikeOut);
        EXPECT_EQ(lined, !SameImage(frame, s.Image())) << "style " << int(style);
    }
}

} // namespace
} // namespace quarvel::test
