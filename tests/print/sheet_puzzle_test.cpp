// The sheets a window builds on: what MakeSheetPuzzle finds or refuses, and the pages of a
// paged device.
#include "print_fixture.h"

#include "core/errors.h"
#include "print/puzzle_sheet.h"

#include <QBuffer>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <stop_token>

namespace quarvel::test {
namespace {

TEST(SheetPuzzle, AnswerAndLevelOfOneAnswer)
{
    const std::optional<TSheetPuzzle> sheet = MakeSheetPuzzle("名前", OneAnswerClues(), true);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Name, "名前");
    EXPECT_EQ(sheet->Level, rfEasy);
    ASSERT_TRUE(sheet->Answer);
    EXPECT_EQ(*sheet->Answer, CountSolutions(OneAnswerClues()).Solutions.front());
    // Without the answer asked for, none is drawn.
    EXPECT_FALSE(MakeSheetPuzzle("名前", OneAnswerClues(), false)->Answer);
}

// A solution needs exactly one answer; the refusal says how many there are. Without the
// solution a puzzle of several answers is still a sheet, with no level.
TEST(SheetPuzzle, RefusesTheSolutionOfNoneOrSeveralAnswers)
{
    struct Case {
        TClueGrid clues;
        long long answers;
        const char* english;
    };
    const Case cases[] = {
        {TwoAnswerClues(), 2, "\"Q\" has two or more answers"},
        {CluesFrom({"0"}), 0, "\"Q\" has no answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        try {
            MakeSheetPuzzle("Q", c.clues, true);
            ADD_FAILURE() << "no refusal";
        } catch (const QuarvelError& error) {
            EXPECT_EQ(error.Info().Kind, TErrorKind::NotOneAnswer);
            EXPECT_EQ(error.Info().Texts, std::vector<std::string> {"Q"});
            EXPECT_EQ(error.Info().Numbers, std::vector<long long> {c.answers});
            EXPECT_EQ(std::string(error.what()).rfind(c.english, 0), 0u) << error.what();
        }
        const std::optional<TSheetPuzzle> sheet = MakeSheetPuzzle("Q", c.clues, false);
        ASSERT_TRUE(sheet);
        EXPECT_FALSE(sheet->Level);
    }
}

TEST(SheetPuzzle, AStoppedRequestGivesNothing)
{
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(MakeSheetPuzzle("Q", OneAnswerClues(), true, stop.get_token()));
    EXPECT_FALSE(MakeSheetPuzzle("Q", OneAnswerClues(), false, stop.get_token()));
}

// A window's printer is any paged device: pages as asked, and a wrong count refused before
// anything is painted.
TEST(SheetPages, PagesOnAPagedDevice)
{
    const std::vector<TSheetPuzzle> three(3, *MakeSheetPuzzle("Q", OneAnswerClues(), true));
    for (const int perPage : {0, kMostPerPage + 1}) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        EXPECT_THROW(PrintPuzzles(pdf, three, perPage, false, {}), RangeError);
    }
    struct Case {
        int perPage;
        bool solutions;
        int pages;
    };
    const std::string folder = ScratchFolder("pages");
    for (const Case c : {Case {1, false, 3}, Case {2, true, 4}, Case {12, true, 2}}) {
        SCOPED_TRACE(c.perPage);
        WriteBytes(folder + "/pages.pdf", PuzzlesPdf(three, c.perPage, c.solutions, {}).toStdString());
        const TRun info = RunShell(std::string(QUARVEL_PDFINFO) + " " + Quoted(folder + "/pages.pdf"));
        EXPECT_NE(info.Output.find("Pages:           " + std::to_string(c.pages) + "\n"), std::string::npos)
            << info.Output;
    }
}

} // namespace
} // namespace quarvel::test
