#include "test_fixture.h"

#include <tuple>

namespace quarvel::test {
namespace {

struct Snapshot {
    TLattice board;
    int32_t lines, met;
    uint16_t history;
    explicit Snapshot(const TGame& g)
        : board(g.Board)
        , lines(g.LineCount)
        , met(g.MetCount)
        , history(g.HistoryCount)
    {
    }
    bool operator==(const Snapshot&) const = default;
};

TEST(Moves, ALineBesideAClueZeroIsRefusedWithABeepAndNoChange)
{
    RecordingListener listener;
    auto g = MakeGame({"0."}, &listener);
    const Snapshot before(*g);
    Raise(*g, Right(1, 1));
    EXPECT_EQ(listener.beeps, 1);
    EXPECT_TRUE(listener.drawn.empty());
    EXPECT_TRUE(Snapshot(*g) == before);
}

TEST(Moves, AMetClueRefusesALineButAcceptsUncrossing)
{
    RecordingListener listener;
    auto g = MakeGame({"1.", ".."}, &listener);
    Lower(*g, Right(1, 1));
    EXPECT_EQ(State(*g, Right(1, 1)), esCrossed);
    Raise(*g, Top(1, 1));
    EXPECT_EQ(g->MetCount, 1);
    Raise(*g, Right(1, 1)); // crossed to blank is never refused
    EXPECT_EQ(State(*g, Right(1, 1)), esBlank);
    EXPECT_EQ(listener.beeps, 0);
    const Snapshot before(*g);
    Raise(*g, Right(1, 1)); // blank to line beside the met clue
    EXPECT_EQ(listener.beeps, 1);
    EXPECT_TRUE(Snapshot(*g) == before);
    EXPECT_EQ(g->HistoryCount, 3);
}

// The middle dot (3, 3) of a 2 x 2 board and its four edges.
const Edge kUp {2, 3}, kDown {4, 3}, kLeft {3, 2}, kRight {3, 4};

class ThirdLine : public ::testing::TestWithParam<std::tuple<Edge, Edge, Edge>> { };

TEST_P(ThirdLine, IsRefusedAtADotWhicheverEdgesHoldTheTwoLines)
{
    const auto [first, second, third] = GetParam();
    RecordingListener listener;
    auto g = MakeEmptyGame(2, 2, &listener);
    Raise(*g, first);
    Raise(*g, second);
    ASSERT_EQ(g->LineCount, 2);
    const Snapshot before(*g);
    Raise(*g, third);
    EXPECT_EQ(listener.beeps, 1);
    EXPECT_TRUE(Snapshot(*g) == before);
}

INSTANTIATE_TEST_SUITE_P(EveryDirection, ThirdLine,
    ::testing::Values(std::tuple {kUp, kDown, kLeft}, std::tuple {kUp, kDown, kRight},
        std::tuple {kLeft, kRight, kUp}, std::tuple {kLeft, kRight, kDown}, std::tuple {kUp, kLeft, kDown},
        std::tuple {kUp, kLeft, kRight}, std::tuple {kUp, kRight, kDown}, std::tuple {kUp, kRight, kLeft},
        std::tuple {kDown, kLeft, kUp}, std::tuple {kDown, kLeft, kRight}, std::tuple {kDown, kRight, kUp},
        std::tuple {kDown, kRight, kLeft}));

TEST(Moves, AnOuterLineLowersTheBorderRestAndGivesItBack)
{
    auto g = MakeEmptyGame(2, 2);
    Raise(*g, Top(1, 2));
    EXPECT_EQ(g->Board(0, 4).Rest, 3);
    EXPECT_EQ(g->Board(2, 4).Rest, 3);
    Lower(*g, Top(1, 2));
    EXPECT_EQ(g->Board(0, 4).Rest, 4);
    EXPECT_EQ(State(*g, Top(1, 2)), esBlank); // lowering a line leaves it blank...
    Lower(*g, Top(1, 2));
    EXPECT_EQ(State(*g, Top(1, 2)), esCrossed); // ...and a second lowering crosses it
    EXPECT_EQ(g->Board(1, 3).Value, 21 - dwRight); // its end dots no longer see it
    EXPECT_EQ(g->Board(1, 5).Value, 20 - dwLeft);
    EXPECT_TRUE(HoldsInvariants(*g));
}

TEST(Moves, LoweringALineBesideAMetClueUnmeetsIt)
{
    auto g = MakeGame({"2"});
    Raise(*g, Top(1, 1));
    Raise(*g, Left(1, 1));
    EXPECT_EQ(g->MetCount, 1);
    Lower(*g, Left(1, 1));
    EXPECT_EQ(g->MetCount, 0);
    EXPECT_EQ(g->Board(2, 2).Rest, 1);
    EXPECT_EQ(g->LineCount, 1);
}

TEST(Moves, ACellWithoutClueIsMetByItsFourthLine)
{
    auto g = MakeEmptyGame(1, 1);
    for (Edge e : {Top(1, 1), Right(1, 1), Bottom(1, 1)})
        Raise(*g, e);
    EXPECT_EQ(g->MetCount, 0);
    Raise(*g, Left(1, 1));
    EXPECT_EQ(g->Board(2, 2).Rest, 0);
    EXPECT_EQ(g->MetCount, 1);
    EXPECT_EQ(g->LineCount, 4);
    EXPECT_TRUE(HoldsInvariants(*g));
}

TEST(Moves, AMoveRedrawsItsThreeByThreeBlockRowByRow)
{
    RecordingListener listener;
    auto g = MakeEmptyGame(2, 2, &listener);
    listener.Forget();
    Raise(*g, {3, 2});
    const std::vector<std::pair<int, int>> expected {
        {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3}};
    EXPECT_EQ(listener.drawn, expected);
}

TEST(Moves, CrossAllBlankCrossesVerticalEdgesFirstAndLeavesDecidedEdges)
{
    auto g = MakeEmptyGame(1, 2);
    Raise(*g, Top(1, 1));
    Lower(*g, Bottom(1, 2));
    g->CrossAllBlank();
    const std::vector<TMoveRec> expected {{1, 2, mkRaise}, {3, 4, mkLower}, {2, 1, mkLower}, {2, 3, mkLower},
        {2, 5, mkLower}, {1, 4, mkLower}, {3, 2, mkLower}};
    ASSERT_EQ(g->HistoryCount, expected.size());
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(g->History[k + 1], expected[k]) << k;
    EXPECT_EQ(State(*g, Top(1, 1)), esLine);
    g->CrossAllBlank(); // nothing blank is left
    EXPECT_EQ(g->HistoryCount, expected.size());
}

TEST(Moves, CallsOutsideThePreconditionsAreRangeErrors)
{
    auto g = MakeEmptyGame(2, 2);
    EXPECT_THROW(g->RaiseEdge(2, 2), RangeError); // a cell
    EXPECT_THROW(g->RaiseEdge(0, 0), RangeError); // the border
    EXPECT_THROW(g->LowerEdge(1, 6), RangeError); // beyond the puzzle
    Raise(*g, Top(1, 1));
    EXPECT_THROW(Raise(*g, Top(1, 1)), RangeError);
    Lower(*g, Left(1, 1));
    EXPECT_THROW(Lower(*g, Left(1, 1)), RangeError);
    EXPECT_TRUE(HoldsInvariants(*g));
}

TEST(Moves, AFullHistoryRefusesTheMoveWithABeepAndKeepsEverything)
{
    RecordingListener listener;
    auto g = MakeEmptyGame(1, 1, &listener);
    for (int k = 0; k < kHistoryCapacity; ++k)
        k % 2 ? Lower(*g, Top(1, 1)) : Raise(*g, Top(1, 1));
    ASSERT_EQ(g->HistoryCount, kHistoryCapacity);
    ASSERT_EQ(listener.beeps, 0);
    const Snapshot before(*g);
    Lower(*g, Top(1, 1));
    Raise(*g, Left(1, 1));
    EXPECT_EQ(listener.beeps, 2);
    EXPECT_TRUE(Snapshot(*g) == before);
    g->UndoLastMove(); // undo still works on a full history
    EXPECT_EQ(g->HistoryCount, kHistoryCapacity - 1);
    EXPECT_EQ(State(*g, Top(1, 1)), esBlank);
    EXPECT_TRUE(HoldsInvariants(*g));
}

} // namespace
} // namespace quarvel::test
