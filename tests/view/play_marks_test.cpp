// The player's displays on the board: mistakes, the sides of the loop, the clear palette.
#include "board_scene.h"
#include "same_image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quarvel::test {
namespace {

constexpr TDisplayChoice kBoth {true, true};

// A few pixels of a cell's inside, away from its label.
TColor InsideCorner(BoardScene& s, int row, int col)
{
    const QPoint at = s.PixelOf(row, col);
    return s.surface.PixelColor(at.x() - s.surface.Unit + 3, at.y() - s.surface.Unit + 3);
}

TColor MiddleOf(BoardScene& s, int row, int col)
{
    const QPoint at = s.PixelOf(row, col);
    return s.surface.PixelColor(at.x(), at.y());
}

struct MarkedScene : BoardScene {
    explicit MarkedScene(const std::vector<std::string>& rows)
        : BoardScene(rows, QSize(240, 200))
    {
        surface.SetOrigin(120, 100);
        renderer.SetPalette(kClearPalette);
        renderer.ShowMarks(TPlayMarks(*game, kBoth));
    }
    void Show() { renderer.ShowMarks(TPlayMarks(*game, kBoth)); }
};

// A 3 with two crosses, a line into a corner of crosses, a small loop beside other lines.
TEST(PlayMarks, EachMistakeAndSideShowsInItsColour)
{
    MarkedScene s({"3...", "....", "....", "...."});
    const TBoardPalette& p = kClearPalette;
    const QRect label(s.PixelOf(2, 2) - QPoint(12, 12), s.PixelOf(2, 2) + QPoint(12, 12));
    s.game->LowerEdge(1, 2);
    s.Show();
    EXPECT_EQ(s.Count(label, p.Mistake), 0);
    EXPECT_GT(s.Count(label, p.ClueOpen), 10);
    s.game->LowerEdge(2, 1); // a second cross at the 3: too many
    s.Show();
    EXPECT_GT(s.Count(label, p.Mistake), 10);
    EXPECT_EQ(InsideCorner(s, 2, 2), p.Outside); // across a cross from the frame

    // The dot (5, 5): a line comes in from the left, everything else crossed.
    s.game->RaiseEdge(5, 4);
    for (const auto& [r, c] : {std::pair {4, 5}, {6, 5}, {5, 6}})
        s.game->LowerEdge(r, c);
    s.Show();
    EXPECT_EQ(MiddleOf(s, 5, 5), p.Mistake);
    s.game->UndoLastMove(); // (5, 6) open again: no dead end
    s.Show();
    EXPECT_NE(MiddleOf(s, 5, 5), p.Mistake);

    // A loop round the bottom right cell while other lines stand: wrong, every side of it.
    for (const auto& [r, c] : {std::pair {7, 8}, {9, 8}, {8, 7}, {8, 9}})
        s.game->RaiseEdge(r, c);
    s.Show();
    for (const auto& [r, c] : {std::pair {7, 8}, {9, 8}, {8, 7}, {8, 9}})
        EXPECT_EQ(MiddleOf(s, r, c), p.Mistake) << r << "," << c;
    EXPECT_EQ(InsideCorner(s, 8, 8), p.Inside); // across a line on the frame
    EXPECT_EQ(InsideCorner(s, 8, 6), p.Outside); // across a line from the inside
    EXPECT_EQ(InsideCorner(s, 4, 4), p.Background); // nothing known
}

// Shown after each step, the marks must leave the board as a whole draw with the same marks
// would: added and taken away, in both palettes. Pixels near a dot hold whichever edge was
// drawn last, so there only the mark itself is compared.
TEST(PlayMarks, MarksShownAfterEachStepMatchAWholeDraw)
{
    const std::vector<std::string> rows {"3.2.", "....", "..0.", "2..."};
    const std::vector<std::function<void(TGame&)>> steps {
        [](TGame& g) { g.LowerEdge(1, 2); },
        [](TGame& g) { g.LowerEdge(2, 1); }, // too many crosses at the 3; its cell outside
        [](TGame& g) { g.RaiseEdge(5, 4); },
        [](TGame& g) { g.LowerEdge(4, 5); },
        [](TGame& g) { g.LowerEdge(6, 5); },
        [](TGame& g) { g.LowerEdge(5, 6); }, // a dead end at (5, 5)
        [](TGame& g) { g.RaiseEdge(7, 8); },
        [](TGame& g) { g.RaiseEdge(9, 8); },
        [](TGame& g) { g.RaiseEdge(8, 7); },
        [](TGame& g) { g.RaiseEdge(8, 9); }, // a loop beside another line
        [](TGame& g) { g.UndoLastMove(); },
        [](TGame& g) { g.UndoLastMove(); }, // the loop open again
        [](TGame& g) { g.CrossAllBlank(); },
        [](TGame& g) { g.UndoStep(); },
        [](TGame& g) { g.LowerEdge(1, 8); },
    };
    for (const TBoardPalette* palette : {&kPlainPalette, &kClearPalette}) {
        MarkedScene played(rows), fresh(rows);
        played.renderer.SetPalette(*palette);
        played.renderer.DrawBoard();
        fresh.renderer.SetPalette(*palette);
        for (size_t i = 0; i < steps.size(); ++i) {
            steps[i](*played.game);
            played.Show();
            fresh.game->Board = played.game->Board;
            fresh.renderer.SetMarks(TPlayMarks(*fresh.game, kBoth));
            fresh.renderer.DrawBoard();
            for (int r = 1; r <= 9; r += 2)
                for (int c = 1; c <= 9; c += 2)
                    ASSERT_EQ(MiddleOf(played, r, c) == palette->Mistake,
                        (played.renderer.Marks().At(r, c) & mkWrongDot) != 0
                            || MiddleOf(fresh, r, c) == palette->Mistake)
                        << "dot " << r << "," << c << " after step " << i;
            std::vector<QPoint> dots;
            for (int r = 1; r <= 9; r += 2)
                for (int c = 1; c <= 9; c += 2)
                    dots.push_back(played.PixelOf(r, c));
            const QImage& a = played.surface.Image();
            const QImage& b = fresh.surface.Image();
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    const bool nearDot = std::any_of(dots.begin(), dots.end(),
                        [x, y](QPoint d) { return std::abs(d.x() - x) <= 3 && std::abs(d.y() - y) <= 3; });
                    ASSERT_TRUE(nearDot || a.pixel(x, y) == b.pixel(x, y))
                        << "pixel " << x << "," << y << " after step " << i;
                }
        }
        // Displays off: the board as it is drawn without them.
        played.renderer.ShowMarks(TPlayMarks());
        fresh.renderer.SetMarks(TPlayMarks());
        fresh.renderer.DrawBoard();
        EXPECT_TRUE(SameImage(played.surface.Image(), fresh.surface.Image()));
    }
}

} // namespace
} // namespace quarvel::test
