#include "test_fixture.h"

namespace quarvel::test {
namespace {

TEST(History, UndoGivesBackTheBoardByteForByte)
{
    auto g = MakeGame({"2.", ".1"});
    const TLattice start = g->Board;
    Raise(*g, Top(1, 1));
    Raise(*g, Left(1, 1));
    Lower(*g, Right(2, 2));
    ASSERT_EQ(g->HistoryCount, 3);
    ASSERT_EQ(g->MetCount, 1);
    for (int k = 0; k < 3; ++k)
        g->UndoLastMove();
    EXPECT_TRUE(g->Board == start);
    EXPECT_EQ(g->HistoryCount, 0);
    EXPECT_EQ(g->LineCount, 0);
    EXPECT_EQ(g->MetCount, 0);
    g->UndoLastMove(); // nothing left to undo
    EXPECT_TRUE(g->Board == start);
    EXPECT_EQ(g->HistoryCount, 0);
}

TEST(History, UndoOfALoweredLineBringsItBackWithoutABeep)
{
    RecordingListener listener;
    auto g = MakeGame({"1"}, &listener);
    Raise(*g, Top(1, 1));
    Lower(*g, Top(1, 1));
    EXPECT_EQ(g->MetCount, 0);
    g->UndoLastMove();
    EXPECT_EQ(State(*g, Top(1, 1)), esLine);
    EXPECT_EQ(g->MetCount, 1);
    EXPECT_EQ(g->LineCount, 1);
    EXPECT_EQ(g->HistoryCount, 1);
    EXPECT_EQ(listener.beeps, 0);
}

TEST(History, UndoAfterCrossAllBlankUncrossesOnlyTheLastCrossedEdge)
{
    auto g = MakeEmptyGame(2, 2);
    g->CrossAllBlank();
    ASSERT_EQ(g->HistoryCount, 12);
    g->UndoLastMove();
    EXPECT_EQ(State(*g, Bottom(2, 2)), esBlank); // the last horizontal edge
    EXPECT_EQ(State(*g, Bottom(2, 1)), esCrossed);
    EXPECT_EQ(g->HistoryCount, 11);
}

TEST(History, ARefusedMoveLeavesNoEntryForUndo)
{
    auto g = MakeGame({"0."});
    Raise(*g, Right(1, 2));
    Raise(*g, Left(1, 1)); // refused beside the zero
    ASSERT_EQ(g->HistoryCount, 1);
    g->UndoLastMove();
    EXPECT_EQ(State(*g, Right(1, 2)), esBlank);
    EXPECT_EQ(g->HistoryCount, 0);
}

TEST(History, UndoClearsAShownTrace)
{
    RecordingListener listener;
    auto g = MakeEmptyGame(1, 2, &listener);
    Raise(*g, Top(1, 1));
    Raise(*g, Top(1, 2));
    g->TraceLoop(1, 1, 1, 3);
    ASSERT_GT(g->TraceCount, 0);
    g->UndoLastMove();
    EXPECT_EQ(g->TraceCount, 0);
    EXPECT_EQ(g->LineColor, clBlue);
}

TEST(History, ReplayMovesThroughTheRulesAndSkipsWhatDoesNotFit)
{
    RecordingListener listener;
    auto g = MakeGame({"0.", ".."}, &listener);
    g->ReplayMove(1, 4, 0); // raise
    g->ReplayMove(1, 4, 0); // already a line: skipped
    g->ReplayMove(3, 4, 256); // kind read by its lowest 8 bits: raise
    g->ReplayMove(3, 4, 2); // kind 2: skipped
    g->ReplayMove(5, 2, 1); // lower blank to crossed
    g->ReplayMove(5, 2, 1); // already crossed: skipped
    g->ReplayMove(0, 0, 0); // a missing line reads as row 0, column 0: skipped
    g->ReplayMove(2, 2, 1); // a cell, not an edge: skipped
    g->ReplayMove(7, 2, 0); // outside the puzzle: skipped
    g->ReplayMove(1, 2, 0); // beside the zero: refused with a beep
    EXPECT_EQ(listener.beeps, 1);
    const std::vector<TMoveRec> expected {{1, 4, mkRaise}, {3, 4, mkRaise}, {5, 2, mkLower}};
    ASSERT_EQ(g->HistoryCount, expected.size());
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(g->History[k + 1], expected[k]);
    EXPECT_TRUE(HoldsInvariants(*g));
}

} // namespace
} // namespace quarvel::test
