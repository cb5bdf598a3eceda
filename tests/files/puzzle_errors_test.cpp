#include "files_fixture.h"

#include "core/errors.h"
#include "files/puzzle_text.h"

namespace quarvel::test {
namespace {

struct BadText {
    const char* name;
    std::string text;
    int line; // counted from 1
    const char* cause; // part of the message
    TErrorKind kind;
    std::vector<long long> numbers;
    std::vector<std::string> texts = {};
};
void PrintTo(const BadText& c, std::ostream* os)
{
    *os << c.name;
}

class MalformedText : public ::testing::TestWithParam<BadText> { };

// A game in the middle of play, so that any change a failed read made would show.
std::unique_ptr<TGame> GameInPlay(RecordingHost& host)
{
    auto game = ReadGame("   3   3\r\n2.0\r\n.3.\r\n1..\r\n   2 40\r\n   1   2   0\r\n   4   3   1\r\n");
    game->SetListener(&host);
    game->ElapsedSeconds = 47;
    return game;
}

TEST_P(MalformedText, NamesTheFileTheLineAndTheFaultAndChangesNothing)
{
    const BadText& c = GetParam();
    RecordingHost host;
    auto game = GameInPlay(host);
    const auto before = std::make_unique<TGame>(*game);
    const std::string message = MessageOf<QuarvelError>(
        [&] { LoadFromMemo(*game, Memo(c.text, "/puzzles/QuarvelBad.txt"), true, host.Progress()); });
    EXPECT_THAT(
        message, ::testing::StartsWith("\"/puzzles/QuarvelBad.txt\", line " + std::to_string(c.line) + ": "));
    EXPECT_THAT(message, ::testing::HasSubstr(c.cause));
    EXPECT_TRUE(SameGame(*game, *before));
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(host.drawn, 0);
    const TErrorInfo info = InfoOf<QuarvelError>(
        [&] { LoadFromMemo(*game, Memo(c.text, "/puzzles/QuarvelBad.txt"), true, host.Progress()); });
    EXPECT_TRUE(SameData(info,
        {.Kind = c.kind,
            .Path = "/puzzles/QuarvelBad.txt",
            .Line = c.line,
            .Texts = c.texts,
            .Numbers = c.numbers}));
}

const std::string k901 = "   2   2\r\n2.\r\n.2\r\n";

INSTANTIATE_TEST_SUITE_P(Texts, MalformedText,
    ::testing::Values(BadText {"EmptyText", "", 1, "size 0 x 0 is outside 1..125",
                          TErrorKind::PuzzleSizeOutOfRange, {0, 0, 1, 125}},
        BadText {"ZeroRows", "   0   5\r\n", 1, "size 0 x 5 is outside", TErrorKind::PuzzleSizeOutOfRange,
            {0, 5, 1, 125}},
        BadText {"TooManyColumns", "   2 126\r\n", 1, "size 2 x 126 is outside",
            TErrorKind::PuzzleSizeOutOfRange, {2, 126, 1, 125}},
        BadText {"SizeBeyond32Bits", "99999999999   2\r\n", 1, "99999999999 is too large",
            TErrorKind::NumberTooLarge, {}, {"99999999999"}},
        BadText {"ShortRow", "   2   3\r\n2..\r\n.2\r\n", 3,
            "row 2 has 2 characters but the puzzle is 3 wide", TErrorKind::RowTooShort, {2, 2, 3}},
        BadText {"EmptyRow", "   2   2\r\n\r\n.2\r\n", 2, "row 1 has 0 characters", TErrorKind::RowTooShort,
            {1, 0, 2}},
        BadText {
            "MissingRow", "   3   2\r\n2.\r\n.2\r\n", 4, "row 3 is missing", TErrorKind::RowMissing, {3, 3}},
        BadText {"MoveOnACell", k901 + "   1 5\r\n   2   2   0\r\n", 5,
            "move 1 of 1 names no edge of the 2 x 2 puzzle (row 2, column 2)", TErrorKind::MoveNoEdge,
            {1, 1, 2, 2, 2, 2}},
        BadText {"MoveOnADot", k901 + "   2 5\r\n   1   2   0\r\n   3   3   0\r\n", 6,
            "move 2 of 2 names no edge", TErrorKind::MoveNoEdge, {2, 2, 2, 2, 3, 3}},
        BadText {"MoveOutsideThePuzzle", k901 + "   1 5\r\n   7   2   0\r\n", 5, "(row 7, column 2)",
            TErrorKind::MoveNoEdge, {1, 1, 2, 2, 7, 2}},
        // A line of one number reads it three times: a row and column of the same parity.
        BadText {"MoveOfOneNumber", k901 + "   1 5\r\n   3\r\n", 5,
            "move 1 of 1 names no edge of the 2 x 2 puzzle (row 3, column 3)", TErrorKind::MoveNoEdge,
            {1, 1, 2, 2, 3, 3}},
        BadText {"MoveOfTwoNumbersAndNothingAfterTheSpace", k901 + "   1 5\r\n   1   2 \r\n", 5,
            "move 1 of 1 needs three numbers", TErrorKind::MoveNotThreeNumbers, {1, 1}},
        BadText {"EmptyMoveLine", k901 + "   2 5\r\n   1   2   0\r\n\r\n", 6,
            "move 2 of 2 needs three numbers", TErrorKind::MoveNotThreeNumbers, {2, 2}},
        BadText {"MoveWithoutDigits", k901 + "   1 5\r\n   1   x   0\r\n", 5, "needs three numbers",
            TErrorKind::MoveNotThreeNumbers, {1, 1}},
        BadText {"FewerMovesThanAnnounced", k901 + "   3 5\r\n   1   2   0\r\n", 4,
            "announces 3 moves but the text holds 1 move line", TErrorKind::MovesMissing, {3, 1}},
        BadText {"SecondsBeyond32Bits", k901 + "   0 2147483648\r\n", 4, "2147483648 is too large",
            TErrorKind::NumberTooLarge, {}, {"2147483648"}},
        BadText {"KindBeyond32Bits", k901 + "   1 5\r\n   1   2 4294967296\r\n", 5, "4294967296 is too large",
            TErrorKind::NumberTooLarge, {}, {"4294967296"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleErrors, AMovesSectionIsNotCheckedWhenReadWithoutMoves)
{
    auto game = ReadGame(k901 + "   3 x\r\nnonsense\r\n", false);
    EXPECT_EQ(game->ClueCount, 2);
    EXPECT_EQ(game->HistoryCount, 0);
}

TEST(PuzzleErrors, ASizeAtTheLimitsIsRead)
{
    for (int size : {1, 125}) {
        auto game = ReadGame(BlankPuzzleText(size, size), false);
        EXPECT_EQ(game->RowCount, size);
        EXPECT_EQ(game->Board(2 * size + 2, 2 * size + 2).Kind, gkBorder);
    }
}

} // namespace
} // namespace quarvel::test
