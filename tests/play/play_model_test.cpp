// The play model without a window: sequences of commands and what they leave behind, the
// mode, the buttons, the clock, the records file and the answer file.
#include "board/clue_grid.h"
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
    std::vector<TSolveOutcome> solves;
    int32_t shown = -1;
    void DrawElem(int, int) override { }
    void Beep() override { }
    void ShowTime(int32_t seconds) override { shown = seconds; }
    void ButtonsChanged() override { ++buttonNews; }
    void ClockRunning(bool on) override { running = on; }
    void Solved(const TSolveOutcome& outcome) override { solves.push_back(outcome); }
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
    EXPECT_EQ(ReadBytes(Folder() + "/RecQuarvel.txt"),
        "QuarvelOne                  41          2026/12/18\r\n");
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
