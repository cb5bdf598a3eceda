// quarvel-cli export to pictures and booklet, run as a user runs them: their files read
// back by poppler's tools, their refusals and a write that fails.
#include "print_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>

namespace quarvel::test {
namespace {

const std::string kPuzzleText = "   3   4\n.210\n12.1\n...0\n";
const std::string kTwoAnswersText = "   2   2\n..\n..\n";

class PrintCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = ScratchFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        WriteBytes(In("Sample.txt"), kPuzzleText);
        WriteBytes(In("Two.txt"), kTwoAnswersText);
    }
    std::string In(const std::string& name) const { return folder_ + "/" + name; }
    // The words after the program's name, with the language of an English user unless told.
    static TRun Cli(const std::string& words, const std::string& environment = "LANG=en_GB.UTF-8")
    {
        return RunShell("env -u LC_ALL -u LC_MESSAGES -u QT_QPA_PLATFORM " + environment + " "
            + QUARVEL_CLI_PATH + " " + words);
    }
    // The text of a PDF, without the spaces, which pdftotext places its own way.
    static std::string Text(const std::string& pdf)
    {
        return Squeezed(RunShell(std::string(QUARVEL_PDFTOTEXT) + " " + Quoted(pdf) + " -").Output);
    }
    static std::string Squeezed(std::string text)
    {
        text = std::regex_replace(text, std::regex("\u3000"), "");
        text.erase(std::remove_if(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
            text.end());
        return text;
    }
    static int Pages(const std::string& pdf)
    {
        const std::string info = RunShell(std::string(QUARVEL_PDFINFO) + " " + Quoted(pdf)).Output;
        std::smatch match;
        return std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(match[1]) : -1;
    }
    std::string folder_;
};

// Each format beside the puzzle by default, with _solution for the answer, or where -o says.
TEST_F(PrintCli, WritesEachFormatWhereTheUserExpects)
{
    struct Case {
        std::string words;
        std::string written;
        std::string signature; // the format's first bytes
    };
    const Case cases[] = {
        {"--to pdf", "Sample.pdf", "%PDF"},
        {"--to png --solution", "Sample_solution.png", "\x89PNG"},
        {"--to svg --palette plain", "Sample.svg", "<?xml"},
        {"--to pdf -o " + In("out/../Other.pdf"), "Other.pdf", "%PDF"},
    };
    std::filesystem::create_directory(In("out"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        const TRun run = Cli("export " + Quoted(In("Sample.txt")) + " " + c.words);
        EXPECT_EQ(run.Status, 0) << run.Output;
        EXPECT_NE(run.Output.find("level: easy\n"), std::string::npos) << run.Output;
        EXPECT_EQ(ReadBytes(In(c.written)).substr(0, c.signature.size()), c.signature);
    }
    // An SVG needs no font: its text is outlines.
    EXPECT_EQ(ReadBytes(In("Sample.svg")).find("<text"), std::string::npos);
}

// The PDF keeps its text as text, in fonts it carries; the title speaks the language asked,
// by the option or by the locale, and a puzzle of several answers has no level.
TEST_F(PrintCli, PdfTitlesEmbeddedFontsAndLanguages)
{
    struct Case {
        std::string file;
        std::string words;
        std::string environment;
        std::string title;
    };
    const Case cases[] = {
        {"Sample.txt", "", "LANG=en_GB.UTF-8", "Sample — 3 × 4 — easy"},
        {"Sample.txt", "--lang ja", "LANG=en_GB.UTF-8", "Sample　3×4　易しい"},
        {"Sample.txt", "", "LANG=ja_JP.UTF-8", "Sample　3×4　易しい"},
        {"Sample.txt", "--lang en", "LANG=ja_JP.UTF-8", "Sample — 3 × 4 — easy"},
        {"Two.txt", "", "LANG=C", "Two — 2 × 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words + " " + c.environment);
        const TRun run
            = Cli("export " + Quoted(In(c.file)) + " --to pdf -o " + Quoted(In("out.pdf")) + " " + c.words,
                c.environment);
        ASSERT_EQ(run.Status, 0) << run.Output;
        const std::string text = Text(In("out.pdf"));
        EXPECT_NE(text.find(Squeezed(c.title)), std::string::npos) << text;
        // A puzzle of several answers has no level.
        if (c.file == "Two.txt") {
            EXPECT_EQ(text.find("2×2—"), std::string::npos) << text;
        }
    }
    ASSERT_EQ(Cli("export " + Quoted(In("Sample.txt")) + " --to pdf").Status, 0);
    const std::string fonts = RunShell(std::string(QUARVEL_PDFFONTS) + " " + Quoted(In("Sample.pdf"))).Output;
    for (const char* font : {"IPAGothic", "IPAPGothic"}) {
        std::smatch match;
        ASSERT_TRUE(std::regex_search(fonts, match, std::regex(std::string("\n") + font + " .*\n"))) << fonts;
        EXPECT_TRUE(std::regex_search(match.str(), std::regex(" yes +(yes|no) +yes "))) << match.str();
    }
}

// N puzzles a page, their solutions after them in the same order under their heading, and
// every page numbered.
TEST_F(PrintCli, BookletPagesTitlesAndSolutions)
{
    for (int k = 1; k <= 5; ++k)
        WriteBytes(In("P" + std::to_string(k) + ".txt"), kPuzzleText);
    const std::string files = Quoted(In("P1.txt")) + " " + Quoted(In("P2.txt")) + " " + Quoted(In("P3.txt"))
        + " " + Quoted(In("P4.txt")) + " " + Quoted(In("P5.txt"));
    struct Case {
        std::string words;
        int pages;
        std::string firstSolutionPage; // its first line of text, or none without solutions
    };
    const Case cases[] = {
        {"", 2, ""}, // four a page unless told
        {"--per-page 1", 5, ""},
        {"--per-page 2 --solutions", 6, "Solutions"},
        {"--per-page 12 --solutions --lang ja", 2, "解答"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        const TRun run = Cli("booklet " + files + " -o " + Quoted(In("Book.pdf")) + " " + c.words);
        ASSERT_EQ(run.Status, 0) << run.Output;
        EXPECT_NE(run.Output.find("pages: " + std::to_string(c.pages) + "\n"), std::string::npos)
            << run.Output;
        ASSERT_EQ(Pages(In("Book.pdf")), c.pages);
        const std::string text = Text(In("Book.pdf"));
        const bool japanese = c.words.find("ja") != std::string::npos;
        // The titles in the files' order, then again for the solutions.
        size_t at = 0;
        for (int round = 0; round < (c.firstSolutionPage.empty() ? 1 : 2); ++round)
            for (int k = 1; k <= 5; ++k) {
                at = text.find(
                    Squeezed("P" + std::to_string(k) + (japanese ? "3×4易しい" : " — 3 × 4 — easy")), at);
                ASSERT_NE(at, std::string::npos) << "P" << k << " round " << round << "\n" << text;
            }
        const std::string last
            = Squeezed(japanese ? std::to_string(c.pages) + " / " + std::to_string(c.pages)
                                : "Page " + std::to_string(c.pages) + " of " + std::to_string(c.pages));
        EXPECT_NE(text.find(last), std::string::npos) << text;
        if (!c.firstSolutionPage.empty()) {
            const size_t solutions = text.find(c.firstSolutionPage);
            ASSERT_NE(solutions, std::string::npos);
            EXPECT_LT(text.rfind("P5", solutions), solutions);
            EXPECT_EQ(text.find("P1", solutions) != std::string::npos, true);
        }
    }
}

// Each refusal says why, and writes nothing.
TEST_F(PrintCli, RefusalsNameTheCauseAndWriteNothing)
{
    struct Case {
        std::string words;
        int status;
        std::string message;
    };
    const std::string sample = Quoted(In("Sample.txt")), two = Quoted(In("Two.txt"));
    const Case cases[] = {
        {"export " + sample + " --to gif", 2, "--to must be png, svg, pdf, url or id, not \"gif\""},
        {"export " + sample, 2, "expected \"export FILE --to png|svg|pdf"},
        {"export " + sample + " --to pdf --palette pink", 2, "--palette must be clear or plain"},
        {"export " + sample + " --to pdf --lang fr", 2, "--lang must be en or ja"},
        {"booklet " + sample + " -o " + Quoted(In("B.pdf")) + " --per-page 0", 2,
            "--per-page must be 1..12, not \"0\""},
        {"booklet " + sample + " -o " + Quoted(In("B.pdf")) + " --per-page 13", 2,
            "--per-page must be 1..12"},
        {"booklet " + sample + " -o " + Quoted(In("B.pdf")) + " --per-page x", 2, "--per-page must be 1..12"},
        {"booklet " + sample, 2, "expected \"booklet FILE... -o BOOK.pdf"},
        {"export " + two + " --to pdf --solution", 1,
            "\"" + In("Two.txt") + "\": \"Two\" has two or more answers"},
        {"booklet " + sample + " " + two + " -o " + Quoted(In("B.pdf")) + " --solutions", 1,
            "\"" + In("Two.txt") + "\": \"Two\" has two or more answers"},
        {"export " + Quoted(In("Missing.txt")) + " --to png", 2,
            "Cannot read \"" + In("Missing.txt") + "\": No such file or directory"},
        {"booklet " + sample + " " + Quoted(In("Missing.txt")) + " -o " + Quoted(In("B.pdf")), 2,
            "Cannot read \"" + In("Missing.txt") + "\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        const TRun run = Cli(c.words);
        EXPECT_EQ(run.Status, c.status) << run.Output;
        EXPECT_NE(run.Output.find(c.message), std::string::npos) << run.Output;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        EXPECT_EQ(entry.path().extension(), ".txt") << entry.path();
}

// root is not stopped by permissions, but a file size limit stops every writer.
TEST_F(PrintCli, AFailedWriteLeavesTheOldFile)
{
    for (const std::string& command :
        {"export " + Quoted(In("Sample.txt")) + " --to pdf -o " + Quoted(In("Old.pdf")),
            "booklet " + Quoted(In("Sample.txt")) + " -o " + Quoted(In("Old.pdf"))}) {
        SCOPED_TRACE(command);
        WriteBytes(In("Old.pdf"), "the old file");
        const TRun run
            = RunShell("sh -c \"trap '' XFSZ; ulimit -f 1; exec env -u QT_QPA_PLATFORM " QUARVEL_CLI_PATH " "
                + command + "\"");
        EXPECT_EQ(run.Status, 2) << run.Output;
        EXPECT_NE(run.Output.find("Cannot write \"" + In("Old.pdf") + "\""), std::string::npos) << run.Output;
        EXPECT_EQ(ReadBytes(In("Old.pdf")), "the old file");
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string> {"Old.pdf", "Sample.txt", "Two.txt"}));
    }
}

} // namespace
} // namespace quarvel::test
