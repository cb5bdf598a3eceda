// The generator's notation, which the tests and the benchmark read their puzzles in.
#include "files_fixture.h"

#include "core/errors.h"
#include "files/loopy_description.h"

#include <gtest/gtest.h>

namespace quarvel::test {
namespace {

TEST(LoopyDescription, RunsOfCellsWithoutClueGoOnAcrossRows)
{
    // 3 columns, 2 rows: "1", then a run of 4 (rest of row 1 and two of row 2), then "0".
    const TClueGrid clues = ReadLoopyDescription("3x2t0:1d0");
    EXPECT_EQ(clues.Rows(), 2);
    EXPECT_EQ(clues.Cols(), 3);
    EXPECT_EQ(clues.Clue(1, 1), 1);
    EXPECT_EQ(clues.Clue(1, 2), kNoClue);
    EXPECT_EQ(clues.Clue(2, 2), kNoClue);
    EXPECT_EQ(clues.Clue(2, 3), 0);
    EXPECT_EQ(LoopyDescription(clues), "3x2t0:1d0");
}

TEST(LoopyDescription, SpacesAndLineBreaksAroundAreLeftOut)
{
    EXPECT_EQ(ReadLoopyDescription(" 3x2t0:1d0\r\n"), ReadLoopyDescription("3x2t0:1d0"));
}

TEST(LoopyDescription, WritingAndReadingBackKeepsEveryClue)
{
    TClueGrid clues(3, 20); // a run longer than 26 cells needs two letters
    clues.SetClue(1, 1, 3);
    clues.SetClue(3, 20, 2);
    const std::string text = LoopyDescription(clues);
    EXPECT_EQ(text, "20x3t0:3zzf2"); // 58 cells between: 26 + 26 + 6
    EXPECT_EQ(ReadLoopyDescription(text), clues);
}

TEST(LoopyDescription, AFaultyDescriptionSaysWhatIsWrong)
{
    struct Case {
        const char* text;
        const char* message;
        TErrorKind kind;
        std::vector<long long> numbers;
        std::vector<std::string> texts;
    };
    for (const Case& c :
        {Case {"3x2t0:1d", "the clues cover 5 cells, not 6", TErrorKind::CodeCellCount, {5, 6}, {}},
            Case {"3x2t0:1d00", "the clues cover 7 cells, not 6", TErrorKind::CodeCellCount, {7, 6}, {}},
            Case {
                "3x2t0:1d4", "a clue 4 at position 3 of the clues", TErrorKind::CodeClueTooLarge, {3}, {"4"}},
            Case {"3x2t0:1d+", "unexpected character '+' at position 3", TErrorKind::CodeBadCharacter, {3},
                {"+"}},
            Case {"3x2t1:1d0", "not a square grid", TErrorKind::LoopyNotSquare, {}, {"3x2t1:1d0"}},
            Case {"1d0", "no \"WxHt0:\"", TErrorKind::LoopyNoSize, {}, {"1d0"}},
            Case {"3y2t0:1d0", "the size is not \"WxH\"", TErrorKind::LoopySizeNotWxH, {}, {"3y2t0:1d0"}},
            Case {"x2t0:1d0", "a number is missing in its size", TErrorKind::LoopyNumberMissing, {},
                {"x2t0:1d0"}},
            Case {"3x200t0:a", "the size 3 x 200 is outside 1..125", TErrorKind::CodeSizeOutOfRange,
                {3, 200, 1, 125}, {}},
            Case {"0x2t0:", "the size 0 x 2 is outside 1..125", TErrorKind::CodeSizeOutOfRange,
                {0, 2, 1, 125}, {}}}) {
        try {
            ReadLoopyDescription(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const QuarvelError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            EXPECT_TRUE(SameData(error.Info(), {.Kind = c.kind, .Texts = c.texts, .Numbers = c.numbers}))
                << c.text;
        }
    }
}

} // namespace
} // namespace quarvel::test
