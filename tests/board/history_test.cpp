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

std::vector<TMoveRec> HistoryOf(const TGame& g)
{
    return {g.History.begin() + 1, g.History.begin() + 1 + g.HistoryCount};
}

// A cross-all is one step: Undo takes all of it back, Redo makes it again, and the history
// holds its single moves throughout, as a saved game does.
TEST(History, ACrossAllIsOneStepForUndoAndRedo)
{
    auto g = MakeGame({"2..", ".3.", "..1"});
    Raise(*g, Top(2, 2));
    Lower(*g, Left(1, 1));
    const TLattice before = g->Board;
    const std::vector<TMoveRec> movesBefore = HistoryOf(*g);
    g->CrossAllBlank();
    const TLattice crossed = g->Board;
    const std::vector<TMoveRec> movesCrossed = HistoryOf(*g);
    ASSERT_EQ(movesCrossed.size(), 24u); // every edge but the two played
    g->UndoStep();
    EXPECT_TRUE(g->Board == before);
    EXPECT_EQ(HistoryOf(*g), movesBefore);
    EXPECT_TRUE(g->CanRedo());
    g->RedoStep();
    EXPECT_TRUE(g->Board == crossed);
    EXPECT_EQ(HistoryOf(*g), movesCrossed);
    EXPECT_FALSE(g->CanRedo());
    // Undone move by move it is the same history.
    for (int k = 0; k < 22; ++k)
        g->UndoLastMove();
    EXPECT_TRUE(g->Board == before);
    EXPECT_TRUE(HoldsInvariants(*g));
}

TEST(History, RedoMakesTheStepsAgainInOrderUntilANewMove)
{
    RecordingListener listener;
    auto g = MakeGame({"2.", ".1"}, &listener);
    const TLattice start = g->Board;
    Raise(*g, Top(1, 1));
    Raise(*g, Left(1, 1));
    g->CrossAllBlank();
    const TLattice end = g->Board;
    const std::vector<TMoveRec> moves = HistoryOf(*g);
    for (int k = 0; k < 3; ++k)
        g->UndoStep();
    EXPECT_TRUE(g->Board == start);
    EXPECT_EQ(g->HistoryCount, 0);
    g->UndoStep(); // nothing left: the redo list stays
    g->RedoStep();
    EXPECT_EQ(HistoryOf(*g), std::vector<TMoveRec>(moves.begin(), moves.begin() + 1));
    g->RedoStep();
    g->RedoStep();
    EXPECT_TRUE(g->Board == end);
    EXPECT_EQ(HistoryOf(*g), moves);
    g->RedoStep(); // nothing left to make again
    EXPECT_EQ(HistoryOf(*g), moves);

    // A new move forgets what was taken back; so does a new game.
    g->UndoStep();
    g->UndoStep();
    ASSERT_TRUE(g->CanRedo());
    Lower(*g, Bottom(2, 2));
    EXPECT_FALSE(g->CanRedo());
    g->UndoStep();
    ASSERT_TRUE(g->CanRedo());
    g->ResetPlay();
    EXPECT_FALSE(g->CanRedo());
    EXPECT_EQ(listener.beeps, 0);
    EXPECT_TRUE(HoldsInvariants(*g));
}

// The moves of a saved game read back are single steps: Undo takes them back one by one.
TEST(History, AGameReadBackUndoesMoveByMove)
{
    auto g = MakeGame({"2..", ".3.", "..1"});
    g->CrossAllBlank();
    const std::vector<TMoveRec> moves = HistoryOf(*g);
    g->ResetPlay();
    for (const TMoveRec& move : moves)
        g->ReplayMove(move.Row, move.Col, move.Kind);
    ASSERT_EQ(HistoryOf(*g), moves);
    g->UndoStep();
    EXPECT_EQ(g->HistoryCount, moves.size() - 1);
}

} // namespace
} // namespace quarvel::test
