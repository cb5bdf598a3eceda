#include "files_fixture.h"

#include "files/puzzle_text.h"
#include "files/records.h"
#include "files/sample_puzzle.h"

namespace quarvel::test {
namespace {

const char* const kSavedGame901 = "   2   2\r\n2.\r\n.2\r\n   3 75\r\n"
                                  "   1   2   0\r\n   2   1   0\r\n   3   2   1\r\n";
const char* const kAnswer901 = "   2   2\r\n2.\r\n.2\r\n  12 98\r\n"
                               "   1   2   0\r\n   1   4   0\r\n   2   5   0\r\n   4   5   0\r\n"
                               "   5   4   0\r\n   5   2   0\r\n   4   1   0\r\n   2   1   0\r\n"
                               "   2   3   1\r\n   4   3   1\r\n   3   2   1\r\n   3   4   1\r\n";

class PuzzleFiles : public TempFolderTest { };

TEST_F(PuzzleFiles, WritesThePuzzleTheSavedGameAndTheAnswerFileOfTheExamplesByteForByte)
{
    auto game = ReadGame(kPuzzle901, false);
    SaveToFile(*game, "Quarvel901.txt", false);
    EXPECT_EQ(ReadBytes("Quarvel901.txt"), kPuzzle901);

    game->RaiseEdge(1, 2);
    game->RaiseEdge(2, 1);
    game->LowerEdge(3, 2);
    game->ElapsedSeconds = 75;
    SaveToFile(*game, "Quarvel901_.txt", true);
    EXPECT_EQ(ReadBytes("Quarvel901_.txt"), kSavedGame901);

    game = ReadGame(kPuzzle901);
    for (const Move& m : kOutline901)
        game->RaiseEdge(m.row, m.col);
    ASSERT_TRUE(game->MetCount >= game->ClueCount && game->IsSingleLoop());
    game->CrossAllBlank();
    game->ElapsedSeconds = 98;
    std::filesystem::remove("CrossCheck.txt");
    SaveToFile(*game, "Quarvel901_Kotae.txt", true);
    EXPECT_EQ(ReadBytes("Quarvel901_Kotae.txt"), kAnswer901);
    EXPECT_FALSE(std::filesystem::exists("CrossCheck.txt")) << "a save with moves writes no report";
}

TEST(PuzzleText, ReadingTheAnswerFileRebuildsTheSolvedGame)
{
    auto game = ReadGame(kAnswer901);
    EXPECT_EQ(game->HistoryCount, 12);
    EXPECT_EQ(game->LineCount, 8);
    EXPECT_EQ(game->MetCount, 2);
    EXPECT_EQ(game->BaseSeconds, 98);
    EXPECT_EQ(PuzzleFileText(*game, true), kAnswer901);
    EXPECT_TRUE(game->IsSingleLoop());
}

TEST(PuzzleText, TheSampleReadWithMovesIsAGameOfNoMovesAndNoSeconds)
{
    auto game = std::make_unique<TGame>();
    RecordingHost host;
    game->SetListener(&host);
    game->BaseSeconds = game->ElapsedSeconds = game->BestSeconds = 125;
    TLineList memo;
    TRecords records;
    records.RecordLine = 7;
    const TReadResult read = LoadSample(*game, memo, records, host.Progress());

    EXPECT_EQ(memo.Count(), 17);
    EXPECT_EQ(memo.Line(16), "");
    EXPECT_EQ(game->RowCount, 15);
    EXPECT_EQ(game->ColCount, 25);
    EXPECT_EQ(game->ClueCount, 117);
    EXPECT_EQ(game->CountClues(), 117);
    int zeros = 0;
    for (int i = 1; i <= 15; ++i)
        for (int j = 1; j <= 25; ++j)
            zeros += game->Board(2 * i, 2 * j).Value == 0;
    EXPECT_EQ(zeros, 12);
    EXPECT_EQ(game->HistoryCount, 0);
    EXPECT_EQ(game->BaseSeconds, 0);
    EXPECT_EQ(game->ElapsedSeconds, 0);
    EXPECT_EQ(game->BestSeconds, 0);
    EXPECT_EQ(game->LineColor, clBlue);
    EXPECT_EQ(host.calls, (std::vector<std::string> {"ShowTime 0", "Progress 0/0"}));
    EXPECT_TRUE(read.HasMoves) << "its empty last line is a moves section of no moves";
    EXPECT_EQ(read.Seconds, 0);
    EXPECT_EQ(records.PuzzleName, "Quarvel000");
    EXPECT_EQ(records.RecordLine, 7) << "the sample gets no record lookup";
    // The grid written back is the sample's first 16 lines.
    EXPECT_EQ(PuzzleFileText(*game, false), SampleText().substr(0, SampleText().size() - 2));
}

struct ReadPathCase {
    const char* name;
    const char* text;
    bool withMoves;
    std::vector<std::string> calls;
    bool hasMoves;
    int32_t base, elapsed, best;
};
void PrintTo(const ReadPathCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadPath : public ::testing::TestWithParam<ReadPathCase> { };

// The previous game's clock is 125 seconds: a read starts the new game at 0, and a moves
// section then brings the game's own time.
TEST_P(ReadPath, ReportsWhatItReadAndItsProgressInOrder)
{
    const ReadPathCase& c = GetParam();
    auto game = std::make_unique<TGame>();
    RecordingHost host;
    game->SetListener(&host);
    game->BaseSeconds = game->ElapsedSeconds = game->BestSeconds = 125;
    const TReadResult read = LoadFromMemo(*game, Memo(c.text), c.withMoves, host.Progress());
    EXPECT_EQ(host.calls, c.calls);
    EXPECT_EQ(read.HasMoves, c.hasMoves);
    EXPECT_EQ(read.Seconds, c.hasMoves ? c.base : 0);
    EXPECT_EQ(game->BaseSeconds, c.base);
    EXPECT_EQ(game->ElapsedSeconds, c.elapsed);
    EXPECT_EQ(game->BestSeconds, c.best);
}

const std::vector<std::string> kLaidOut = {"ShowTime 0", "Progress 0/0"};

INSTANTIATE_TEST_SUITE_P(Texts, ReadPath,
    ::testing::Values(ReadPathCase {"PuzzleWithoutMoves", kPuzzle901, false, kLaidOut, false, 0, 0, 125},
        ReadPathCase {"SavedGameWithoutMoves", kSavedGame901, false, kLaidOut, false, 0, 0, 125},
        ReadPathCase {"PuzzleWithMoves", kPuzzle901, true, kLaidOut, false, 0, 0, 125},
        ReadPathCase {"SavedGameWithMoves", kSavedGame901, true,
            {"ShowTime 0", "Progress 0/3", "Progress 1/3", "Progress 2/3", "Progress 3/3"}, true, 75, 75, 75},
        // An empty line after the grid is a moves header of 0 moves and 0 seconds.
        ReadPathCase {
            "PuzzleWithAnExtraEmptyLine", "   2   2\r\n2.\r\n.2\r\n\r\n", true, kLaidOut, true, 0, 0, 0},
        ReadPathCase {
            "EmptyHistory", "   2   2\r\n2.\r\n.2\r\n   0 75\r\n", true, kLaidOut, true, 75, 75, 75}),
    [](const auto& info) { return std::string(info.param.name); });

// A game read with moves, and what the read told on the way.
struct Replay {
    explicit Replay(const char* text)
    {
        game->SetListener(&host);
        read = LoadFromMemo(*game, Memo(text), true, host.Progress());
    }
    RecordingHost host; // outlives the game that calls it
    std::unique_ptr<TGame> game = std::make_unique<TGame>();
    TReadResult read;
};

TEST(PuzzleText, ReplaysThroughTheMoveRulesAndSkipsKindsOtherThanRaiseAndLower)
{
    // Top-left cell has clue 0: every line beside it is refused with a beep.
    const char* text = "   1   2\r\n0.\r\n   6 9\r\n"
                       "   1   4   2\r\n" // kind 2: skipped
                       "   1   4 256\r\n" // low 8 bits 0: raise
                       "   1   2   0\r\n" // beside the 0: refused
                       "   1   4   0\r\n" // already a line: does not fit, skipped
                       "   1   4 257\r\n" // low 8 bits 1: lower
                       "   2   5   1\r\n"; // cross the right edge
    const Replay replay(text);
    const TGame& game = *replay.game;
    EXPECT_EQ(replay.host.Count("Beep"), 1);
    EXPECT_EQ(replay.host.CountStarting("Progress "), 1 + 6);
    ASSERT_EQ(game.HistoryCount, 3);
    EXPECT_EQ(game.History[1], (TMoveRec {1, 4, mkRaise}));
    EXPECT_EQ(game.History[2], (TMoveRec {1, 4, mkLower}));
    EXPECT_EQ(game.History[3], (TMoveRec {2, 5, mkLower}));
    EXPECT_EQ(game.Board(1, 4).EdgeState(), esBlank);
    EXPECT_EQ(game.Board(2, 5).EdgeState(), esCrossed);
}

// The last number of a line is read again where the line ends early: "   1   2" is kind 2,
// skipped, and "   4   1" is kind 1, a lower.
TEST(PuzzleText, AMoveLineOfTwoNumbersTakesItsSecondAsTheKind)
{
    const char* text = "   2   2\r\n2.\r\n.2\r\n   4 75\r\n"
                       "   1   4   0\r\n"
                       "   1   2\r\n"
                       "   4   1\r\n"
                       "   2   1   0\r\n";
    const Replay replay(text);
    const TGame& game = *replay.game;
    EXPECT_TRUE(replay.read.HasMoves);
    EXPECT_EQ(replay.read.Seconds, 75);
    EXPECT_EQ(replay.host.CountStarting("Progress "), 1 + 4);
    const std::vector<TMoveRec> history(
        game.History.begin() + 1, game.History.begin() + 1 + game.HistoryCount);
    EXPECT_EQ(history, (std::vector<TMoveRec> {{1, 4, mkRaise}, {4, 1, mkLower}, {2, 1, mkRaise}}));
    EXPECT_EQ(game.Board(1, 2).EdgeState(), esBlank);
}

TEST(PuzzleText, AHeaderOfOneNumberGivesASquarePuzzle)
{
    std::string text = BlankPuzzleText(12, 12);
    auto game = ReadGame(text.replace(0, 8, "  12"), false);
    EXPECT_EQ(game->RowCount, 12);
    EXPECT_EQ(game->ColCount, 12);
}

TEST(PuzzleText, TakesAnyOtherCharacterForNoClueAndIgnoresCharactersBeyondTheWidth)
{
    auto game = ReadGame("   2   4\r\n0x4 3!\r\n123.\r\n", false);
    EXPECT_EQ(game->ClueCount, 3);
    EXPECT_EQ(PuzzleFileText(*game, false), "   2   4\r\n0...\r\n123.\r\n");
}

TEST(PuzzleText, APuzzleWrittenAndReadBackHasTheSameCluesAndClueCount)
{
    std::string text = "   7   9\r\n";
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 9; ++j)
            text += ".0123"[(i * 9 + j * 7) % 5];
        text += "\r\n";
    }
    auto game = ReadGame(text, false);
    const std::string written = PuzzleFileText(*game, false);
    EXPECT_EQ(written, text);
    auto back = ReadGame(written, false);
    EXPECT_EQ(back->ClueCount, game->ClueCount);
    EXPECT_TRUE(back->Board == game->Board);
}

TEST(PuzzleText, ASavedGameWrittenAndReadBackHasTheSamePositionHistoryAndTime)
{
    auto game = ReadGame("   3   3\r\n2.0\r\n.3.\r\n1..\r\n", false);
    game->RaiseEdge(1, 2);
    game->RaiseEdge(2, 1);
    game->LowerEdge(4, 3);
    game->RaiseEdge(2, 5); // beside the 0: refused
    game->RaiseEdge(3, 4);
    game->UndoLastMove();
    game->LowerEdge(1, 2);
    game->RaiseEdge(6, 3);
    game->ElapsedSeconds = 321;
    auto back = ReadGame(PuzzleFileText(*game, true));
    game->BaseSeconds = game->BestSeconds = 321;
    game->ClearTrace();
    EXPECT_TRUE(SameGame(*back, *game));
}

TEST(PuzzleText, ACountOfFiveDigitsRunsIntoTheSpaceAndStillReadsBack)
{
    auto game = ReadGame("   1   1\r\n.\r\n", false);
    for (int k = 0; k < 5000; ++k) {
        game->RaiseEdge(1, 2);
        game->LowerEdge(1, 2);
    }
    game->ElapsedSeconds = 4;
    const std::string text = PuzzleFileText(*game, true);
    EXPECT_EQ(text.substr(0, 22), "   1   1\r\n.\r\n10000 4\r\n");
    auto back = ReadGame(text);
    EXPECT_EQ(back->HistoryCount, 10000);
    EXPECT_EQ(back->History[10000], (TMoveRec {1, 2, mkLower}));
}

} // namespace
} // namespace quarvel::test
