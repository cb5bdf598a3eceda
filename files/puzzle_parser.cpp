#include "puzzle_parser.h"

#include "board/lattice.h"
#include "core/errors.h"
#include "number_reader.h"

namespace quarvel {

namespace {

std::string Plural(long long n, const char* word)
{
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

bool IsEdge(const TParsedPuzzle& puzzle, int row, int col)
{
    return row >= 1 && row <= 2 * puzzle.Rows + 1 && col >= 1 && col <= 2 * puzzle.Cols + 1
        && row % 2 != col % 2;
}

} // namespace

TParsedPuzzle TPuzzleParser::Parse() const
{
    TParsedPuzzle puzzle;
    ParseSize(puzzle);
    ParseRows(puzzle);
    if (!withMoves_ || memo_.Count() <= puzzle.Rows + 1) return puzzle;
    puzzle.HasMoves = true;
    int32_t count = 0;
    ParseMovesHeader(puzzle, count);
    ParseMoves(puzzle, count);
    return puzzle;
}

void TPuzzleParser::Fail(int index, TErrorInfo info, const std::string& what, bool range) const
{
    info.Path = memo_.SourceName();
    info.Line = index + 1;
    const std::string message
        = "\"" + memo_.SourceName() + "\", line " + std::to_string(index + 1) + ": " + what;
    if (range) throw RangeError(std::move(info), message);
    throw ConvertError(std::move(info), message);
}

void TPuzzleParser::CheckFits(int index, const TNumber& number) const
{
    if (!number.Fits)
        Fail(index, {.Kind = TErrorKind::NumberTooLarge, .Texts = {number.Digits}},
            "the number " + number.Digits + " is too large", false);
}

void TPuzzleParser::ParseSize(TParsedPuzzle& puzzle) const
{
    TNumberReader reader(memo_.Line(0));
    const TNumber rows = reader.Next();
    const TNumber cols = reader.Next();
    for (const TNumber& n : {rows, cols})
        CheckFits(0, n);
    if (rows.Value < 1 || rows.Value > kMaxCells || cols.Value < 1 || cols.Value > kMaxCells)
        Fail(0, {.Kind = TErrorKind::PuzzleSizeOutOfRange, .Numbers = {rows.Value, cols.Value, 1, kMaxCells}},
            "the size " + std::to_string(rows.Value) + " x " + std::to_string(cols.Value)
                + " is outside 1..125 rows and columns",
            true);
    puzzle.Rows = rows.Value;
    puzzle.Cols = cols.Value;
}

void TPuzzleParser::ParseRows(TParsedPuzzle& puzzle) const
{
    puzzle.Clues = TClueGrid(puzzle.Rows, puzzle.Cols);
    for (int i = 1; i <= puzzle.Rows; ++i) {
        const std::string& line = memo_.Line(i);
        if (i >= memo_.Count())
            Fail(i, {.Kind = TErrorKind::RowMissing, .Numbers = {i, memo_.Count()}},
                "row " + std::to_string(i) + " is missing; the text ends after line "
                    + std::to_string(memo_.Count()),
                true);
        if (line.size() < static_cast<size_t>(puzzle.Cols))
            Fail(i,
                {.Kind = TErrorKind::RowTooShort,
                    .Numbers = {i, static_cast<long long>(line.size()), puzzle.Cols}},
                "row " + std::to_string(i) + " has "
                    + Plural(static_cast<long long>(line.size()), "character") + " but the puzzle is "
                    + std::to_string(puzzle.Cols) + " wide",
                true);
        for (int j = 1; j <= puzzle.Cols; ++j) {
            const char ch = line[static_cast<size_t>(j - 1)];
            puzzle.Clues.SetClue(i, j, ch >= '0' && ch <= '3' ? static_cast<uint8_t>(ch - '0') : kNoClue);
        }
    }
}

void TPuzzleParser::ParseMovesHeader(TParsedPuzzle& puzzle, int32_t& count) const
{
    const int index = puzzle.Rows + 1;
    TNumberReader reader(memo_.Line(index));
    const TNumber moves = reader.Next();
    const TNumber seconds = reader.Next();
    for (const TNumber& n : {moves, seconds})
        CheckFits(index, n);
    count = moves.Value;
    puzzle.Seconds = seconds.Value;
}

void TPuzzleParser::ParseMoves(TParsedPuzzle& puzzle, int32_t count) const
{
    const int first = puzzle.Rows + 2;
    const long long last = static_cast<long long>(first) + count - 1;
    if (count > 0 && last >= memo_.Count())
        Fail(first - 1, {.Kind = TErrorKind::MovesMissing, .Numbers = {count, memo_.Count() - first}},
            "the moves header announces " + Plural(count, "move") + " but the text holds "
                + Plural(memo_.Count() - first, "move line"),
            true);
    puzzle.Moves.reserve(static_cast<size_t>(count));
    for (int32_t k = 1; k <= count; ++k)
        puzzle.Moves.push_back(ParseMove(puzzle, first + k - 1, k, count));
}

TParsedMove TPuzzleParser::ParseMove(const TParsedPuzzle& puzzle, int index, int32_t k, int32_t count) const
{
    const std::string which = "move " + std::to_string(k) + " of " + std::to_string(count);
    TNumberReader reader(memo_.Line(index));
    TNumber numbers[3];
    // A number that ends the line is read again, as everywhere in the text: "   1   2" is
    // row 1, column 2 and kind 2, which the replay skips. Only a place without digits is
    // no number at all.
    for (TNumber& n : numbers) {
        n = reader.Next();
        if (n.Digits.empty())
            Fail(index, {.Kind = TErrorKind::MoveNotThreeNumbers, .Numbers = {k, count}},
                which + " needs three numbers: row, column and kind", false);
        CheckFits(index, n);
    }
    if (!IsEdge(puzzle, numbers[0].Value, numbers[1].Value))
        Fail(index,
            {.Kind = TErrorKind::MoveNoEdge,
                .Numbers = {k, count, puzzle.Rows, puzzle.Cols, numbers[0].Value, numbers[1].Value}},
            which + " names no edge of the " + std::to_string(puzzle.Rows) + " x "
                + std::to_string(puzzle.Cols) + " puzzle (row " + std::to_string(numbers[0].Value)
                + ", column " + std::to_string(numbers[1].Value) + ")",
            true);
    return {static_cast<int16_t>(numbers[0].Value), static_cast<int16_t>(numbers[1].Value), numbers[2].Value};
}

} // namespace quarvel
