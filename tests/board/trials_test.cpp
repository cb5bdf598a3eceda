#include "test_fixture.h"

namespace quarvel::test {
namespace {

int Level(const TGame& g, Edge e)
{
    return g.TrialLevelOf(e.row, e.col);
}

// Lines drawn in nested trials take their level; a kept trial's lines take the level
// around it, and a thrown-away one's go with one step that Redo gives back.
TEST(Trials, NestKeepAndThrowAwayMoveLinesBetweenLevels)
{
    auto g = MakeEmptyGame(3, 3);
    Raise(*g, Top(1, 1));
    g->StartTrial();
    Raise(*g, Top(1, 2));
    g->StartTrial();
    g->StartTrial(); // nested at the same point: its moves are two levels deep inside it
    Raise(*g, Top(1, 3));
    Lower(*g, Left(2, 1));
    EXPECT_EQ(g->TrialDepth(), 3);
    EXPECT_EQ(Level(*g, Top(1, 1)), 0);
    EXPECT_EQ(Level(*g, Top(1, 2)), 1);
    EXPECT_EQ(Level(*g, Top(1, 3)), 3);
    EXPECT_EQ(Level(*g, Left(2, 1)), 0); // a cross is no line

    ASSERT_TRUE(g->KeepTrial());
    EXPECT_EQ(Level(*g, Top(1, 3)), 2);
    const TLattice kept = g->Board;
    ASSERT_TRUE(g->ThrowAwayTrial());
    EXPECT_EQ(g->TrialDepth(), 1);
    EXPECT_EQ(State(*g, Top(1, 3)), esBlank);
    EXPECT_EQ(State(*g, Left(2, 1)), esBlank);
    EXPECT_EQ(g->HistoryCount, 2);

    g->RedoStep(); // the whole trial again, open again
    EXPECT_TRUE(g->Board == kept);
    EXPECT_EQ(g->TrialDepth(), 2);
    EXPECT_EQ(Level(*g, Top(1, 3)), 2);
    g->UndoStep(); // the step given back, one step again, the trial left open and empty
    EXPECT_EQ(State(*g, Top(1, 3)), esBlank);
    EXPECT_EQ(g->HistoryCount, 2);
    EXPECT_EQ(g->TrialDepth(), 2);
    EXPECT_FALSE(g->CanUndo());
    EXPECT_TRUE(HoldsInvariants(*g));
}

TEST(Trials, UndoStopsAtTheOpenTrialsStart)
{
    auto g = MakeEmptyGame(2, 2);
    Raise(*g, Top(1, 1));
    g->StartTrial();
    EXPECT_FALSE(g->CanUndo());
    g->UndoStep();
    EXPECT_EQ(State(*g, Top(1, 1)), esLine);
    Raise(*g, Top(1, 2));
    EXPECT_TRUE(g->CanUndo());
    g->UndoStep();
    g->UndoStep();
    EXPECT_EQ(g->HistoryCount, 1);
    EXPECT_TRUE(g->ThrowAwayTrial()); // an empty trial closes
    EXPECT_FALSE(g->CanRedo() && g->RedoList.back().OpensTrial);
    EXPECT_TRUE(g->CanUndo());
    EXPECT_FALSE(g->KeepTrial());
    EXPECT_FALSE(g->ThrowAwayTrial());

    g->JoinNextMoves(true); // a stroke that a trial's start cuts in two
    Raise(*g, Left(1, 1));
    g->StartTrial();
    Raise(*g, Left(2, 1));
    Raise(*g, Bottom(2, 1));
    g->JoinNextMoves(false);
    g->UndoStep();
    EXPECT_EQ(g->HistoryCount, 2);
    g->RedoStep();
    g->KeepTrial(); // the trial's part stays a step of its own
    g->UndoStep();
    EXPECT_EQ(g->HistoryCount, 2);
    EXPECT_EQ(State(*g, Left(1, 1)), esLine);
}

// A line lowered inside a trial and brought back by throwing the trial away is ordinary
// again, as it was drawn before the trial.
TEST(Trials, ALineTakenAwayInATrialComesBackAtItsOwnLevel)
{
    auto g = MakeEmptyGame(2, 2);
    Raise(*g, Top(1, 1));
    g->StartTrial();
    Lower(*g, Top(1, 1));
    Raise(*g, Top(1, 1));
    EXPECT_EQ(Level(*g, Top(1, 1)), 1);
    g->ThrowAwayTrial();
    EXPECT_EQ(State(*g, Top(1, 1)), esLine);
    EXPECT_EQ(Level(*g, Top(1, 1)), 0);
    g->StartTrial();
    EXPECT_EQ(Level(*g, Top(1, 1)), 0);
}

TEST(Trials, KeepRedrawsTheBlockAroundEachLineOfTheTrial)
{
    RecordingListener listener;
    auto g = MakeEmptyGame(2, 2, &listener);
    g->StartTrial();
    Raise(*g, Top(1, 1));
    Lower(*g, Top(1, 2));
    listener.Forget();
    g->KeepTrial();
    const std::vector<std::pair<int, int>> block {
        {0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
    EXPECT_EQ(listener.drawn, block);
}

// The answer of a 1 x 1 board is its four sides.
TAnswerLines SquareAnswer()
{
    TAnswerLines answer(1, 1);
    for (Edge e : {Top(1, 1), Bottom(1, 1), Left(1, 1), Right(1, 1)})
        answer.Add(e.row, e.col);
    return answer;
}

TEST(Rewind, FindsTheLastPositionThatAgreesWithTheAnswer)
{
    const struct {
        const char* name;
        std::vector<std::pair<Edge, bool>> moves; // raise or lower
        int sound;
    } cases[] = {
        {"no mistake", {{Top(1, 1), true}, {Left(1, 1), true}}, 2},
        {"a cross on a line", {{Top(1, 1), true}, {Left(1, 1), false}, {Right(1, 1), true}}, 1},
        {"a mistake put right", {{Left(1, 1), false}, {Left(1, 1), true}, {Top(1, 1), true}}, 3},
        {"the first move wrong", {{Right(1, 1), false}, {Top(1, 1), true}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = MakeGame({"."});
        for (const auto& [edge, raise] : c.moves)
            raise ? Raise(*g, edge) : Lower(*g, edge);
        EXPECT_EQ(g->LastSoundPosition(SquareAnswer()), c.sound);
    }
}

TEST(Rewind, TakesBackAsOneStepThatRedoGivesBackWhole)
{
    auto g = MakeGame({"."});
    Raise(*g, Top(1, 1));
    Lower(*g, Left(1, 1));
    g->JoinNextMoves(true);
    Raise(*g, Right(1, 1));
    g->JoinNextMoves(false);
    Raise(*g, Bottom(1, 1));
    const TLattice before = g->Board;
    EXPECT_EQ(g->TakeBackTo(g->LastSoundPosition(SquareAnswer())), 3);
    EXPECT_EQ(g->HistoryCount, 1);
    EXPECT_EQ(g->TakeBackTo(1), 0);
    g->RedoStep();
    EXPECT_TRUE(g->Board == before);
    g->UndoStep(); // and once given back, one step again
    EXPECT_EQ(g->HistoryCount, 1);
}

} // namespace
} // namespace quarvel::test
