// Lines drawn in trials: their shades, and the redraws when a trial ends, against the
// plain drawing and against a board drawn whole.
#include "board_scene.h"
#include "same_image.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace quarvel::test {
namespace {

const std::vector<std::string> kRows {"2.0.", "1.3.", ".2.1"};

// One step of play that trials favour: open, keep, throw away, redo, or a move.
void TrialStep(TGame& g, std::mt19937& random)
{
    std::uniform_int_distribution<int> pick(0, 99), row(1, 2 * g.RowCount + 1), col(1, 2 * g.ColCount + 1);
    const int what = pick(random);
    int r = row(random), c = col(random);
    if (r % 2 == c % 2) c = c == 2 * g.ColCount + 1 ? c - 1 : c + 1; // an edge
    if (what < 12)
        g.StartTrial();
    else if (what < 20)
        g.KeepTrial();
    else if (what < 28)
        g.ThrowAwayTrial();
    else if (what < 34)
        g.RedoStep();
    else if (what < 40)
        g.UndoStep();
    else if (what < 75) {
        if (g.Board(r, c).EdgeState() != esLine) g.RaiseEdge(r, c);
    } else if (g.Board(r, c).EdgeState() != esCrossed)
        g.LowerEdge(r, c);
}

// The block a move redraws ends where the next edge's stroke begins: around a dot the
// pixels show whichever edge was drawn last, as they do after any move.
::testing::AssertionResult SameAwayFromDots(BoardScene& a, BoardScene& b)
{
    for (int y = 0; y < a.surface.Image().height(); ++y)
        for (int x = 0; x < a.surface.Image().width(); ++x) {
            bool nearDot = false;
            for (int r = 1; r <= 2 * a.game->RowCount + 1 && !nearDot; r += 2)
                for (int c = 1; c <= 2 * a.game->ColCount + 1 && !nearDot; c += 2) {
                    const QPoint d = a.PixelOf(r, c);
                    nearDot = std::abs(d.x() - x) <= 2 && std::abs(d.y() - y) <= 2;
                }
            if (!nearDot && a.surface.Image().pixel(x, y) != b.surface.Image().pixel(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs";
        }
    return ::testing::AssertionSuccess();
}

TEST(TrialDrawing, EveryStepGivesThePlainPixelsAndWhatAWholeDrawShows)
{
    for (const TBoardPalette* palette : {&kPlainPalette, &kClearPalette}) {
        BoardScene fast(kRows), plain(kRows), whole(kRows);
        plain.surface.SetPlainDrawing(true);
        for (BoardScene* s : {&fast, &plain, &whole}) {
            s->renderer.SetPalette(*palette);
            s->renderer.DrawBoard();
        }
        std::mt19937 random(7);
        for (int step = 0; step < 300; ++step) {
            const std::mt19937 same = random;
            TrialStep(*fast.game, random);
            std::mt19937 again = same;
            TrialStep(*plain.game, again);
            ASSERT_TRUE(SameImage(fast.surface.Image(), plain.surface.Image())) << "step " << step;
            *whole.game = *fast.game;
            whole.game->SetListener(&whole);
            whole.renderer.DrawBoard();
            ASSERT_TRUE(SameAwayFromDots(fast, whole)) << "step " << step;
        }
    }
}

// Each level has its shade, the first few apart and then again from the first; a level
// kept takes the shade of the one around it, and a line traced red stays red.
TEST(TrialDrawing, EachLevelDrawsInItsShade)
{
    for (const TBoardPalette* palette : {&kPlainPalette, &kClearPalette}) {
        const auto& shades = palette->TrialShades;
        for (size_t k = 0; k < shades.size(); ++k)
            EXPECT_NE(shades[k], palette->Line);
        BoardScene scene({"......"}, QSize(300, 120));
        scene.renderer.SetPalette(*palette);
        scene.renderer.DrawBoard();
        TGame& g = *scene.game;
        const auto inks = [&](int col, TColor colour) { // the middle of the top edge of cell col
            return scene.Count(QRect(scene.PixelOf(1, 2 * col), QSize(1, 1)), colour) == 1;
        };
        g.RaiseEdge(1, 2);
        for (int level = 1; level <= 5; ++level) {
            g.StartTrial();
            g.RaiseEdge(1, 2 * level + 2);
        }
        EXPECT_TRUE(inks(1, palette->Line));
        for (int level = 1; level <= 5; ++level)
            EXPECT_TRUE(inks(level + 1, shades[static_cast<size_t>(level - 1) % shades.size()])) << level;
        EXPECT_EQ(std::set<TColor>(shades.begin(), shades.end()).size(), shades.size());
        g.KeepTrial();
        EXPECT_TRUE(inks(6, shades[3]));
        g.KeepTrial();
        g.KeepTrial();
        g.KeepTrial();
        EXPECT_TRUE(inks(6, shades[0]));
        EXPECT_TRUE(inks(2, shades[0]));
        g.KeepTrial();
        EXPECT_TRUE(inks(6, palette->Line));
    }
}

} // namespace
} // namespace quarvel::test
