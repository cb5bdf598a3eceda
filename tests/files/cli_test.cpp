#include "files_fixture.h"

#include "cli/cli_command.h"

#include <filesystem>
#include <sstream>
#include <sys/wait.h>

namespace quarvel::test {
namespace {

const char* const kAnswer901 = "   2   2\r\n2.\r\n.2\r\n  12 98\r\n"
                               "   1   2   0\r\n   1   4   0\r\n   2   5   0\r\n   4   5   0\r\n"
                               "   5   4   0\r\n   5   2   0\r\n   4   1   0\r\n   2   1   0\r\n"
                               "   2   3   1\r\n   4   3   1\r\n   3   2   1\r\n   3   4   1\r\n";

struct CliRun {
    int status;
    std::string out, err;
};

CliRun RunTool(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = RunCli(args, out, err);
    return {status, out.str(), err.str()};
}

class Cli : public TempFolderTest { };

TEST_F(Cli, CheckOfTheAnswerFileSaysSolved)
{
    WriteBytes("Quarvel901_Kotae.txt", kAnswer901);
    const CliRun run = RunTool({"check", "Quarvel901_Kotae.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "size: 2x2\nclues: 2\nmoves: 12\nseconds: 98\nlines: 8\nmet: 2\nsolved: yes\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(Cli, CheckOfAnUnsolvedGameSaysNoAndExitsWithOne)
{
    struct Case {
        const char* text;
        const char* out;
    };
    // The two clues met but no loop; then a refused move (beside the 0) left out of the count.
    for (const Case c :
        {Case {"   2   2\r\n2.\r\n.2\r\n   3 75\r\n   1   2   0\r\n   2   1   0\r\n   3   2   1\r\n",
             "size: 2x2\nclues: 2\nmoves: 3\nseconds: 75\nlines: 2\nmet: 1\nsolved: no\n"},
            Case {"   1   2\r\n0.\r\n",
                "size: 1x2\nclues: 0\nmoves: 0\nseconds: 0\nlines: 0\nmet: 0\nsolved: no\n"},
            Case {"   1   2\r\n0.\r\n   2 5\r\n   1   4   0\r\n   1   2   0\r\n",
                "size: 1x2\nclues: 0\nmoves: 1\nseconds: 5\nlines: 1\nmet: 0\nsolved: no\n"}}) {
        WriteBytes("game.txt", c.text);
        const CliRun run = RunTool({"check", "game.txt"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, c.out);
    }
}

TEST_F(Cli, AFileThatCannotBeReadExitsWithTwoAndSaysWhy)
{
    WriteBytes("bad.txt", "   2   2\r\n2.\r\n");
    struct Case {
        const char* file;
        const char* message;
    };
    for (const Case c :
        {Case {"missing.txt", "quarvel-cli: Cannot read \"missing.txt\": No such file or directory\n"},
            Case {"bad.txt",
                "quarvel-cli: \"bad.txt\", line 3: row 2 is missing; the text ends after line 2\n"}}) {
        const CliRun run = RunTool({"check", c.file});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
    }
}

TEST(CliUsage, HelpExplainsAndAWrongCommandLineExitsWithTwo)
{
    const CliRun help = RunTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, ::testing::HasSubstr("quarvel-cli check FILE"));
    EXPECT_THAT(help.out, ::testing::HasSubstr("solved: yes|no"));
    for (const std::vector<std::string>& args :
        {std::vector<std::string> {}, {"check"}, {"verify", "x.txt"}, {"check", "a.txt", "b.txt"}}) {
        const CliRun run = RunTool(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(run.err, ::testing::HasSubstr("check FILE"));
    }
}

// The built program, not just its function: exit status and output as a script sees them.
TEST_F(Cli, TheProgramExitsWithZeroOnTheAnswerFile)
{
    WriteBytes("Quarvel901_Kotae.txt", kAnswer901);
    FILE* pipe = popen("'" QUARVEL_CLI_PATH "' check Quarvel901_Kotae.txt", "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_THAT(out, ::testing::HasSubstr("solved: yes\n"));
}

// A code in, the program's file out, and the code back: from the URL or a file holding it,
// both codes written back the same.
TEST_F(Cli, ImportWritesThePuzzleAndExportGivesItsCodesBack)
{
    const CliRun url = RunTool({"import", "https://puzz.link/p?slither/3/2/ba", "-o", "p.txt"});
    EXPECT_EQ(url.status, 0) << url.err;
    EXPECT_EQ(url.out, "size: 3 x 2\nwritten: p.txt\n");
    EXPECT_EQ(ReadBytes("p.txt"), "   2   3\r\n1..\r\n0..\r\n");
    EXPECT_EQ(RunTool({"export", "p.txt", "--to", "url"}).out, "https://puzz.link/p?slither/3/2/ba\n");
    EXPECT_EQ(RunTool({"export", "p.txt", "--to", "id"}).out, "3x2t0:1b0b\n");

    WriteBytes("code.txt", "  3x2t0:1b0b\r\n");
    EXPECT_EQ(RunTool({"import", "code.txt", "-o", "q.txt"}).status, 0);
    EXPECT_EQ(ReadBytes("q.txt"), ReadBytes("p.txt"));

    const CliRun hidden = RunTool({"import", "slither/2/1/.3", "-o", "h.txt"});
    EXPECT_EQ(hidden.out, "size: 2 x 1\nhidden clues: 1\nwritten: h.txt\n");
}

TEST_F(Cli, ACodeThatCannotBeReadExitsWithTwoAndWritesNothing)
{
    for (const std::vector<std::string>& args :
        {std::vector<std::string> {"import", "slither/3/2/b", "-o", "p.txt"},
            {"import", "3x2t1:1b0b", "-o", "p.txt"}, {"import", "slither/3/2/4h0h", "-o", "p.txt"},
            {"import", "slither/3/2/ba"}, {"export", "missing.txt", "--to", "url"},
            {"export", "p.txt", "--to", "png"}}) {
        const CliRun run = RunTool(args);
        EXPECT_EQ(run.status, 2) << args[1];
        EXPECT_NE(run.err, "") << args[1];
    }
    EXPECT_FALSE(std::filesystem::exists("p.txt"));
}

} // namespace
} // namespace quarvel::test
