/*
 * Checks the text that ClueReportText builds and the file that SaveToFile writes from it. Expected
 * text is put together from raw Shift-JIS pieces, so the sizes here count bytes, not characters.
 * The first three tests look at the text alone, from games read out of puzzle text in memory. The
 * last two save into a temporary folder and look at which files are there afterwards and what they
 * hold.
 */
#include "files_fixture.h"

#include "core/errors.h"
#include "files/clue_report.h"
#include "files/puzzle_text.h"

namespace quarvel::test {
namespace {

// Shift-JIS bytes, written out so that the test does not lean on the converter under test.
const std::string kRowHeading = "\x8a\x65\x8d\x73\x82\xcc\x8f\xf0\x8c\x8f\x82\xcc\x90\x94"; // 各行の条件の数
const std::string kColHeading = "\x8a\x65\x97\xf1\x82\xcc\x8f\xf0\x8c\x8f\x82\xcc\x90\x94"; // 各列の条件の数
const std::string kRowLabel = "\x8d\x73\x96\xda\x81\x46"; // 行目：
const std::string kColLabel = "\x97\xf1\x96\xda\x81\x46"; // 列目：
const std::string kPieces = "\x8c\xc2"; // 個

// The count comes in as text already padded to two places, so a group takes 8 bytes: two spaces,
// the clue digit, the dash, two for the count and two for the counter word. A count of three
// digits makes it 9.
std::string Group(int clue, const char* count)
{
    return "  " + std::to_string(clue) + "-" + count + kPieces;
}

// Cuts at each CR LF and leaves out whatever follows the last one, so text that ends in CR LF
// gives no empty last line.
std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(ClueReport, WritesTheCountsOfEveryRowAndColumnAsLaidOut)
{
    // One row holding two 0s, three 1s, no 2 and one 3.
    auto game = ReadGame("   1   6\r\n001113\r\n", false);
    const std::string rowLine
        = "   1" + kRowLabel + Group(0, " 2") + Group(1, " 3") + Group(2, " 0") + Group(3, " 1");
    // 4 bytes of number, 6 of label and four groups of 8: 4 + 6 + 32 = 42. The next test relies on
    // this length to tell count lines from headings.
    EXPECT_EQ(rowLine.size(), 42u);
    std::string expected = kRowHeading + "\r\n" + rowLine + "\r\n" + kColHeading + "\r\n";
    // One entry per column, each with its counts of 0, 1, 2 and 3. The row 001113 puts a single
    // clue in each column, so columns 1 and 2 count one 0, columns 3 to 5 one 1, and column 6 one
    // 3.
    const char* counts[6][4] = {{" 1", " 0", " 0", " 0"}, {" 1", " 0", " 0", " 0"}, {" 0", " 1", " 0", " 0"},
        {" 0", " 1", " 0", " 0"}, {" 0", " 1", " 0", " 0"}, {" 0", " 0", " 0", " 1"}};
    for (int j = 0; j < 6; ++j)
        expected += "   " + std::to_string(j + 1) + kColLabel + Group(0, counts[j][0])
            + Group(1, counts[j][1]) + Group(2, counts[j][2]) + Group(3, counts[j][3]) + "\r\n";
    EXPECT_EQ(ClueReportText(*game), expected);
}

TEST(ClueReport, HasAHeadingAndALineForEachRowAndEachColumn)
{
    struct Case {
        int rows, cols;
        size_t lines;
    };
    // Two headings and a line for each row and column: 3 x 5 gives 2 + 3 + 5 = 10.
    for (const Case c : {Case {1, 1, 4}, Case {10, 10, 22}, Case {3, 5, 10}}) {
        const std::vector<std::string> lines
            = SplitCrLf(ClueReportText(*ReadGame(BlankPuzzleText(c.rows, c.cols), false)));
        ASSERT_EQ(lines.size(), c.lines) << c.rows << " x " << c.cols;
        for (const std::string& line : lines) {
            // The headings are 14 bytes long and are passed over here; substr(10) drops the number
            // and the label.
            if (line.size() == 42) { // a puzzle without clues counts nothing
                EXPECT_EQ(line.substr(10), Group(0, " 0") + Group(1, " 0") + Group(2, " 0") + Group(3, " 0"));
            }
        }
        EXPECT_EQ(lines[static_cast<size_t>(c.rows) + 1], kColHeading);
    }
}

TEST(ClueReport, ACountOfThreeDigitsIsWrittenWhole)
{
    // All 125 clues lie in one row, so its count of 2s outgrows the two places and must push the
    // line wider, not be cut.
    auto game = ReadGame("   1 125\r\n" + std::string(125, '2') + "\r\n", false);
    const std::vector<std::string> lines = SplitCrLf(ClueReportText(*game));
    EXPECT_EQ(
        lines[1], "   1" + kRowLabel + Group(0, " 0") + Group(1, " 0") + Group(2, "125") + Group(3, " 0"));
    EXPECT_EQ(lines[3].substr(0, 4), "   1");
    EXPECT_EQ(lines.back().substr(0, 4), " 125");
}

class ClueReportFile : public TempFolderTest { };

// The report lies beside the puzzle, whatever the current folder is.
TEST_F(ClueReportFile, SavingAPuzzleWritesTheReportOfTheBoardBesideIt)
{
    std::filesystem::create_directory("puzzles");
    auto game = ReadGame("   1   2\r\n3.\r\n", false);
    // Cells lie at even board coordinates, so row 1, column 2 of the puzzle is Board(2, 4).
    game->Board(2, 4).Value = 0; // a clue entered after the read
    SaveToFile(*game, "puzzles/Quarvel5.txt", false);
    EXPECT_EQ(ReadBytes("puzzles/Quarvel5.txt"), "   1   2\r\n30\r\n");
    EXPECT_EQ(ReadBytes("puzzles/CrossCheck.txt"), ClueReportText(*game));
    EXPECT_THAT(ReadBytes("puzzles/CrossCheck.txt"), ::testing::HasSubstr("   1" + kRowLabel + Group(0, " 1")));
    EXPECT_EQ(NamesIn("puzzles"), (std::vector<std::string> {"CrossCheck.txt", "Quarvel5.txt"}));
    EXPECT_FALSE(std::filesystem::exists("CrossCheck.txt"));
}

TEST_F(ClueReportFile, AReportThatCannotBeWrittenIsReportedAndThePuzzleIsStillSaved)
{
    // A folder under the report's name makes the write fail even for root, whom file permissions
    // would not stop.
    std::filesystem::create_directory("CrossCheck.txt");
    auto game = ReadGame("   1   2\r\n3.\r\n", false);
    const std::string message = MessageOf<FileError>([&] { SaveToFile(*game, "Quarvel5.txt", false); });
    EXPECT_THAT(message, ::testing::HasSubstr("\"CrossCheck.txt\": Is a directory"));
    EXPECT_THAT(message, ::testing::HasSubstr("the puzzle itself was saved to \"Quarvel5.txt\""));
    EXPECT_EQ(ReadBytes("Quarvel5.txt"), "   1   2\r\n3.\r\n");
    // The whole list is compared so that a leftover temporary file would fail the test as well.
    EXPECT_EQ(NamesIn("."), (std::vector<std::string> {"CrossCheck.txt", "Quarvel5.txt"}));
}

} // namespace
} // namespace quarvel::test
