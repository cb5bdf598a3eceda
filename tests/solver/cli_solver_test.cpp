// quarvel-cli count, solve, generate and grade: what a script sees of the solver.
#include "cli/cli_command.h"

#include "board/game.h"
#include "files/line_list.h"
#include "files/puzzle_text.h"
#include "solver/solver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <sys/wait.h>

namespace quarvel::test {
namespace {

namespace fs = std::filesystem;

// Each test in a fresh folder of its own.
class CliSolver : public ::testing::Test {
protected:
    // The old working folder is kept before anything changes, since TearDown has to go back to it.
    // From here on, bare file names in the tests land in the fresh folder.
    void SetUp() override
    {
        previous_ = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "quarvel-solver-XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs the writable buffer of pattern, which
        // holds the real name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        fs::current_path(folder_);
    }
    // The working folder is left before it is removed. Passing an error code keeps a failed
    // removal from throwing out of the teardown.
    void TearDown() override
    {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    struct Run {
        int status;
        std::string out, err;
    };
    // Runs the command inside the test process with string streams for its output. The arguments
    // start at the command word, without a program name.
    static Run Tool(const std::vector<std::string>& args)
    {
        std::ostringstream out, err;
        const int status = RunCli(args, out, err);
        return {status, out.str(), err.str()};
    }
    // Binary mode keeps the CR LF line ends as given. The stream is a temporary, so the file is
    // closed and complete before the next statement reads it.
    static void Write(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Also binary, so that files can be compared byte for byte. A file that cannot be opened reads
    // as an empty string.
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path previous_;
    std::string folder_;
};

// A 7 x 7 puzzle by the generator (one answer), the same with a clue less (two), and with
// a 0 beside a 3 in the corner (none).
const char* const kUnique
    = "   7   7\r\n..3.23.\r\n222.3..\r\n2....12\r\n3....03\r\n.2...23\r\n..2..22\r\n3.22...\r\n";
// Three loops meet these clues: the border of the whole board, and the border of the three cells
// left when either clued corner is cut off.
const char* const kSeveral = "   2   2\r\n2.\r\n.2\r\n";
// The 0 rules out the edge it shares with the 3. The top edge of the 3 would then stop at a dead
// end, as the edge going on from it belongs to the 0 too, which leaves the 3 at most two lines.
const char* const kNone = "   2   2\r\n30\r\n..\r\n";

TEST_F(CliSolver, CountSaysHowManyAnswersAndExitsWithZeroOnlyForOne)
{
    struct Case {
        const char* text;
        const char* out;
        int status;
    };
    // The status follows the number of answers, so both none and several give 1. That is still an
    // ordinary result, so nothing goes to the error stream.
    for (const Case c : {Case {kUnique, "solutions: 1\n", 0}, Case {kSeveral, "solutions: 2+\n", 1},
             Case {kNone, "solutions: 0\n", 1}}) {
        Write("puzzle.txt", c.text);
        const Run run = Tool({"count", "puzzle.txt"});
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(CliSolver, CountReadsTheCluesOfASavedGameAndIgnoresItsMoves)
{
    // The lines after the grid belong to the saved game; the result must be the one kSeveral gives
    // by itself.
    Write("game.txt", std::string(kSeveral) + "   2 75\r\n   1   2   0\r\n   3   2   1\r\n");
    EXPECT_EQ(Tool({"count", "game.txt"}).out, "solutions: 2+\n");
}

TEST_F(CliSolver, SolveWritesAGameThatCheckJudgesSolved)
{
    // The answer goes through the check command, which reads the written file back, so solving and
    // saving are tested together.
    Write("puzzle.txt", kUnique);
    const Run solve = Tool({"solve", "puzzle.txt", "-o", "answer.txt"});
    EXPECT_EQ(solve.status, 0);
    EXPECT_EQ(solve.out, "solutions: 1\nwritten: answer.txt\n");
    const std::string answer = Read("answer.txt");
    EXPECT_THAT(answer, ::testing::StartsWith(kUnique)); // the puzzle, then the moves
    const Run check = Tool({"check", "answer.txt"});
    EXPECT_EQ(check.status, 0);
    EXPECT_THAT(check.out, ::testing::HasSubstr("seconds: 0\n"));
    EXPECT_THAT(check.out, ::testing::HasSubstr("solved: yes\n"));
    // "-o OUT" may come first as well.
    EXPECT_EQ(Tool({"solve", "-o", "again.txt", "puzzle.txt"}).status, 0);
    // The same bytes must come out wherever the option stands among the arguments.
    EXPECT_EQ(Read("again.txt"), answer);
}

TEST_F(CliSolver, SolveWithSeveralAnswersWritesOneAndSaysSo)
{
    Write("puzzle.txt", kSeveral);
    const Run run = Tool({"solve", "puzzle.txt", "-o", "answer.txt"});
    // A file is written here, yet the status is 1: it tells whether the answer is the only one,
    // not whether something was saved.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "solutions: 2+\nwritten: answer.txt (one of several answers)\n");
    EXPECT_THAT(Tool({"check", "answer.txt"}).out, ::testing::HasSubstr("solved: yes\n"));
}

TEST_F(CliSolver, SolveWithoutAnswerWritesNothing)
{
    Write("puzzle.txt", kNone);
    const Run run = Tool({"solve", "puzzle.txt", "-o", "answer.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "solutions: 0\nnothing written: no loop meets the clues\n");
    // The output file must not be created at all, not even empty, so a script can go by its
    // presence.
    EXPECT_FALSE(fs::exists("answer.txt"));
}

TEST_F(CliSolver, ReadAndWriteFaultsExitWithTwoAndNameTheFile)
{
    Write("short.txt", "   2   2\r\n2.\r\n");
    Write("puzzle.txt", kUnique);
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // These cover an input that cannot be opened, one that is cut short, an output that cannot be
    // created, and missing arguments. Status 2 keeps them apart from the 1 of a puzzle without a
    // single answer.
    for (const Case& c : {Case {{"count", "missing.txt"}, "Cannot read \"missing.txt\""},
             Case {{"solve", "short.txt", "-o", "a.txt"}, "\"short.txt\", line 3: row 2 is missing"},
             Case {{"solve", "puzzle.txt", "-o", "no-such-folder/a.txt"}, "\"no-such-folder/a.txt\""},
             Case {{"solve", "puzzle.txt"}, "solve FILE -o OUT"}, Case {{"count"}, "count FILE"}}) {
        const Run run = Tool(c.args);
        EXPECT_EQ(run.status, 2) << c.args[0];
        EXPECT_THAT(run.err, ::testing::HasSubstr(c.message));
    }
}

// The other tests call RunCli directly, which says nothing about what the process itself returns.
// This one starts the built program through the shell.
TEST_F(CliSolver, TheProgramExitsWithTheCountsStatus)
{
    Write("unique.txt", kUnique);
    Write("several.txt", kSeveral);
    for (const auto& [file, expected] : {std::pair {"unique.txt", 0}, std::pair {"several.txt", 1}}) {
        // The quotes let the program's path contain spaces. The file name can stay bare because
        // the child process inherits the working folder.
        const std::string command = std::string("'") + QUARVEL_CLI_PATH + "' count " + file + " > /dev/null";
        const int status = std::system(command.c_str());
        // The exit status can be read only from a process that ended normally, not from one
        // stopped by a signal.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), expected) << file;
    }
}

TEST_F(CliSolver, GenerateWritesAPuzzleOfTheLevelAskedAndTheSameSeedWritesItAgain)
{
    for (const char* level : {"easy", "normal", "hard", "expert"}) {
        // Each level is asked for by name and then confirmed by grade, which works from the saved
        // file alone, as does count.
        const Run made = Tool({"generate", "--rows", "8", "--cols", "9", "--level", level, "--seed", "42", "-o", "a.txt"});
        ASSERT_EQ(made.status, 0) << made.err;
        EXPECT_THAT(made.out, ::testing::MatchesRegex(std::string("level: ") + level + "\nclues: [0-9]+\nseed: 42\n"));
        EXPECT_EQ(Tool({"grade", "a.txt"}).out, std::string("level: ") + level + "\n");
        EXPECT_EQ(Tool({"count", "a.txt"}).out, "solutions: 1\n");
        const std::string first = Read("a.txt");
        EXPECT_EQ(first.substr(0, 10), "   8   9\r\n");
        // The command word has to come first, so the same words with generate at the end are
        // refused. The options after it may stand in any order, as the next line shows with b.txt.
        ASSERT_EQ(Tool({"-o", "b.txt", "--seed", "42", "--level", level, "--cols", "9", "--rows", "8", "generate"}).status, 2);
        ASSERT_EQ(Tool({"generate", "-o", "b.txt", "--seed", "42", "--level", level, "--cols", "9", "--rows", "8"}).status, 0);
        EXPECT_EQ(Read("b.txt"), first) << level;
    }
    // Without a seed one is chosen and printed: it makes the same puzzle again.
    const Run any = Tool({"generate", "--rows", "6", "--cols", "6", "-o", "c.txt"});
    ASSERT_EQ(any.status, 0);
    // Cuts out the digits between "seed: " and the final line end. The 7 is the six characters of
    // the label plus the newline: for "seed: 42" and a newline, 9 - 7 leaves 2 characters.
    const std::string seed = any.out.substr(any.out.find("seed: ") + 6, any.out.size() - any.out.find("seed: ") - 7);
    ASSERT_EQ(Tool({"generate", "--rows", "6", "--cols", "6", "--seed", seed, "-o", "d.txt"}).status, 0);
    EXPECT_EQ(Read("c.txt"), Read("d.txt"));
}

// The cells with a number keep the half turn: cell (i, j) has one exactly when (R+1-i, C+1-j) has.
TEST_F(CliSolver, GenerateKeepsTheSymmetryAsked)
{
    const Run made = Tool(
        {"generate", "--rows", "9", "--cols", "12", "--symmetry", "half", "--seed", "5", "-o", "h.txt"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(Tool({"count", "h.txt"}).out, "solutions: 1\n");
    std::vector<std::string> rows;
    std::istringstream text(Read("h.txt"));
    for (std::string line; std::getline(text, line);)
        rows.push_back(line.substr(0, line.size() - 1)); // without the CR
    // One line for the size and nine for the rows, so rows[i] is row i counted from 1 while the
    // columns in the string count from 0.
    ASSERT_EQ(rows.size(), 10u);
    for (int i = 1; i <= 9; ++i)
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(rows[i][j] == '.', rows[10 - i][11 - j] == '.') << i << ", " << j + 1;
}

// assist: additions for several answers, the conflict for none, removals for one; --apply
// writes the puzzle they make.
TEST_F(CliSolver, AssistProposesWhatTheAuthorMayDo)
{
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    Write("several.txt", kSeveral);
    Write("none.txt", kNone);
    const Run several = Tool({"assist", "several.txt", "--apply", "-o", "fixed.txt"});
    ASSERT_EQ(several.status, 0) << several.err;
    EXPECT_THAT(
        several.out, ::testing::MatchesRegex("answers: 2\\+\n(add: [12] [12] [0-3]\n)+written: fixed.txt\n"));
    EXPECT_EQ(Tool({"count", "fixed.txt"}).out, "solutions: 1\n");
    EXPECT_EQ(Tool({"assist", "none.txt"}).out, "answers: 0\nconflict: 1 1\nconflict: 1 2\n");

    // Every clue of a 6 x 6 answer, for the normal level: what goes leaves one answer.
    const Run made = Tool({"generate", "--rows", "6", "--cols", "6", "--seed", "3", "-o", "p.txt"});
    ASSERT_EQ(made.status, 0);
    const Run removals = Tool(
        {"assist", "p.txt", "--keep-level", "expert", "--symmetry", "quarter", "--apply", "-o", "q.txt"});
    ASSERT_EQ(removals.status, 0) << removals.err;
    EXPECT_THAT(removals.out, ::testing::StartsWith("answers: 1\n"));
    EXPECT_EQ(Tool({"count", "q.txt"}).out, "solutions: 1\n");
    for (const Case& c : {Case {{"assist"}, "expected \"assist FILE"},
             Case {{"assist", "p.txt", "--symmetry", "spiral"}, "--symmetry must be"},
             Case {{"assist", "p.txt", "--keep-level", "tricky"}, "--keep-level must be"},
             Case {{"assist", "p.txt", "--apply"}, "expected \"assist FILE"},
             Case {{"assist", "missing.txt"}, "Cannot read \"missing.txt\""}}) {
        const Run run = Tool(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_THAT(run.err, ::testing::HasSubstr(c.message));
    }
}

TEST_F(CliSolver, GradeSaysTheLevelOrHowManyAnswers)
{
    Write("unique.txt", kUnique);
    Write("several.txt", kSeveral);
    Write("none.txt", kNone);
    // A 4 x 4 puzzle that takes a trial (from the graded puzzles of the deduction tests).
    Write("expert.txt", "   4   5\r\n3.1..\r\n2..32\r\n..22.\r\n.1.3.\r\n");
    struct Case {
        const char* file;
        const char* out;
        int status;
    };
    for (const Case c : {Case {"unique.txt", "level: normal\n", 0}, Case {"expert.txt", "level: expert\n", 0},
             Case {"several.txt", "solutions: 2+\n", 1},
             Case {"none.txt", "solutions: 0\n", 1}}) {
        const Run run = Tool({"grade", c.file});
        EXPECT_EQ(run.out, c.out) << c.file;
        EXPECT_EQ(run.status, c.status) << c.file;
        if (c.status != 0) {
            EXPECT_EQ(Tool({"grade", "--profile", c.file}).out, c.out) << c.file;
        }
    }
}

// The profile: the level, the score in its hundred, and the moves by technique, which
// together decide each of the 49 edges of the 4 x 5 board once.
TEST_F(CliSolver, GradeWithTheProfileCountsTheMovesByTechnique)
{
    Write("expert.txt", "   4   5\r\n3.1..\r\n2..32\r\n..22.\r\n.1.3.\r\n");
    const Run run = Tool({"grade", "expert.txt", "--profile"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out,
        ::testing::MatchesRegex("level: expert\nscore: 3[0-9][0-9]\n(technique: [a-z0-9-]+ [1-9][0-9]*\n)+"));
    std::istringstream lines(run.out);
    int moves = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("technique: ", 0) == 0) moves += std::stoi(line.substr(line.rfind(' ')));
    EXPECT_EQ(moves, 49);
    EXPECT_EQ(Tool({"grade", "--profile", "expert.txt"}).out, run.out);
}

TEST_F(CliSolver, GenerateAndGradeRefuseWrongWordsWithTwo)
{
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::vector<std::string> good = {"generate", "--rows", "5", "--cols", "5", "-o", "a.txt"};
    for (const Case& c :
        {Case {{"generate", "--rows", "5", "-o", "a.txt"}, "generate --rows R --cols C"},
            Case {{"generate", "--rows", "0", "--cols", "5", "-o", "a.txt"},
                "--rows must be 1..125, not \"0\""},
            Case {{"generate", "--rows", "5", "--cols", "126", "-o", "a.txt"}, "--cols must be 1..125"},
            Case {{"generate", "--rows", "5", "--cols", "x5", "-o", "a.txt"}, "not \"x5\""},
            Case {{"generate", "--rows", "5", "--cols", "5", "--level", "tricky", "-o", "a.txt"},
                "--level must be easy, normal, hard or expert"},
            Case {
                {"generate", "--rows", "5", "--cols", "5", "--seed", "-1", "-o", "a.txt"}, "--seed must be"},
            Case {{"generate", "--rows", "5", "--cols", "5", "--size", "3", "-o", "a.txt"}, "unknown option"},
            Case {{"generate", "--rows", "5", "--cols", "5", "-o"}, "-o wants a value"},
            Case {{"generate", "--rows", "5", "--cols", "5", "-o", "no-such-folder/a.txt"},
                "\"no-such-folder/a.txt\""},
            Case {{"generate", "--rows", "1", "--cols", "1", "-o", "a.txt"}, "no puzzle of 1 x 1"},
            Case {{"generate", "--rows", "5", "--cols", "5", "--symmetry", "spiral", "-o", "a.txt"},
                "--symmetry must be none, half, quarter, mirror-x, mirror-y, mirrors or diagonal"},
            Case {{"generate", "--rows", "5", "--cols", "6", "--symmetry", "quarter", "-o", "a.txt"},
                "--symmetry quarter needs as many rows as columns, not 5 x 6"},
            Case {{"grade"}, "grade FILE"}, Case {{"grade", "missing.txt"}, "Cannot read \"missing.txt\""},
            Case {{"grade", "--profile"}, "grade FILE [--profile]"},
            Case {{"grade", "a.txt", "--profile", "--profile"}, "grade FILE [--profile]"},
            Case {{"grade", "a.txt", "--level"}, "grade FILE [--profile]"}}) {
        const Run run = Tool(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_THAT(run.err, ::testing::HasSubstr(c.message));
        EXPECT_EQ(run.out, "") << c.message;
    }
    EXPECT_FALSE(fs::exists("a.txt"));
    EXPECT_EQ(Tool(good).status, 0);
}

// A hint at a time through the command line, each move written back, solves the puzzle.
TEST_F(CliSolver, HintsAppliedOneByOneSolveAGeneratedPuzzle)
{
    ASSERT_EQ(Tool({"generate", "--rows", "6", "--cols", "7", "--level", "hard", "--seed", "9", "-o", "p.txt"}).status, 0);
    // Without --apply the hint is only shown. The first one must come from the easy rules even
    // though the puzzle is of the hard level.
    const Run first = Tool({"hint", "p.txt"});
    EXPECT_EQ(first.status, 0);
    EXPECT_THAT(first.out,
        ::testing::MatchesRegex("hint: (line|cross) [0-9]+ [0-9]+\nrule: easy\nwhy: [a-z0-9-]+\n(at:( [0-9]+)+\n)?"));
    // The first hint goes from the puzzle into a game file, which the loop then reads and
    // overwrites, so the progress lives in g.txt alone.
    ASSERT_EQ(Tool({"hint", "p.txt", "--apply", "-o", "g.txt"}).status, 0);
    EXPECT_THAT(Tool({"check", "g.txt"}).out, ::testing::HasSubstr("moves: 1\n"));
    int steps = 1;
    Run run;
    // Status 0 means a hint was found and applied, and anything else ends the loop. A 6 x 7 board
    // has 49 + 48 = 97 edges, so 200 steps are ample for one hint an edge and stop a run that
    // makes no progress.
    while ((run = Tool({"hint", "g.txt", "--apply", "-o", "g.txt"})).status == 0)
        ASSERT_LT(++steps, 200);
    // The last run finds nothing left to hint, which is reported with status 1, so the text has to
    // show that the puzzle is solved and not stuck.
    EXPECT_EQ(run.out, "solved: yes\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(Tool({"check", "g.txt"}).out, ::testing::HasSubstr("solved: yes"));
}

// A move only a guess finds comes with the guess's chain, ending where it fails.
TEST_F(CliSolver, HintShowsAGuessStepByStep)
{
    ASSERT_EQ(
        Tool({"generate", "--rows", "8", "--cols", "8", "--level", "expert", "--seed", "1", "-o", "g.txt"})
            .status,
        0);
    Run run;
    for (int steps = 0; (run = Tool({"hint", "g.txt"})).out.find("rule: expert") == std::string::npos;
         ++steps) {
        ASSERT_EQ(run.status, 0) << run.out;
        ASSERT_LT(steps, 200);
        ASSERT_EQ(Tool({"hint", "g.txt", "--apply", "-o", "g.txt"}).status, 0);
    }
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.out,
        ::testing::MatchesRegex("hint: (line|cross) [0-9]+ [0-9]+\nrule: expert\nwhy: guess\n"
                                "(step: (line|cross) [0-9]+ [0-9]+ [a-z0-9-]+\n)*"
                                "contradiction: [a-z0-9-]+ [0-9]+ [0-9]+\n"));
}

TEST_F(CliSolver, HintNamesMistakesAndWritesNothing)
{
    ASSERT_EQ(Tool({"generate", "--rows", "5", "--cols", "5", "--seed", "4", "-o", "p.txt"}).status, 0);
    TLineList memo;
    memo.LoadFromFile("p.txt");
    // The wrong move is made on a game in memory, since the command line offers only correct
    // hints.
    auto game = std::make_unique<TGame>();
    LoadFromMemo(*game, memo, false);
    const TLoopEdges answer = CountSolutions(CluesOf(*game)).Solutions.front();
    // A line where the answer has none, on the first edge the rules let it go.
    TEdgePos wrong {};
    // Edges lie where row and column differ in parity, on a lattice of 2 * 5 + 1 = 11 each way:
    // row 1 starts at column 2, row 2 at column 1. A move that is refused leaves HistoryCount at 0
    // and the search goes on; the first one accepted ends both loops with wrong still naming it.
    for (int row = 1; row <= 11 && game->HistoryCount == 0; ++row)
        for (int col = 1 + row % 2; col <= 11 && game->HistoryCount == 0; col += 2) {
            wrong = {static_cast<int16_t>(row), static_cast<int16_t>(col)};
            if (std::find(answer.begin(), answer.end(), wrong) == answer.end()) game->RaiseEdge(row, col);
        }
    // Without a recorded move the saved game would hold no mistake, and the checks below would
    // test something else.
    ASSERT_EQ(game->HistoryCount, 1);
    SaveToFile(*game, "wrong.txt", true);
    // Even with --apply a mistake is reported first and no file is written, so hints are not built
    // on a wrong line.
    const Run run = Tool({"hint", "wrong.txt", "--apply", "-o", "out.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "mistakes: 1\n" + std::to_string(wrong.Row) + " " + std::to_string(wrong.Col) + " line\n");
    EXPECT_FALSE(fs::exists("out.txt"));
    Write("several.txt", kSeveral);
    EXPECT_EQ(Tool({"hint", "several.txt"}).out, "solutions: 2+\n");
    // --apply and -o are accepted only together, and exactly one input file is wanted, which must
    // be readable.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>> {{"hint"},
             {"hint", "p.txt", "--apply"}, {"hint", "p.txt", "-o", "x.txt"}, {"hint", "p.txt", "q.txt"},
             {"hint", "missing.txt"}}) {
        const Run bad = Tool(args);
        EXPECT_EQ(bad.status, 2) << args.size();
        EXPECT_FALSE(bad.err.empty());
    }
}

} // namespace
} // namespace quarvel::test
