// Sessions of the play model as the window drives it, command after command, and what each
// leaves behind: the mode, the flags, the commands that can be given, the name, folder and
// best time of the records, what the solves came to, and the files of the folders.
#include "board/clue_grid.h"
#include "files/clues_name.h"
#include "files/hinted_games.h"
#include "play/play_commands.h"
#include "play/play_model.h"
#include "tests/files/files_fixture.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>

namespace quarvel::test {
namespace {

namespace fs = std::filesystem;

// One row of two cells with a 3 in the first: one answer, the loop around both.
TClueGrid OneClues()
{
    TClueGrid clues(1, 2);
    clues.SetClue(1, 1, 3);
    return clues;
}
const std::string kOneText = "   1   2\r\n3.\r\n";
const std::string kOneGame = kOneText + "   2 7\r\n   1   2   0\r\n   1   4   0\r\n"; // 7 s, 2 lines
const std::vector<std::pair<int, int>> kLoop = {{1, 2}, {1, 4}, {2, 5}, {3, 4}, {3, 2}, {2, 1}};

const std::string kGenerated = CluesName("QuarvelA", OneClues());
const std::string kPasted = CluesName("QuarvelP", OneClues());

std::string Rec(const std::string& name, int seconds, const char* date = "2026/12/18")
{
    char line[80];
    std::snprintf(line, sizeof line, "%-20s%10d%20s", name.c_str(), seconds, date);
    return line;
}
const std::string kRec001 = Rec("Quarvel001", 100, "2020/01/01");
const std::string kRecOne30 = Rec("QuarvelOne", 30, "2020/01/02");

constexpr int32_t kNone = kNoRecordSeconds;

// What the window shows in each situation, by command.
constexpr const char* kEditing = "Open Paste New NewSized Generate Save Code NewGame Print Export Help Techniques Quit";
constexpr const char* kPuzzleRead
    = "Open Paste New NewSized Generate Code OpenAll PasteAll NewGame Start Print Export Help Techniques Quit";
constexpr const char* kChooserOpen
    = "Open Paste New NewSized Generate Save Code OpenAll PasteAll NewGame Start Print Export Help Techniques Quit";
constexpr const char* kPlayPanel = "Generate OpenAll PasteAll NewGame Start SaveAll Print Export Help Techniques Quit";
constexpr const char* kSolved
    = "Open Paste New NewSized Generate OpenAll PasteAll NewGame Start SaveAll Print Export Help Techniques Quit";
constexpr const char* kPaused = "Open Paste New NewSized Generate OpenAll PasteAll NewGame Start Continue "
                                "SaveAll Print Export Help Techniques Quit";

struct HandClock : TTimeSource {
    int64_t Ms = 0;
    int64_t NowMs() const override { return Ms; }
};

struct Front : TPlayListener {
    std::vector<TSolveOutcome> solves;
    int names = 0;
    int opened = 0;
    void DrawElem(int, int) override { }
    void Beep() override { }
    void ShowTime(int32_t) override { }
    void NameChanged() override { ++names; }
    void Opened() override { ++opened; }
    void ClockRunning(bool) override { }
    void Solved(const TSolveOutcome& outcome) override { solves.push_back(outcome); }
};

// Folder A holds the puzzle, a saved game of it and records with its best of 30 s beside
// another puzzle's; folder B is empty. The steps name the window's commands and the
// player's moves, words apart:
//   edit, play           the mode selector
//   open:P, openall:P    Open in the editing panel, Open in the playing panel (with moves)
//   save:P, saveall:P    Save, the playing panel's Save (with moves)
//   paste                the one-answer puzzle from a code
//   new:RxC, generate    an empty board; the one-answer puzzle as the generator's
//   offer, clue:R,C,V    the clue chooser opened, and a clue chosen
//   start pause continue undo redo hint crossall raise:R,C
//   solve                raises the loop's edges not yet lines
//   at:MS, tick:MS       the hand clock moved, and then a tick of the window's timer
class PlaySequences : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        fs::create_directory("A");
        fs::create_directory("B");
        WriteBytes("A/QuarvelOne.txt", kOneText);
        WriteBytes("A/QuarvelOne_.txt", kOneGame);
        WriteBytes("A/RecQuarvel.txt", kRec001 + "\r\n" + kRecOne30 + "\r\n");
    }

    // A step that throws is noted and the session goes on, as the window shows the error
    // and waits for the next command.
    void Run(const std::string& steps)
    {
        std::istringstream words(steps);
        for (std::string word; words >> word;) {
            try {
                Step(word);
            } catch (const QuarvelError&) {
                refused_ += (refused_.empty() ? "" : " ") + word;
            }
        }
    }

    std::string Commands() const { return CommandNames(EnabledCommands(model_)); }

    std::string Solves() const
    {
        std::string said;
        for (const TSolveOutcome& outcome : front_.solves) {
            if (!said.empty()) said += ' ';
            said += outcome.HintUsed  ? "hint"
                : outcome.RecordError ? "record-error"
                : outcome.AnswerError ? "answer-error"
                : outcome.Best        ? "best"
                                      : "slower";
        }
        return said;
    }

    static std::vector<std::string> RecordsIn(const std::string& folder)
    {
        const std::string path = folder + "/RecQuarvel.txt";
        if (!fs::exists(path)) return {};
        std::vector<std::string> lines;
        const std::string text = ReadBytes(path);
        for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(text.substr(at, end - at));
        return lines;
    }

    Front front_;
    HandClock clock_;
    TPlayModel model_ {front_, clock_, [] { return std::string("2026/12/18"); }, "hinted/games.txt"};
    std::string refused_;

private:
    // The window gives only the commands it enables, and moves only while a game runs.
    void Given(TCommand command, const std::string& word)
    {
        EXPECT_TRUE(EnabledCommands(model_).test(static_cast<size_t>(command)))
            << word << " given while only " << Commands() << " can be";
    }
    void InMode(uint8_t mode, const std::string& word)
    {
        EXPECT_EQ(int {model_.Mode()}, int {mode}) << word << " given in another mode";
    }

    void Step(const std::string& word)
    {
        const size_t colon = word.find(':');
        const std::string verb = word.substr(0, colon);
        const std::string arg = colon == std::string::npos ? "" : word.substr(colon + 1);
        int a = 0, b = 0, c = 0;
        std::sscanf(arg.c_str(), "%d%*[,x]%d,%d", &a, &b, &c);
        const struct {
            const char* verb;
            TCommand command;
            std::function<void()> action;
        } commands[] = {
            {"open", TCommand::Open, [&] { model_.OpenPuzzle(arg, false, {}); }},
            {"openall", TCommand::OpenAll, [&] { model_.OpenPuzzle(arg, true, {}); }},
            {"save", TCommand::Save, [&] { model_.SavePuzzle(arg, false); }},
            {"saveall", TCommand::SaveAll, [&] { model_.SavePuzzle(arg, true); }},
            {"paste", TCommand::Paste, [&] { model_.OpenClues(OneClues(), false, {}); }},
            {"new", TCommand::New, [&] { model_.NewPuzzle(TClueGrid(a, b), false); }},
            {"generate", TCommand::Generate, [&] { model_.NewPuzzle(OneClues(), true); }},
            {"start", TCommand::Start, [&] { model_.Start(); }},
            {"pause", TCommand::Pause, [&] { model_.Pause(); }},
            {"continue", TCommand::Continue, [&] { model_.Continue(); }},
            {"undo", TCommand::Undo, [&] { model_.Undo(); }},
            {"redo", TCommand::Redo, [&] { model_.Redo(); }},
            {"hint", TCommand::Hint, [&] { model_.HintShown(); }},
            {"trial", TCommand::Trial, [&] { model_.StartTrial(); }},
            {"keep", TCommand::KeepTrial, [&] { model_.KeepTrial(); }},
            {"throwaway", TCommand::ThrowAwayTrial, [&] { model_.ThrowAwayTrial(); }},
        };
        for (const auto& command : commands) {
            if (verb != command.verb) continue;
            Given(command.command, word);
            command.action();
            return;
        }
        if (verb == "edit") {
            model_.ChooseEditing(playingPanel_);
            playingPanel_ = false;
        } else if (verb == "play") {
            model_.ChoosePlaying();
            playingPanel_ = true;
        } else if (verb == "offer" || verb == "clue") {
            InMode(mdEdit, word);
            verb == "offer" ? model_.OfferSave() : model_.SetClue(a, b, c);
        } else if (verb == "at" || verb == "tick") {
            clock_.Ms = std::stoll(arg);
            if (verb == "tick") model_.Tick();
        } else if (verb == "raise" || verb == "crossall" || verb == "solve") {
            InMode(mdPlay, word);
            if (verb == "raise") model_.Raise(a, b);
            if (verb == "crossall") model_.CrossAll();
            if (verb == "solve")
                for (const auto& [row, col] : kLoop)
                    if (model_.Mode() == mdPlay && model_.Game().Board(row, col).EdgeState() != esLine)
                        model_.Raise(row, col);
        } else {
            ADD_FAILURE() << "no step " << word;
        }
    }

    bool playingPanel_ = false;
};

// What a session leaves. Unless a row says otherwise: nothing unsaved, no hint, the puzzle
// of folder A with its best, no solve, no step refused, and the folders as they were made.
struct TEnd {
    const char* commands;
    uint8_t mode = mdIdle;
    bool modified = false;
    bool hintUsed = false;
    std::string name = "QuarvelOne";
    const char* folder = "A"; // of the records, under the test's folder
    int32_t best = 30;
    int filter = 1; // the save dialog's kind
    const char* solves = "";
    const char* refused = "";
    std::vector<std::string> filesA = {"QuarvelOne.txt", "QuarvelOne_.txt", "RecQuarvel.txt"};
    std::vector<std::string> filesB = {};
    std::vector<std::string> recordsA = {kRec001, kRecOne30};
    std::vector<std::string> recordsB = {};
};

struct TSequence {
    const char* name;
    const char* steps;
    TEnd end;
};
void PrintTo(const TSequence& s, std::ostream* os)
{
    *os << s.name << ": " << s.steps;
}

class PlaySequence : public PlaySequences, public ::testing::WithParamInterface<TSequence> { };

TEST_P(PlaySequence, EndsAsExpected)
{
    const TEnd& end = GetParam().end;
    Run(GetParam().steps);
    EXPECT_EQ(refused_, end.refused);
    EXPECT_EQ(Commands(), end.commands);
    EXPECT_EQ(int {model_.Mode()}, int {end.mode});
    EXPECT_EQ(model_.Modified(), end.modified);
    EXPECT_EQ(model_.HintUsed(), end.hintUsed);
    EXPECT_EQ(model_.Records().PuzzleName, end.name);
    EXPECT_EQ(model_.Records().Folder, Folder() + "/" + end.folder);
    EXPECT_EQ(model_.Game().BestSeconds, end.best);
    EXPECT_EQ(model_.SaveFilterIndex(), end.filter);
    EXPECT_EQ(Solves(), end.solves);
    EXPECT_EQ(NamesIn("A"), end.filesA);
    EXPECT_EQ(NamesIn("B"), end.filesB);
    EXPECT_EQ(RecordsIn("A"), end.recordsA);
    EXPECT_EQ(RecordsIn("B"), end.recordsB);
    if (std::string(end.solves).ends_with("best")) { // the answer file holds the solve at its time
        const auto answer = ReadGame(ReadBytes(model_.Records().AnswerFilePath()));
        EXPECT_TRUE(answer->IsSingleLoop());
        EXPECT_EQ(answer->ElapsedSeconds, end.best);
    }
}

const std::vector<std::string> kFilesAWithAnswer
    = {"QuarvelOne.txt", "QuarvelOne_.txt", "QuarvelOne_Kotae.txt", "RecQuarvel.txt"};

INSTANTIATE_TEST_SUITE_P(Sessions, PlaySequence,
    ::testing::Values(
        // The clock counts what was played before the pause, to the millisecond, and not
        // the minute away: 2.7 s and then 1 s.
        TSequence {"APausedGameSolvedKeepsItsRecordAndAnswerFile",
            "edit open:A/QuarvelOne.txt play start tick:1000 tick:2000 at:2700 pause at:60000 continue "
            "tick:61000 solve",
            {.commands = kSolved,
                .best = 4,
                .solves = "best",
                .filesA = kFilesAWithAnswer,
                .recordsA = {kRec001, Rec("QuarvelOne", 4)}}},
        // Pausing before every tick still adds up the time played.
        TSequence {"PausingBeforeEachTickStillCountsTheTime",
            "edit open:A/QuarvelOne.txt play start at:400 pause continue at:800 pause continue at:1200 pause "
            "continue at:1600 pause continue at:2000 pause continue solve",
            {.commands = kSolved,
                .best = 2,
                .solves = "best",
                .filesA = kFilesAWithAnswer,
                .recordsA = {kRec001, Rec("QuarvelOne", 2)}}},
        TSequence {"ASlowerSolveKeepsTheBestAndTheGameUnsaved",
            "edit open:A/QuarvelOne.txt play start tick:41000 solve",
            {.commands = kSolved, .modified = true, .solves = "slower"}},
        // The best time shown is the new folder's, where the solve will be recorded.
        TSequence {"APuzzleSavedIntoAnotherFolderTakesItsRecords",
            "edit open:A/QuarvelOne.txt offer save:./B/QuarvelOne.txt",
            {.commands = kChooserOpen,
                .mode = mdEdit,
                .folder = "B",
                .best = kNone,
                .filesB = {"CrossCheck.txt", "QuarvelOne.txt"}}},
        TSequence {"AFailedSaveLeavesThePuzzleUnsavedWhereItWas",
            "edit open:A/QuarvelOne.txt offer save:Gone/QuarvelOne.txt",
            {.commands = kChooserOpen,
                .mode = mdEdit,
                .modified = true,
                .refused = "save:Gone/QuarvelOne.txt"}},
        TSequence {"AGameSavedIntoAnotherFolderTakesItsRecords",
            "play openall:A/QuarvelOne_.txt continue tick:1000 pause saveall:B/Game_.txt",
            {.commands = kPaused, .folder = "B", .best = kNone, .filesB = {"Game_.txt"}}},
        TSequence {"ASolveAfterASaveIntoAnotherFolderIsRecordedThere",
            "edit open:A/QuarvelOne.txt offer save:B/QuarvelOne.txt play start tick:41000 solve",
            {.commands = kSolved,
                .folder = "B",
                .best = 41,
                .solves = "best",
                .filesB = {"CrossCheck.txt", "QuarvelOne.txt", "QuarvelOne_Kotae.txt", "RecQuarvel.txt"},
                .recordsB = {Rec("QuarvelOne", 41)}}},
        TSequence {"AHintedSolveKeepsNoRecord", "edit open:A/QuarvelOne.txt play start hint tick:5000 solve",
            {.commands = kSolved, .modified = true, .hintUsed = true, .solves = "hint"}},
        // The board in between is another puzzle, which clears the flag: the saved game
        // brings it back.
        TSequence {"AGameSavedAfterAHintStaysHintedWhenOpenedAgain",
            "edit open:A/QuarvelOne.txt play start raise:1,2 hint pause saveall:B/Helped_.txt edit new:10x10 "
            "play openall:B/Helped_.txt continue tick:3000 solve",
            {.commands = kSolved,
                .modified = true,
                .hintUsed = true,
                .name = "Helped",
                .folder = "B",
                .best = kNone,
                .solves = "hint",
                .filesB = {"Helped_.txt"}}},
        TSequence {"AGameSavedWithoutAHintKeepsItsRecordWhenOpenedAgain",
            "edit open:A/QuarvelOne.txt play start raise:1,2 pause saveall:B/Helped_.txt edit new:10x10 "
            "play openall:B/Helped_.txt continue tick:3000 solve",
            {.commands = kSolved,
                .name = "Helped",
                .folder = "B",
                .best = 3,
                .solves = "best",
                .filesB = {"Helped_.txt", "Helped_Kotae.txt", "RecQuarvel.txt"},
                .recordsB = {Rec("Helped", 3)}}},
        // New leaves the question to the window, which has asked before.
        TSequence {"ANewBoardLeavesUnsavedMovesUnsaved",
            "edit open:A/QuarvelOne.txt play start raise:1,2 edit new:15x25",
            {.commands = kEditing,
                .mode = mdEdit,
                .modified = true,
                .name = "QuarvelG",
                .best = kNone,
                .filter = 2}},
        TSequence {"ANewBoardLeavesASavedPuzzleSaved", "edit open:A/QuarvelOne.txt new:15x25",
            {.commands = kPuzzleRead, .mode = mdEdit, .name = "QuarvelG", .best = kNone, .filter = 2}},
        // Made again as easily as it was made: an untouched generated puzzle asks nothing.
        TSequence {"AGeneratedPuzzleIsNamedAfterItsCluesAndNotYetUnsaved",
            "edit open:A/QuarvelOne.txt new:15x25 generate",
            {.commands = kPuzzleRead, .mode = mdEdit, .name = kGenerated, .best = kNone}},
        // A generated puzzle is another puzzle: its clock owes nothing to the game before.
        TSequence {"AGeneratedPuzzlesClockStartsAtNothing",
            "edit open:A/QuarvelOne.txt play start tick:20000 pause edit generate play start tick:25000 "
            "solve",
            {.commands = kSolved,
                .name = kGenerated,
                .best = 5,
                .solves = "best",
                .filesA = {kGenerated + "_Kotae.txt", "QuarvelOne.txt", "QuarvelOne_.txt", "RecQuarvel.txt"},
                .recordsA = {kRec001, Rec(kGenerated, 5), kRecOne30}}},
        TSequence {"APastedCodeOpensSavedUnderANameOfItsClues",
            "edit open:A/QuarvelOne.txt new:15x25 offer paste",
            {.commands = kPuzzleRead, .mode = mdEdit, .name = kPasted, .best = kNone}},
        TSequence {"AGameLeftForTheEditingPanelIsOfferedAgain",
            "edit open:A/QuarvelOne.txt play start raise:1,2 edit offer play",
            {.commands = kPaused, .modified = true}},
        TSequence {"AClueChangedEndsTheGameSetAside",
            "edit open:A/QuarvelOne.txt play start raise:1,2 edit offer clue:1,2,2 play",
            {.commands = kPlayPanel, .modified = true}},
        // The clue the cell already has changes no puzzle.
        TSequence {"AClueChosenAgainKeepsTheGameSetAside",
            "edit open:A/QuarvelOne.txt play start raise:1,2 edit offer clue:1,1,3 play",
            {.commands = kPaused, .modified = true}},
        TSequence {"ANewBoardEndsTheGameSetAside",
            "edit open:A/QuarvelOne.txt play start raise:1,2 pause edit new:10x10 play",
            {.commands = kPlayPanel, .modified = true, .name = "Quarvel", .best = kNone}},
        TSequence {"AGameSetAsideGoesOnWithItsMovesAndTime",
            "edit open:A/QuarvelOne.txt play start tick:3000 raise:1,2 edit at:50000 play continue "
            "tick:51000 "
            "solve",
            {.commands = kSolved,
                .best = 4,
                .solves = "best",
                .filesA = kFilesAWithAnswer,
                .recordsA = {kRec001, Rec("QuarvelOne", 4)}}}),
    [](const ::testing::TestParamInfo<TSequence>& info) { return std::string(info.param.name); });

// Undo and Redo follow the history while a game runs, and neither while it is paused.
TEST_F(PlaySequences, UndoAndRedoFollowTheHistory)
{
    const struct {
        const char* steps;
        const char* commands;
        bool modified;
        int history;
    } checkpoints[] = {
        {"edit open:A/QuarvelOne.txt play start", "Generate NewGame Trial Hint Pause Print Export Help Techniques Quit",
            false, 0},
        {"raise:1,2", "Generate NewGame Undo Trial Rewind Hint Pause Print Export Help Techniques Quit", true, 1},
        {"pause saveall:B/Game_.txt continue",
            "Generate NewGame Undo Trial Rewind Hint Pause Print Export Help Techniques Quit", false, 1},
        // The position undone to is not the one saved.
        {"undo", "Generate NewGame Redo Trial Hint Pause Print Export Help Techniques Quit", true, 0},
        {"redo", "Generate NewGame Undo Trial Rewind Hint Pause Print Export Help Techniques Quit", true, 1},
        {"undo pause", kPaused, true, 0},
        {"continue", "Generate NewGame Redo Trial Hint Pause Print Export Help Techniques Quit", true, 0},
        {"raise:2,1", "Generate NewGame Undo Trial Rewind Hint Pause Print Export Help Techniques Quit", true,
            1}, // a new move: nothing to redo
        {"crossall", "Generate NewGame Undo Trial Rewind Hint Pause Print Export Help Techniques Quit", true, 7},
        {"undo", "Generate NewGame Undo Redo Trial Rewind Hint Pause Print Export Help Techniques Quit", true,
            1}, // the cross-all as one step
        {"redo", "Generate NewGame Undo Trial Rewind Hint Pause Print Export Help Techniques Quit", true, 7},
    };
    for (const auto& checkpoint : checkpoints) {
        Run(checkpoint.steps);
        EXPECT_EQ(Commands(), checkpoint.commands) << "after " << checkpoint.steps;
        EXPECT_EQ(model_.Modified(), checkpoint.modified) << "after " << checkpoint.steps;
        EXPECT_EQ(model_.Game().HistoryCount, checkpoint.history) << "after " << checkpoint.steps;
    }
    EXPECT_EQ(refused_, "");
}

// A trial's moves come and go with its commands; Undo stops at its start, and Rewind waits
// until no trial is open.
TEST_F(PlaySequences, TrialsFollowTheHistory)
{
    const struct {
        const char* steps;
        const char* commands;
        bool modified;
        int history;
    } checkpoints[] = {
        {"edit open:A/QuarvelOne.txt play start raise:1,2 pause saveall:B/Game_.txt continue trial",
            "Generate NewGame Trial KeepTrial ThrowAwayTrial Hint Pause Print Export Help Techniques Quit", false, 1},
        {"raise:2,1",
            "Generate NewGame Undo Trial KeepTrial ThrowAwayTrial Hint Pause Print Export Help Techniques Quit", true,
            2},
        {"throwaway", "Generate NewGame Undo Redo Trial Rewind Hint Pause Print Export Help Techniques Quit", true, 1},
        {"redo", "Generate NewGame Undo Trial KeepTrial ThrowAwayTrial Hint Pause Print Export Help Techniques Quit",
            true, 2}, // the trial open again
        {"keep", "Generate NewGame Undo Trial Rewind Hint Pause Print Export Help Techniques Quit", true, 2},
        {"undo undo", "Generate NewGame Redo Trial Hint Pause Print Export Help Techniques Quit", true, 0},
    };
    for (const auto& checkpoint : checkpoints) {
        Run(checkpoint.steps);
        EXPECT_EQ(Commands(), checkpoint.commands) << "after " << checkpoint.steps;
        EXPECT_EQ(model_.Modified(), checkpoint.modified) << "after " << checkpoint.steps;
        EXPECT_EQ(model_.Game().HistoryCount, checkpoint.history) << "after " << checkpoint.steps;
    }
    EXPECT_EQ(refused_, "");
}

// The masks by their numbers, whatever their bits are named.
TEST_F(PlaySequences, EachSituationHasItsButtonMask)
{
    const std::pair<const char*, int> situations[] = {
        {"edit", 7}, // editing
        {"open:A/QuarvelOne.txt", 267}, // a puzzle read
        {"play", 392}, // the playing panel
        {"start", 32}, // playing
        {"pause", 459}, // paused
        {"continue solve", 395}, // solved
        {"openall:A/QuarvelOne_.txt", 331}, // a game read
        {"edit", 7}, {"play", 331}, // the game read, set aside and offered again
    };
    for (const auto& [steps, mask] : situations) {
        Run(steps);
        EXPECT_EQ(model_.Buttons(), mask) << "after " << steps;
    }
    EXPECT_EQ(refused_, "");
}

TEST(ReservedNames, TheProgramsOwnFilesKeepTheirNames)
{
    const struct {
        const char* fileName;
        bool puzzle;
        TReservedName reserved;
    } cases[] = {
        {"RecQuarvel.txt", false, TReservedName::Records},
        {"RecQuarvel.txt", true, TReservedName::Records},
        {"CrossCheck.txt", false, TReservedName::ClueReport},
        {"CrossCheck.txt", true, TReservedName::ClueReport},
        {"X_Kotae.txt", true, TReservedName::AnswerFile},
        {"X_Kotae.txt", false, TReservedName::None}, // a game may be saved as its answer
        {"X_Kotae.txt.bak", true, TReservedName::None},
        {"QuarvelOne.txt", true, TReservedName::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReservedName(c.fileName, c.puzzle), c.reserved)
            << c.fileName << (c.puzzle ? " puzzle" : " game");
}

// Everything that can refuse a file is checked before anything changes: a game in the
// middle of play, helped by a hint, stays as it was, with its name, folder and commands, and
// no file is written.
TEST_F(PlaySequences, ARefusedFileLeavesEverythingAsItWas)
{
    fs::create_directory("C");
    WriteBytes("C/QuarvelOne.txt", kOneText);
    WriteBytes("C/RecQuarvel.txt", std::string("\xFF\xFEQ\0", 4)); // UTF-16: no records of ours
    WriteBytes("A/QuarvelBad.txt", "   1   2\r\n3\r\n");
    WriteBytes("A/QuarvelBadMove_.txt", kOneText + "   1 5\r\n   2   2   0\r\n"); // a move on a cell
    const std::string noKey = "Quarvel\xF0\x9F\x98\x80.txt"; // a name with no Shift-JIS form
    WriteBytes("A/" + noKey, kOneText);
    Run("edit open:A/QuarvelOne.txt play start tick:3000 raise:1,2 hint pause");
    const auto game = std::make_unique<TGame>(model_.Game());
    const std::string commands = Commands(), text = model_.MemoMondai().Text();
    const int news = front_.names + front_.opened;
    int progress = 0;
    const auto open = [&](const std::string& path, bool withMoves) {
        return [&, path, withMoves] { model_.OpenPuzzle(path, withMoves, [&](int, int) { ++progress; }); };
    };
    const auto save = [&](const std::string& path, bool withMoves) {
        return [&, path, withMoves] { model_.SavePuzzle(path, withMoves); };
    };
    const std::pair<const char*, std::function<void()>> refusals[] = {
        {"a missing file", open("A/Gone.txt", false)},
        {"a folder", open("B", true)},
        {"a damaged puzzle", open("A/QuarvelBad.txt", false)},
        {"a damaged game", open("A/QuarvelBadMove_.txt", true)},
        {"a folder with foreign records", open("C/QuarvelOne.txt", true)},
        {"a name without a records key", open("A/" + noKey, false)},
        {"a save into a folder with foreign records", save("C/Mine_.txt", true)},
        {"a save under a name without a records key", save("B/" + noKey, false)},
        {"a save into a missing folder", save("Gone/Mine_.txt", true)},
    };
    for (const auto& [what, refused] : refusals) {
        EXPECT_THROW(refused(), QuarvelError) << what;
        EXPECT_EQ(progress, 0) << what;
        EXPECT_TRUE(SameGame(model_.Game(), *game)) << what;
        EXPECT_EQ(model_.MemoMondai().Text(), text) << what;
        EXPECT_EQ(Commands(), commands) << what;
        EXPECT_TRUE(model_.Modified()) << what;
        EXPECT_TRUE(model_.HintUsed()) << what;
        EXPECT_EQ(model_.Records().PuzzleName, "QuarvelOne") << what;
        EXPECT_EQ(model_.Records().Folder, Folder() + "/A") << what;
        EXPECT_EQ(model_.Game().BestSeconds, 30) << what;
        EXPECT_EQ(front_.names + front_.opened, news) << what;
    }
    EXPECT_EQ(NamesIn("B"), std::vector<std::string> {});
    EXPECT_EQ(NamesIn("C"), (std::vector<std::string> {"QuarvelOne.txt", "RecQuarvel.txt"}));
    EXPECT_FALSE(fs::exists("hinted/games.txt"));
    Run("continue solve"); // the game goes on where it was, its help remembered
    EXPECT_EQ(Solves(), "hint");
    EXPECT_EQ(RecordsIn("A"), (std::vector<std::string> {kRec001, kRecOne30}));
}

// The clue chooser offers Save beside the mask until the next mask; a clue chosen marks the
// puzzle unsaved, even right after a save from the open chooser, and can be undone while
// editing.
TEST_F(PlaySequences, TheClueChooserOffersSaveUntilTheNextMask)
{
    const struct {
        const char* steps;
        const char* commands;
        bool modified;
        int clue; // of the second cell
    } checkpoints[] = {
        {"edit open:A/QuarvelOne.txt", kPuzzleRead, false, kNoClue},
        {"offer", kChooserOpen, true, kNoClue},
        {"save:B/QuarvelTwo.txt", kChooserOpen, false, kNoClue},
        {"clue:1,2,2",
            "Open Paste New NewSized Generate Save Code OpenAll PasteAll NewGame Start Undo Print Export "
            "Help Techniques Quit",
            true, 2},
        {"play", kPlayPanel, true, 2},
        {"edit", "Open Paste New NewSized Generate Save Code NewGame Undo Print Export Help Techniques Quit", true, 2},
    };
    for (const auto& checkpoint : checkpoints) {
        Run(checkpoint.steps);
        EXPECT_EQ(Commands(), checkpoint.commands) << "after " << checkpoint.steps;
        EXPECT_EQ(model_.Modified(), checkpoint.modified) << "after " << checkpoint.steps;
        EXPECT_EQ(model_.Game().Board(2, 4).Value, checkpoint.clue) << "after " << checkpoint.steps;
    }
    EXPECT_EQ(ReadBytes("B/QuarvelTwo.txt"), kOneText);
    EXPECT_EQ(refused_, "");
}

// The saved game is the ordinary text; the list beside it knows it by its bytes.
TEST_F(PlaySequences, AGameSavedAfterAHintIsRememberedApartFromItsText)
{
    Run("edit open:A/QuarvelOne.txt play start tick:2000 raise:1,2 hint pause saveall:B/Helped_.txt");
    const std::string saved = ReadBytes("B/Helped_.txt");
    EXPECT_EQ(saved, kOneText + "   1 2\r\n   1   2   0\r\n");
    EXPECT_TRUE(THintedGames("hinted/games.txt").Contains(saved));
    Run("edit open:B/Helped_.txt"); // its puzzle alone: no game, no help
    EXPECT_FALSE(model_.HintUsed());
    Run("play openall:B/Helped_.txt");
    EXPECT_TRUE(model_.HintUsed());
    Run("start"); // the puzzle begun afresh has had no help
    EXPECT_FALSE(model_.HintUsed());
    EXPECT_EQ(refused_, "");
}

} // namespace
} // namespace quarvel::test
