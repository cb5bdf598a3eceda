#include "files_fixture.h"

#include "cli/cli_command.h"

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

} // namespace
} // namespace quarvel::test
