// What the player's own lines and crosses show: mistakes, and the side of the loop of each
// cell. Nothing here looks at the answer.
#include "board/play_analysis.h"
#include "test_fixture.h"

#include <algorithm>

namespace quarvel::test {
namespace {

TLatticePos At(Edge e)
{
    return {e.row, e.col};
}

TEST(Mistakes, CluesThatCanNoLongerBeMet)
{
    auto g = MakeGame({"1.2", "...", "3.."});
    EXPECT_FALSE(FindMistakes(*g).Any());
    Lower(*g, Top(1, 1));
    Lower(*g, Left(1, 1));
    Lower(*g, Right(1, 1));
    EXPECT_TRUE(FindMistakes(*g).Clues.empty()); // the 1 may still take its bottom
    Lower(*g, Bottom(1, 1));
    EXPECT_EQ(FindMistakes(*g).Clues, (std::vector<TLatticePos> {{2, 2}})); // four crosses round a 1
    Lower(*g, Left(3, 1));
    Lower(*g, Bottom(3, 1));
    EXPECT_EQ(FindMistakes(*g).Clues, (std::vector<TLatticePos> {{2, 2}, {6, 2}})); // two crosses round a 3
    g->UndoStep();
    g->UndoStep();
    g->UndoStep();
    EXPECT_FALSE(FindMistakes(*g).Any()); // undone, nothing left
}

TEST(Mistakes, ALineEndWithNoWayOn)
{
    auto g = MakeGame({"..", ".."});
    Raise(*g, Top(1, 1)); // from the top-left corner dot to the next one on the frame
    EXPECT_TRUE(FindMistakes(*g).Dots.empty());
    Lower(*g, Left(1, 1)); // the corner dot: its other edges are off the board or crossed
    EXPECT_EQ(FindMistakes(*g).Dots, (std::vector<TLatticePos> {{1, 1}}));
}

TEST(Mistakes, AClosedLoopThatCannotBeTheAnswer)
{
    auto g = MakeGame({"...", ".2.", "..."});
    for (const Edge e : {Top(1, 1), Left(1, 1), Bottom(1, 1)})
        Raise(*g, e);
    EXPECT_TRUE(FindMistakes(*g).Loop.empty()); // not closed yet
    Raise(*g, Right(1, 1));
    // A loop round the corner cell: the 2 in the middle is not met.
    const TMistakes found = FindMistakes(*g);
    ASSERT_EQ(found.Loop.size(), 4u);
    for (const Edge e : {Top(1, 1), Left(1, 1), Bottom(1, 1), Right(1, 1)})
        EXPECT_NE(std::find(found.Loop.begin(), found.Loop.end(), At(e)), found.Loop.end());

    // A loop that meets every clue and holds every line is the answer: no mistake.
    auto h = MakeGame({"3."});
    for (const Edge e : {Top(1, 1), Left(1, 1), Bottom(1, 1)})
        Raise(*h, e);
    Raise(*h, Right(1, 1));
    EXPECT_FALSE(FindMistakes(*h).Any());
    // With another line beside it, it is not.
    auto k = MakeGame({"....", "....", "...."});
    for (const Edge e : {Top(1, 1), Left(1, 1), Bottom(1, 1), Right(1, 1), Top(3, 4)})
        Raise(*k, e);
    EXPECT_EQ(FindMistakes(*k).Loop.size(), 4u);
}

// From the frame: across a cross the same side, across a line the other; a blank edge
// tells nothing.
TEST(CellSides, FollowTheFrameAcrossCrossesAndLines)
{
    auto g = MakeGame({"...", "...", "..."});
    std::vector<TCellSide> sides = CellSides(*g);
    EXPECT_TRUE(std::all_of(sides.begin(), sides.end(), [](TCellSide s) { return s == csUnknown; }));
    Lower(*g, Left(1, 1)); // cell (1, 1) outside
    Raise(*g, Right(1, 1)); // so (1, 2) inside
    Lower(*g, Bottom(1, 2)); // and (2, 2) inside too
    Raise(*g, Top(3, 3)); // on the frame? no: between (2, 3) and (3, 3), nothing reached yet
    sides = CellSides(*g);
    const auto side = [&](int i, int j) { return sides[static_cast<size_t>((i - 1) * 3 + (j - 1))]; };
    EXPECT_EQ(side(1, 1), csOutside);
    EXPECT_EQ(side(1, 2), csInside);
    EXPECT_EQ(side(2, 2), csInside);
    EXPECT_EQ(side(2, 3), csUnknown);
    EXPECT_EQ(side(3, 3), csUnknown);
    Raise(*g, Right(3, 3)); // a line on the frame puts (3, 3) inside, so (2, 3) outside
    sides = CellSides(*g);
    EXPECT_EQ(side(3, 3), csInside);
    EXPECT_EQ(side(2, 3), csOutside);
}

} // namespace
} // namespace quarvel::test
