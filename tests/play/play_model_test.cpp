// The play model without a window: sequences of commands and what they leave behind, the
// mode, the buttons, the clock, the records file and the answer file.
#include "board/clue_grid.h"
#include "play/kept_game.h"
#include "play/play_commands.h"
#include "play/play_model.h"
#include "tests/files/files_fixture.h"

#include <sys/stat.h>

using namespace quarvel;
using namespace quarvel::test;

namespace {

// One row of two cells with a 3 in the first: one answer, the loop around both.
const std::vector<std::pair<int, int>> kLoop = {{1, 2}, {1, 4}, {2, 5}, {3, 4}, {3, 2}, {2, 1}};

struct HandClock : TTimeSource {
    int64_t Ms = 0;
    int64_t NowMs() const override { return Ms; }
};

struct Front : TPlayListener {
    bool running = false;
    int buttonNews = 0;
    int closedInTrial = 0;
    std::vector<TSolveOutcome> solves;
    int32_t shown = -1;
    void DrawElem(int, int) override { }
    void Beep() override { }
    void ShowTime(int32_t seconds) override { shown = seconds; }
    void ButtonsChanged() override { ++buttonNews; }
    void ClockRunning(bool on) override { running = on; }
    void Solved(const TSolveOutcome& outcome) override { solves.push_back(outcome); }
    void LoopClosedInTrial() override { ++closedInTrial; }
};

class PlayModel : public TempFolderTest {
protected:
    Front front_;
    HandClock clock_;
    // The hinted games' list in the test's folder, the current one while the test runs
    TPlayModel model_ {front_, clock_, [] { return std::string("2026/12/18"); }, "hinted-games.txt"};

    // The puzzle of kLoop in this folder's records, in the playing panel, not started.
    void OpenOneAnswer()
    {
        TClueGrid clues(1, 2);
        clues.SetClue(1, 1, 3);
        LayOutBoard(model_.Game(), clues);
        model_.PuzzleReplaced();
        model_.Records().LoadRecords(Folder());
        model_.Records().SetPuzzleName(model_.Game(), "QuarvelOne.txt");
        model_.ChoosePlaying();
    }
    void Solve()
    {
        for (const auto& [row, col] : kLoop)
            if (model_.Game().Board(row, col).EdgeState() != esLine) model_.Raise(row, col);
    }
};

} // namespace

TEST_F(PlayModel, TheClockRunsOnlyWhilePlayed)
{
    OpenOneAnswer();
    EXPECT_EQ(model_.Buttons(), kMaskPlayPanel);
    model_.Start();
    EXPECT_TRUE(front_.running);
    EXPECT_EQ(model_.Mode(), mdPlay);
    clock_.Ms = 2600;
    model_.Tick();
    EXPECT_EQ(front_.shown, 3);
    model_.Pause();
    EXPECT_FALSE(front_.running);
    EXPECT_EQ(model_.Buttons(), kMaskPaused);
    clock_.Ms = 60'000; // away for a while
    model_.Continue();
    EXPECT_EQ(model_.Game().ElapsedSeconds, 3);
    clock_.Ms = 61'000;
    model_.Tick();
    EXPECT_EQ(front_.shown, 4);
}

// The one path after a move: the unsaved flag, the solve, the record and the answer file.
TEST_F(PlayModel, ASolveKeepsItsRecordAndAnswerFile)
{
    OpenOneAnswer();
    model_.Start();
    model_.Lower(1, 4);
    model_.Undo();
    EXPECT_TRUE(model_.Modified());
    clock_.Ms = 41'000;
    model_.Tick();
    Solve();
    ASSERT_EQ(front_.solves.size(), 1u);
    EXPECT_TRUE(front_.solves[0].Best);
    EXPECT_FALSE(front_.running);
    EXPECT_EQ(model_.Mode(), mdIdle);
    EXPECT_EQ(model_.Buttons(), kMaskSolved);
    EXPECT_FALSE(model_.Modified());
    EXPECT_EQ(
        ReadBytes(Folder() + "/RecQuarvel.txt"), "QuarvelOne                  41          2026/12/18\r\n");
    EXPECT_TRUE(std::filesystem::exists(Folder() + "/QuarvelOne_Kotae.txt"));
}

// A refused move is no change: a saved position stays saved.
TEST_F(PlayModel, OnlyAMoveMadeOrUndoneMarksTheGameUnsaved)
{
    OpenOneAnswer();
    model_.Start();
    for (const auto& [row, col] : {std::pair {1, 2}, {2, 1}, {3, 2}}) // the 3 met
        model_.Raise(row, col);
    model_.SetModified(false); // saved
    model_.Raise(2, 3); // a fourth line at the 3: refused
    EXPECT_EQ(model_.Game().HistoryCount, 3);
    EXPECT_FALSE(model_.Modified());
    model_.Undo();
    EXPECT_TRUE(model_.Modified());
    model_.SetModified(false);
    model_.Redo();
    EXPECT_TRUE(model_.Modified());
}

TEST_F(PlayModel, AHintShownLeavesTheSolveWithoutARecord)
{
    OpenOneAnswer();
    model_.Start();
    model_.HintShown();
    Solve();
    ASSERT_EQ(front_.solves.size(), 1u);
    EXPECT_TRUE(front_.solves[0].HintUsed);
    EXPECT_FALSE(front_.solves[0].Best);
    EXPECT_EQ(NamesIn(Folder()), std::vector<std::string> {});
    EXPECT_TRUE(model_.Modified());
    model_.Start(); // a new game has had no help
    EXPECT_FALSE(model_.HintUsed());
}

// A game left for the editing panel waits, paused, for Continue; a clue changed meanwhile
// makes another puzzle.
TEST_F(PlayModel, AGameLeftForTheEditingPanelIsSetAside)
{
    OpenOneAnswer();
    model_.Start();
    model_.Raise(1, 2);
    model_.ChooseEditing(true);
    EXPECT_FALSE(front_.running);
    EXPECT_EQ(model_.Mode(), mdEdit);
    EXPECT_EQ(model_.Buttons(), kMaskEditing);
    model_.ChoosePlaying();
    EXPECT_EQ(model_.Buttons(), kMaskPaused);
    model_.Continue();
    EXPECT_EQ(model_.Game().HistoryCount, 1);
    model_.ChooseEditing(true);
    model_.CluesEdited();
    model_.ChoosePlaying();
    EXPECT_EQ(model_.Buttons(), kMaskPlayPanel);
}

// A folder that cannot take the record: the solve says why and the game stays unsaved.
TEST_F(PlayModel, ARecordThatCannotBeWrittenIsToldAndTheGameStaysUnsaved)
{
    OpenOneAnswer();
    model_.Records().Folder = Folder() + "/gone"; // no such folder
    model_.Start();
    Solve();
    ASSERT_EQ(front_.solves.size(), 1u);
    EXPECT_FALSE(front_.solves[0].Best);
    ASSERT_TRUE(front_.solves[0].RecordError);
    EXPECT_THAT(front_.solves[0].RecordError->Path, ::testing::StartsWith(Folder() + "/gone/RecQuarvel.txt"));
    EXPECT_TRUE(model_.Modified());
}

// A game kept at quitting comes back whole in another model: board, history, clock, name,
// records folder and hint, ready for Continue; its solve keeps its record in that folder.
TEST_F(PlayModel, AKeptGameComesBackWithItsNameFolderClockAndHint)
{
    OpenOneAnswer();
    EXPECT_FALSE(model_.GameInProgress());
    model_.Start();
    model_.Raise(1, 2);
    model_.Lower(2, 5);
    model_.HintShown();
    clock_.Ms = 42'000;
    EXPECT_TRUE(model_.GameInProgress());
    const std::string kept = Folder() + "/data/quarvel/kept-game.txt";
    model_.KeepGame(kept);
    EXPECT_FALSE(front_.running);

    Front front;
    HandClock clock;
    TPlayModel again {front, clock, [] { return std::string("2026/12/19"); }, "hinted-games.txt"};
    again.ChoosePlaying();
    again.ResumeGame(kept, nullptr);
    EXPECT_EQ(again.Records().PuzzleName, "QuarvelOne");
    EXPECT_EQ(again.Records().Folder, model_.Records().Folder);
    EXPECT_EQ(again.Game().HistoryCount, 2);
    EXPECT_EQ(again.Game().Board(2, 5).EdgeState(), esCrossed);
    EXPECT_EQ(again.Game().BaseSeconds, 42);
    EXPECT_EQ(again.Buttons(), kButtonsGameRead);
    EXPECT_TRUE(again.HintUsed());
    EXPECT_TRUE(again.Modified());
    EXPECT_TRUE(again.GameInProgress());
    again.Continue();
    again.HintUsedBefore(false); // as if no hint had helped: the solve records
    again.Raise(2, 5); // the cross taken back
    for (const auto& [row, col] : kLoop)
        if (again.Game().Board(row, col).EdgeState() != esLine) again.Raise(row, col);
    ASSERT_EQ(front.solves.size(), 1u);
    EXPECT_TRUE(front.solves[0].Best);
    EXPECT_EQ(
        ReadBytes(Folder() + "/RecQuarvel.txt"), "QuarvelOne                  42          2026/12/19\r\n");
}

// A heading that is not one, or a game text that is not one, refuses the game and leaves
// the board, its name and its records as they were.
TEST_F(PlayModel, ADamagedKeptGameIsRefusedAndTheBoardStays)
{
    OpenOneAnswer();
    model_.Start();
    model_.Raise(1, 2);
    const std::string kept = Folder() + "/kept-game.txt";
    model_.KeepGame(kept);
    const std::string good = ReadBytes(kept);
    struct Case {
        std::string bytes;
        TErrorKind kind;
        int line;
    };
    const std::string game = good.substr(good.find("\r\n\r\n") + 4);
    for (const Case& c : {Case {"", TErrorKind::KeptGameDamaged, 1},
             Case {"QuarvelKeptGame 2\r\nname a\r\nfolder /\r\nhinted 0\r\n\r\n" + game,
                 TErrorKind::KeptGameDamaged, 1},
             Case {"QuarvelKeptGame 1\r\nname a%zz\r\nfolder /\r\nhinted 0\r\n\r\n" + game,
                 TErrorKind::KeptGameDamaged, 2},
             Case {"QuarvelKeptGame 1\r\nname a\r\nfolder /\r\nhinted yes\r\n\r\n" + game,
                 TErrorKind::KeptGameDamaged, 4},
             Case {"QuarvelKeptGame 1\r\nname a\r\nfolder /\r\nhinted 0\r\n\r\n   2   9\r\n",
                 TErrorKind::RowMissing, 2}}) {
        WriteBytes(kept, c.bytes);
        TClueGrid clues(2, 2);
        clues.SetClue(1, 1, 2);
        LayOutBoard(model_.Game(), clues);
        model_.Records().SetPuzzleName(model_.Game(), "QuarvelTwo.txt");
        try {
            model_.ResumeGame(kept, nullptr);
            ADD_FAILURE() << "accepted: " << c.bytes.substr(0, 40);
        } catch (const QuarvelError& e) {
            EXPECT_EQ(e.Info().Kind, c.kind) << e.what();
            EXPECT_EQ(e.Info().Line, c.line) << e.what();
            EXPECT_EQ(e.Info().Path, kept);
        }
        EXPECT_EQ(model_.Game().RowCount, 2);
        EXPECT_EQ(model_.Records().PuzzleName, "QuarvelTwo");
    }
}

TEST(KeptGame, NamesAndFoldersWithAnyByteComeBackAsTheyWere)
{
    const TKeptGame kept {"Quarvel%0A\r\nx", "/tmp/a\nb%25/c\r", true, "   1   1\r\n.\r\n", {}};
    const TKeptGame back = ParseKeptGame(KeptGameText(kept), "k");
    EXPECT_EQ(back.Name, kept.Name);
    EXPECT_EQ(back.Folder, kept.Folder);
    EXPECT_TRUE(back.Hinted);
    EXPECT_EQ(back.GameText, kept.GameText);
}

namespace {

TAnswerLines OneAnswer()
{
    TAnswerLines answer(1, 2);
    for (const auto& [row, col] : kLoop)
        answer.Add(row, col);
    return answer;
}

} // namespace

// A loop closed inside a trial is no solve until the trial is kept; saving meanwhile
// writes the moves made before the trial alone.
TEST_F(PlayModel, ATrialsMovesCountOnlyOnceKept)
{
    OpenOneAnswer();
    model_.Start();
    model_.Raise(1, 2);
    model_.StartTrial();
    EXPECT_EQ(CommandNames(EnabledCommands(model_)).find("Rewind"), std::string::npos);
    EXPECT_TRUE(EnabledCommands(model_).test(static_cast<size_t>(TCommand::KeepTrial)));
    EXPECT_FALSE(EnabledCommands(model_).test(static_cast<size_t>(TCommand::Undo)));
    Solve();
    EXPECT_TRUE(front_.solves.empty());
    EXPECT_EQ(front_.closedInTrial, 1);
    EXPECT_EQ(model_.Mode(), mdPlay);
    const std::string saved = Folder() + "/saved.txt";
    model_.SavePuzzle(saved, true);
    EXPECT_EQ(ReadBytes(saved), "   1   2\r\n3.\r\n   1 0\r\n   1   2   0\r\n");
    EXPECT_EQ(model_.Game().HistoryCount, 6); // the board keeps the trial
    EXPECT_TRUE(model_.KeepTrial());
    ASSERT_EQ(front_.solves.size(), 1u);
    EXPECT_TRUE(front_.solves[0].Best);
}

TEST_F(PlayModel, EndingEveryTrialKeepsOrThrowsAwayAllLevels)
{
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        OpenOneAnswer();
        model_.Start();
        model_.Raise(1, 2);
        model_.StartTrial();
        model_.Raise(1, 4);
        model_.StartTrial();
        model_.Lower(2, 5);
        model_.EndTrials(keep);
        EXPECT_EQ(model_.Game().TrialDepth(), 0);
        EXPECT_EQ(model_.Game().HistoryCount, keep ? 3 : 1);
        EXPECT_TRUE(model_.Modified());
        EXPECT_TRUE(front_.solves.empty());
    }
}

// Rewind takes back the moves from the first mistake still standing as one step, and is
// help; with nothing to take back it changes nothing, not even the hint flag.
TEST_F(PlayModel, RewindTakesBackToTheLastSoundPositionAsAHint)
{
    OpenOneAnswer();
    model_.Start();
    model_.Raise(1, 2);
    model_.SetModified(false);
    EXPECT_EQ(model_.Rewind(OneAnswer()), 0);
    EXPECT_FALSE(model_.HintUsed());
    EXPECT_FALSE(model_.Modified());
    model_.Lower(1, 4); // wrong
    model_.Raise(2, 1);
    model_.Raise(2, 3); // wrong
    EXPECT_EQ(model_.Rewind(OneAnswer()), 3);
    EXPECT_EQ(model_.Game().HistoryCount, 1);
    EXPECT_TRUE(model_.HintUsed());
    EXPECT_TRUE(model_.Modified());
    model_.Redo();
    EXPECT_EQ(model_.Game().HistoryCount, 4);
    EXPECT_EQ(model_.Game().Board(2, 3).EdgeState(), esLine);
    model_.StartTrial();
    EXPECT_EQ(model_.Rewind(OneAnswer()), 0); // a trial is the player's to judge
}

// The trials open at quitting come back open, their lines at their levels.
TEST_F(PlayModel, AKeptGameComesBackWithItsTrialsOpen)
{
    OpenOneAnswer();
    model_.Start();
    model_.Raise(1, 2);
    model_.StartTrial();
    model_.Raise(1, 4);
    model_.StartTrial();
    model_.Raise(2, 5);
    const std::string kept = Folder() + "/kept-game.txt";
    model_.KeepGame(kept);
    EXPECT_THAT(ReadBytes(kept), ::testing::HasSubstr("\r\nhinted 0\r\ntrials 1 2\r\n\r\n   1   2\r\n"));
    Front front;
    HandClock clock;
    TPlayModel again {front, clock, [] { return std::string("2026/12/19"); }, "hinted-games.txt"};
    again.ResumeGame(kept, nullptr);
    EXPECT_EQ(again.Game().TrialStarts, (std::vector<uint16_t> {1, 2}));
    EXPECT_EQ(again.Game().TrialLevelOf(2, 5), 2);
    EXPECT_EQ(again.Game().TrialLevelOf(1, 4), 1);
    EXPECT_EQ(again.Game().TrialLevelOf(1, 2), 0);

    for (const std::string& trials : std::vector<std::string> {"trials", "trials 2 1", "trials x", "trials -1"}) {
        SCOPED_TRACE(trials);
        WriteBytes(kept, "QuarvelKeptGame 1\r\nname a\r\nfolder /\r\nhinted 0\r\n" + trials + "\r\n\r\n");
        try {
            again.ResumeGame(kept, nullptr);
            ADD_FAILURE() << "accepted";
        } catch (const QuarvelError& e) {
            EXPECT_EQ(e.Info().Kind, TErrorKind::KeptGameDamaged);
            EXPECT_EQ(e.Info().Line, 5);
        }
    }
}
