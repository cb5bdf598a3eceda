// The player's displays on the board: mistakes, the sides of the loop, the clear palette.
#include "board_scene.h"

#include "board/play_analysis.h"
#include "same_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace quarvel::test {
namespace {

constexpr TDisplayChoice kBoth {true, true};

// How much of a cell shows a side's tint: its label's box takes it.
int Tinted(BoardScene& s, int row, int col, TColor tint)
{
    const QPoint at = s.PixelOf(row, col);
    const int reach = s.surface.Unit - 2;
    return s.Count(QRect(at - QPoint(reach, reach), at + QPoint(reach, reach)), tint);
}

TColor MiddleOf(BoardScene& s, int row, int col)
{
    const QPoint at = s.PixelOf(row, col);
    return s.surface.PixelColor(at.x(), at.y());
}

struct MarkedScene : BoardScene {
    explicit MarkedScene(const std::vector<std::string>& rows, int unit = 20)
        : BoardScene(rows, QSize(240, 200))
    {
        surface.SetOrigin(120, 100);
        surface.SetUnit(unit);
        surface.SetFontSize(unit);
        renderer.SetPalette(kClearPalette);
        renderer.ShowMarks(TPlayMarks(*game, kBoth));
    }
    void Show() { FollowMarks(); }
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
    EXPECT_GT(Tinted(s, 2, 2, p.Outside), 100); // across a cross from the frame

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
    EXPECT_GT(Tinted(s, 8, 8, p.Inside), 100); // across a line on the frame
    EXPECT_GT(Tinted(s, 8, 6, p.Outside), 100); // across a line from the inside
    EXPECT_EQ(Tinted(s, 4, 4, p.Inside) + Tinted(s, 4, 4, p.Outside), 0); // nothing known
}

// The board after a step against the same board drawn whole with the same marks. Pixels
// near a dot hold whichever edge was drawn there last, so there only the mark itself is
// compared.
::testing::AssertionResult LikeAWholeDraw(MarkedScene& played, MarkedScene& fresh, const TBoardPalette& palette)
{
    fresh.game->Board = played.game->Board;
    fresh.game->LineCount = played.game->LineCount;
    fresh.renderer.SetMarks(TPlayMarks(*fresh.game, kBoth));
    fresh.renderer.DrawBoard();
    std::vector<QPoint> dots;
    for (int r = 1; r <= 2 * played.game->RowCount + 1; r += 2)
        for (int c = 1; c <= 2 * played.game->ColCount + 1; c += 2) {
            dots.push_back(played.PixelOf(r, c));
            const bool wrong = played.renderer.Marks().At(r, c) & mkWrongDot;
            if ((MiddleOf(played, r, c) == palette.Mistake) != (wrong || MiddleOf(fresh, r, c) == palette.Mistake))
                return ::testing::AssertionFailure() << "dot " << r << "," << c << ": " << std::hex
                                                     << MiddleOf(played, r, c) << " against " << MiddleOf(fresh, r, c)
                                                     << (wrong ? ", wrong" : "");
        }
    const QImage& a = played.surface.Image();
    const QImage& b = fresh.surface.Image();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool nearDot = std::any_of(dots.begin(), dots.end(),
                [x, y](QPoint d) { return std::abs(d.x() - x) <= 3 && std::abs(d.y() - y) <= 3; });
            if (!nearDot && a.pixel(x, y) != b.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y;
        }
    return ::testing::AssertionSuccess();
}

// Shown after each step, the marks must leave the board as a whole draw with the same marks
// would: added and taken away, in both palettes, followed edge by edge or, after a step of
// many edges, afresh.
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
            ASSERT_TRUE(LikeAWholeDraw(played, fresh, *palette)) << "after step " << i;
        }
        // Displays off: the board as it is drawn without them.
        played.renderer.ShowMarks(TPlayMarks());
        fresh.renderer.SetMarks(TPlayMarks());
        fresh.renderer.DrawBoard();
        EXPECT_TRUE(SameImage(played.surface.Image(), fresh.surface.Image()));
    }
    const std::vector<std::string> bigger(9, "2.1.3.0.2");
    MarkedScene played(bigger, 10), fresh(bigger, 10);
    played.renderer.DrawBoard();
    const std::vector<std::function<void(TGame&)>> manyEdges {[](TGame& g) { g.RaiseEdge(1, 2); },
        [](TGame& g) { g.CrossAllBlank(); }, [](TGame& g) { g.UndoStep(); }, [](TGame& g) { g.RedoStep(); }};
    for (size_t i = 0; i < manyEdges.size(); ++i) {
        manyEdges[i](*played.game);
        played.Show();
        ASSERT_TRUE(LikeAWholeDraw(played, fresh, kClearPalette)) << "after step " << i << " on 9 x 9";
    }
}

// The marks of a fresh look, made straight from FindMistakes and CellSides.
::testing::AssertionResult AsTheAnalysisTells(const TPlayMarks& marks, const TGame& g)
{
    const TMistakes mistakes = FindMistakes(g);
    const std::vector<TCellSide> sides = CellSides(g);
    std::vector<uint8_t> expected(static_cast<size_t>(marks.Rows() * marks.Cols()), 0);
    const auto at = [&](TLatticePos p) -> uint8_t& { return expected[static_cast<size_t>(p.Row * marks.Cols() + p.Col)]; };
    for (const TLatticePos& p : mistakes.Clues)
        at(p) |= mkWrongClue;
    for (const TLatticePos& p : mistakes.Dots)
        at(p) |= mkWrongDot;
    for (const TLatticePos& p : mistakes.Loop)
        at(p) |= mkWrongLoop;
    for (int i = 1; i <= g.RowCount; ++i)
        for (int j = 1; j <= g.ColCount; ++j) {
            const TCellSide side = sides[static_cast<size_t>((i - 1) * g.ColCount + (j - 1))];
            if (side != csUnknown) at({2 * i, 2 * j}) |= side == csInside ? mkInside : mkOutside;
        }
    for (int r = 0; r < marks.Rows(); ++r)
        for (int c = 0; c < marks.Cols(); ++c)
            if (marks.At(r, c) != expected[static_cast<size_t>(r * marks.Cols() + c)])
                return ::testing::AssertionFailure() << "element " << r << "," << c << " has " << int(marks.At(r, c))
                                                     << ", the analysis " << int(expected[static_cast<size_t>(r * marks.Cols() + c)]);
    return ::testing::AssertionSuccess();
}

std::string Differences(const TPlayMarks& a, const TPlayMarks& b)
{
    std::string text;
    for (int r = 0; r < a.Rows(); ++r)
        for (int c = 0; c < a.Cols(); ++c)
            if (a.At(r, c) != b.At(r, c))
                text += " (" + std::to_string(r) + "," + std::to_string(c) + ") " + std::to_string(a.At(r, c))
                    + " for " + std::to_string(b.At(r, c));
    return text;
}

// One random step of play: mostly single moves, small loops round a cell, undo and redo of
// steps, now and then a cross-all.
void RandomPlay(TGame& g, std::mt19937& random)
{
    std::uniform_int_distribution<int> pick(0, 99), row(1, 2 * g.RowCount + 1), col(1, 2 * g.ColCount + 1);
    const int what = pick(random);
    int r = row(random), c = col(random);
    if (r % 2 == c % 2) c += c == 2 * g.ColCount + 1 ? -1 : 1; // an edge, not a cell or dot
    if (what < 40) {
        if (g.Board(r, c).EdgeState() != esLine) g.RaiseEdge(r, c);
    } else if (what < 70) {
        if (g.Board(r, c).EdgeState() != esCrossed) g.LowerEdge(r, c);
    } else if (what < 80) {
        const int i = 2 * (r / 2 % g.RowCount) + 2, j = 2 * (c / 2 % g.ColCount) + 2;
        for (const auto& [dr, dc] : {std::pair {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            if (g.Board(i + dr, j + dc).EdgeState() != esLine) g.RaiseEdge(i + dr, j + dc);
    } else if (what < 90) {
        if (g.HistoryCount > 0) g.UndoStep();
    } else if (what < 98) {
        if (g.CanRedo()) g.RedoStep();
    } else {
        g.CrossAllBlank();
    }
}

// Two loops, the first one broken before the second.
TEST(PlayMarks, FollowingKeepsTrackOfEveryLoop)
{
    BoardScene s({"....", "....", "....", "...."});
    TPlayMarks marks(*s.game, kBoth);
    std::vector<TLatticePos> touched;
    for (const int cell : {2, 6})
        for (const auto& [dr, dc] : {std::pair {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            s.game->RaiseEdge(cell + dr, cell + dc);
    for (const TLatticePos& edge : {TLatticePos {1, 2}, TLatticePos {5, 6}, TLatticePos {2, 1}}) {
        s.game->LowerEdge(edge.Row, edge.Col);
        marks.Follow(*s.game, s.changed, touched);
        s.changed.clear();
        ASSERT_TRUE(marks.SameMarks(TPlayMarks(*s.game, kBoth))) << Differences(marks, TPlayMarks(*s.game, kBoth));
        ASSERT_TRUE(AsTheAnalysisTells(marks, *s.game));
    }
}

// Followed move by move, the marks must be those of a fresh look, which must be what the
// analysis tells; every element whose marks changed must be among those to redraw.
TEST(PlayMarks, FollowingEveryMoveGivesWhatAFreshLookFinds)
{
    const std::vector<std::vector<std::string>> boards {
        {"3.2...", "..1.2.", ".2..3.", "1..2..", "..3.1."}, // clues to break
        {"......", "......", "......", "......", "......"}, // loops that can be the answer
        {"2.2.2.", ".2.2.2", "2.2.2.", ".2.2.2", "2.2.2."},
    };
    for (size_t b = 0; b < boards.size(); ++b)
        for (unsigned seed = 0; seed < 12; ++seed) {
            BoardScene s(boards[b]);
            TPlayMarks marks(*s.game, kBoth);
            std::mt19937 random(seed);
            for (int step = 0; step < 250; ++step) {
                RandomPlay(*s.game, random);
                const TPlayMarks before = marks;
                std::vector<TLatticePos> touched;
                marks.Follow(*s.game, s.changed, touched);
                s.changed.clear();
                const TPlayMarks fresh(*s.game, kBoth);
                ASSERT_TRUE(marks.SameMarks(fresh))
                    << "board " << b << ", seed " << seed << ", step " << step << ":" << Differences(marks, fresh);
                ASSERT_TRUE(AsTheAnalysisTells(fresh, *s.game)) << "board " << b << ", seed " << seed << ", step " << step;
                for (int r = 0; r < marks.Rows(); ++r)
                    for (int c = 0; c < marks.Cols(); ++c) {
                        const bool redrawn = std::find(touched.begin(), touched.end(), TLatticePos {r, c}) != touched.end();
                        ASSERT_TRUE(redrawn || before.At(r, c) == marks.At(r, c))
                            << r << "," << c << " not redrawn at step " << step;
                    }
            }
        }
}

} // namespace
} // namespace quarvel::test
