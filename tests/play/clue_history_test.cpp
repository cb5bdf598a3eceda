// The editor's history of clue changes in the play model: its steps, a group as one step,
// a fresh history with every puzzle placed, and the unsaved flag as steps go back and forth.
#include "play/play_commands.h"
#include "play/play_model.h"
#include "tests/files/files_fixture.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

struct HandClock : TTimeSource {
    int64_t NowMs() const override { return 0; }
};

struct Front : TPlayListener {
    std::vector<std::pair<int, int>> drawn;
    void DrawElem(int row, int col) override { drawn.push_back({row, col}); }
    void Beep() override { }
    void ShowTime(int32_t) override { }
    void ClockRunning(bool) override { }
    void Solved(const TSolveOutcome&) override { }
};

class ClueHistory : public TempFolderTest {
protected:
    Front front_;
    HandClock clock_;
    TPlayModel model_ {front_, clock_, [] { return std::string("2026/12/18"); }, "hinted-games.txt"};

    void SetUp() override
    {
        TempFolderTest::SetUp();
        model_.ChooseEditing(false);
        model_.NewPuzzle(TClueGrid(3, 3), true); // a made puzzle starts saved
    }
    int Clue(int i, int j) const { return model_.Game().Board(2 * i, 2 * j).Value; }
    std::string Enabled() const
    {
        const TCommandSet on = EnabledCommands(model_);
        std::string names;
        for (TCommand c : {TCommand::Undo, TCommand::Redo, TCommand::Assist})
            if (on.test(static_cast<size_t>(c)))
                names += std::string(names.empty() ? "" : " ") + CommandName(c);
        return names;
    }
};

// Each clue set or cleared is a step; a group is one step, taken back and made again
// whole, each of its cells redrawn; a new step after an undo drops what could be redone.
TEST_F(ClueHistory, StepsGoBackAndForthAndANewStepCutsRedo)
{
    EXPECT_EQ(Enabled(), "");
    model_.SetClue(1, 1, 2);
    model_.SetClue(1, 1, 3); // a change of a clue is a step of its own
    model_.SetClue(1, 1, 3); // no change, no step
    model_.SetClues({{2, 2, 0}, {3, 3, 1}, {2, 2, 1}}); // a cell set twice in one group
    EXPECT_EQ(Clue(2, 2), 1);
    EXPECT_EQ(Enabled(), "Undo");

    front_.drawn.clear();
    model_.UndoClues();
    EXPECT_EQ(Clue(2, 2), kNoClue);
    EXPECT_EQ(Clue(3, 3), kNoClue);
    EXPECT_EQ(Clue(1, 1), 3);
    EXPECT_EQ(front_.drawn, (std::vector<std::pair<int, int>> {{4, 4}, {6, 6}, {4, 4}}));
    EXPECT_EQ(Enabled(), "Undo Redo");
    model_.UndoClues();
    EXPECT_EQ(Clue(1, 1), 2);
    model_.RedoClues();
    model_.RedoClues();
    EXPECT_EQ(Clue(1, 1), 3);
    EXPECT_EQ(Clue(2, 2), 1);
    EXPECT_EQ(Clue(3, 3), 1);
    EXPECT_EQ(Enabled(), "Undo");

    model_.UndoClues();
    model_.UndoClues();
    model_.SetClue(3, 1, kNoClue); // already none: nothing to cut
    EXPECT_TRUE(model_.CanRedoClues());
    model_.SetClue(3, 1, 0);
    EXPECT_FALSE(model_.CanRedoClues());
    model_.UndoClues();
    model_.UndoClues();
    model_.UndoClues(); // past the first step: nothing more
    EXPECT_EQ(Clue(1, 1), kNoClue);
    EXPECT_EQ(Clue(3, 1), kNoClue);
    EXPECT_FALSE(model_.CanUndoClues());
}

// A group with one edit off the board or out of range changes no clue at all.
TEST_F(ClueHistory, AFaultyGroupChangesNothing)
{
    for (const TClueEdit& bad : {TClueEdit {4, 1, 0}, TClueEdit {1, 0, 0}, TClueEdit {1, 1, 5}}) {
        EXPECT_THROW(model_.SetClues({{1, 1, 2}, bad}), RangeError);
        EXPECT_EQ(Clue(1, 1), kNoClue);
        EXPECT_FALSE(model_.CanUndoClues());
    }
}

// A new, opened, pasted or generated puzzle starts with nothing to undo or redo.
TEST_F(ClueHistory, EveryPuzzlePlacedStartsAFreshHistory)
{
    WriteBytes("QuarvelOne.txt", "   1   2\r\n3.\r\n");
    TClueGrid pasted(2, 2);
    pasted.SetClue(1, 1, 2);
    const std::function<void()> places[] = {
        [&] { model_.NewPuzzle(TClueGrid(3, 3), false); },
        [&] { model_.NewPuzzle(TClueGrid(3, 3), true); },
        [&] { model_.OpenPuzzle(Folder() + "/QuarvelOne.txt", false, nullptr); },
        [&] { model_.OpenClues(pasted, false, nullptr); },
    };
    for (const auto& place : places) {
        model_.ChooseEditing(false);
        model_.NewPuzzle(TClueGrid(3, 3), true);
        model_.SetClue(1, 1, 1);
        model_.SetClue(1, 2, 1);
        model_.UndoClues(); // one to undo, one to redo
        place();
        model_.ChooseEditing(false);
        EXPECT_FALSE(model_.CanUndoClues());
        EXPECT_FALSE(model_.CanRedoClues());
        EXPECT_EQ(Enabled(), "");
    }
}

// Back at the clues last opened or saved, the puzzle is saved again; anywhere else, or once
// no step leads back there, it is not. A move of a game is saved by no clue step.
TEST_F(ClueHistory, TheUnsavedFlagFollowsTheStepsToTheSavedClues)
{
    EXPECT_FALSE(model_.Modified());
    model_.SetClue(1, 1, 1);
    EXPECT_TRUE(model_.Modified());
    model_.UndoClues();
    EXPECT_FALSE(model_.Modified());
    model_.RedoClues();
    model_.SetClue(1, 2, 2);
    model_.SavePuzzle(Folder() + "/QuarvelSaved.txt", false);
    EXPECT_FALSE(model_.Modified());
    model_.UndoClues();
    EXPECT_TRUE(model_.Modified());
    model_.RedoClues();
    EXPECT_FALSE(model_.Modified());
    model_.UndoClues();
    model_.SetClue(3, 3, 0); // the saved step cannot be redone now
    model_.UndoClues();
    EXPECT_TRUE(model_.Modified());
    model_.RedoClues();
    EXPECT_TRUE(model_.Modified());

    model_.OpenPuzzle(Folder() + "/QuarvelSaved.txt", false, nullptr);
    model_.ChooseEditing(false);
    model_.SetClue(3, 3, 1);
    model_.ChoosePlaying();
    model_.Start();
    model_.Raise(1, 2); // a move: unsaved, whatever the clues are
    model_.ChooseEditing(true);
    model_.UndoClues();
    EXPECT_TRUE(model_.Modified());
}

// While editing, Undo and Redo follow the clues' history; in a game, the game's own.
TEST_F(ClueHistory, UndoAndRedoFollowTheHistoryOfThePanel)
{
    model_.SetClue(1, 1, 3);
    model_.SetClue(1, 1, 2);
    model_.UndoClues();
    EXPECT_EQ(Enabled(), "Undo Redo");
    model_.ChoosePlaying();
    EXPECT_EQ(Enabled(), "");
    model_.Start();
    EXPECT_EQ(Enabled(), "");
    model_.Raise(1, 2);
    EXPECT_EQ(Enabled(), "Undo");
    model_.Undo();
    EXPECT_EQ(Enabled(), "Redo");
    EXPECT_EQ(Clue(1, 1), 3); // the game's undo leaves the clues alone
    model_.ChooseEditing(true);
    EXPECT_EQ(Enabled(), "Undo Redo");
}

// The assistant's proposal is made by ApplyProposal alone, as one step; one found for clues
// since changed is not taken, and any change of the clues drops the one held.
TEST_F(ClueHistory, AProposalIsPlacedAsOneStepAndGoesStaleWithAnyChange)
{
    model_.SetClue(3, 3, 0);
    const uint64_t found = model_.ClueRevision();
    model_.Propose(found, {{1, 1, 2}, {2, 2, 3}, {3, 3, kNoClue}});
    EXPECT_EQ(Enabled(), "Undo Assist");
    EXPECT_EQ(Clue(1, 1), kNoClue); // nothing placed before the press
    EXPECT_TRUE(model_.ApplyProposal());
    EXPECT_EQ(Clue(1, 1), 2);
    EXPECT_EQ(Clue(2, 2), 3);
    EXPECT_EQ(Clue(3, 3), kNoClue);
    EXPECT_TRUE(model_.Proposal().empty());
    EXPECT_FALSE(model_.ApplyProposal());
    model_.UndoClues(); // the whole proposal at once
    EXPECT_EQ(Clue(1, 1), kNoClue);
    EXPECT_EQ(Clue(2, 2), kNoClue);
    EXPECT_EQ(Clue(3, 3), 0);

    model_.Propose(found, {{1, 1, 2}}); // found before the undo
    EXPECT_TRUE(model_.Proposal().empty());
    const std::function<void()> changes[] = {
        [&] { model_.SetClue(1, 2, 1); },
        [&] { model_.UndoClues(); },
        [&] { model_.RedoClues(); },
        [&] { model_.NewPuzzle(TClueGrid(3, 3), true); },
    };
    for (const auto& change : changes) {
        model_.ChooseEditing(false);
        model_.Propose(model_.ClueRevision(), {{1, 1, 2}});
        ASSERT_FALSE(model_.Proposal().empty());
        change();
        EXPECT_TRUE(model_.Proposal().empty());
    }
    model_.Propose(model_.ClueRevision(), {{1, 1, 2}});
    model_.ChoosePlaying(); // the editor's command only
    EXPECT_EQ(Enabled(), "");
}

} // namespace
