#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarvel {

// What went wrong, as data: the window words each kind in the user's language from the
// fields the kind lists, while what() keeps an English sentence for the command line and for
// logs. Numbers and Texts hold, in order, what each kind's comment names.
enum class TErrorKind : uint8_t {
    // Files and folders. Path is the file in full; SystemError the system's errno.
    FileNotRead, // Path, SystemError
    FileIsPipe, // Path: a named pipe, never waited on
    FileIsSocket, // Path
    FileIsDevice, // Path
    FileNotRegular, // Path: any other kind of file that is no regular one
    FileTooLarge, // Path; Numbers: the most bytes read
    FileNotWritten, // Path, SystemError; Texts: where the link Path leads, when it is one
    FileNotLocked, // Path (the lock file), SystemError
    FileBusy, // Path: another window of the program is writing it
    FolderNotMade, // Path (the folder), SystemError
    FolderNotEntered, // Path (the folder)
    CurrentFolderUnknown, // SystemError
    RecordsEncoding, // Path; Numbers: 16 or 32 for UTF-16 or UTF-32 text, 0 for zero bytes
    ReportNotWritten, // Path: the puzzle, which was saved; Cause: why the clue report was not
    InFile, // Path, Line when known: where Cause happened
    KeptGameDamaged, // Path, Line: the game kept at quitting, and the line of its heading at fault

    // Names and records.
    NameNotInCodePage, // Path named after; Cause: the conversion that failed
    NameSeparatorTooFar, // Path; Texts: the separator; Numbers: the last character it may be
    NameHasLineBreak, // Path
    NameHasZeroByte, // Path, zero bytes shown as "\0"
    TextNotInCodePage, // Texts: the text; Numbers: the byte, from 1, that CP932 cannot hold
    NoConverter, // Texts: from, to; SystemError
    RecordTimeDamaged, // Path (empty for a text of no file), Line; Texts: the puzzle's name,
    // the field; Numbers: its first and last column
    TooManyRecordLines, // Path (empty for a text of no file); Numbers: the most lines

    // The puzzle text. Path is the text's source name, Line the line at fault.
    NumberTooLarge, // Texts: the digits
    PuzzleSizeOutOfRange, // Numbers: rows, columns, the least, the most
    RowMissing, // Numbers: the row, the lines the text has
    RowTooShort, // Numbers: the row, its characters, the puzzle's width
    MovesMissing, // Numbers: the moves announced, the move lines there are
    MoveNotThreeNumbers, // Numbers: the move, the moves announced
    MoveNoEdge, // Numbers: the move, the moves announced, rows, columns, row, column

    // Puzzle codes: a game ID (Loopy) or a web editor URL.
    LoopyNumberMissing, // Texts: the code
    LoopyNoSize, // Texts: the code, without "WxHt0:"
    LoopySizeNotWxH, // Texts: the code
    LoopyNotSquare, // Texts: the code
    CodeSizeOutOfRange, // Numbers: width, height, the least, the most
    CodeClueTooLarge, // Texts: the clue; Numbers: its position in the clues, from 1
    CodeBadCharacter, // Texts: the character; Numbers: its position in the clues, from 1
    CodeCellCount, // Numbers: the cells the clues cover, the cells of the puzzle
    CodeCellsOverrun, // Numbers: the cells of the puzzle, the position in the clues
    UrlNoKind, // Texts: the start of the text
    UrlKindMisplaced, // nothing
    UrlWidthNotNumber, // Texts: the width's characters
    UrlHeightNotNumber, // Texts: the height's characters
    UrlWidthOutOfRange, // Numbers: the width, the least, the most
    UrlHeightOutOfRange, // Numbers: the height, the least, the most
    UrlCluesMissing, // nothing

    // Printing.
    NotOneAnswer, // Texts: the puzzle's name; Numbers: its answers, 0 or 2 for two or more

    // Checks of the program's own values: a fault of the program, not of the user's files.
    // Texts start with the value's name in the program.
    OutOfRange, // Texts: name; Numbers: value, and the least and most when checked
    OutOf32Bits, // Texts: name, the value
    Overflow, // Texts: name
    MathFault, // Texts: what had no result
    NoEdgeAt, // Numbers: row, column of the lattice
    LineRaisedAgain, // Numbers: row, column
    CrossLowered, // Numbers: row, column
    EdgeStateUnknown, // Numbers: row, column, the state
    AnswerEdgeNotBlank, // Numbers: row, column
    AnswerLineRefused, // Numbers: row, column
};

struct TErrorInfo {
    TErrorKind Kind = TErrorKind::OutOfRange;
    std::string Path {}; // a file or folder in full, or the source name of a text
    int Line = 0; // from 1; 0 for none
    int SystemError = 0; // errno; 0 for none
    std::vector<std::string> Texts {};
    std::vector<long long> Numbers {};
    std::shared_ptr<const TErrorInfo> Cause {}; // the error this one happened through
};

// Every run-time check of the program raises one of these. The window catches them at one
// place, words the kind in the user's language and goes on with the next event.
class QuarvelError : public std::runtime_error {
public:
    QuarvelError(TErrorInfo info, const std::string& english)
        : std::runtime_error(english)
        , info_(std::make_shared<const TErrorInfo>(std::move(info)))
    {
    }
    const TErrorInfo& Info() const { return *info_; }
    // Shared, so that an error thrown on through another keeps it as its cause.
    const std::shared_ptr<const TErrorInfo>& SharedInfo() const { return info_; }

private:
    std::shared_ptr<const TErrorInfo> info_;
};

class RangeError : public QuarvelError {
public:
    using QuarvelError::QuarvelError;
};

class OverflowError : public QuarvelError {
public:
    using QuarvelError::QuarvelError;
};

class ConvertError : public QuarvelError {
public:
    using QuarvelError::QuarvelError;
};

class FileError : public QuarvelError {
public:
    using QuarvelError::QuarvelError;
};

// A fault at one lattice position, its English written "<before>(row, col)<after>"; `more`
// follows row and column in Numbers.
inline RangeError LatticeError(TErrorKind kind, int row, int col, const std::string& before,
    const std::string& after = {}, std::vector<long long> more = {})
{
    std::vector<long long> numbers {row, col};
    numbers.insert(numbers.end(), more.begin(), more.end());
    return RangeError({.Kind = kind, .Numbers = std::move(numbers)},
        before + "(" + std::to_string(row) + ", " + std::to_string(col) + ")" + after);
}

// Narrowing with a range check: the value must fit T, and Lo..Hi when given.
template <typename T> T CheckedNarrow(long long value, const char* what)
{
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        throw RangeError({.Kind = TErrorKind::OutOfRange, .Texts = {what}, .Numbers = {value}},
            std::string(what) + " out of range: " + std::to_string(value));
    return static_cast<T>(value);
}

inline long long CheckRange(long long value, long long lo, long long hi, const char* what)
{
    if (value < lo || value > hi)
        throw RangeError({.Kind = TErrorKind::OutOfRange, .Texts = {what}, .Numbers = {value, lo, hi}},
            std::string(what) + " out of range " + std::to_string(lo) + ".." + std::to_string(hi) + ": "
                + std::to_string(value));
    return value;
}

[[noreturn, gnu::noinline, gnu::cold]] inline void ThrowOverflow(const char* what)
{
    throw OverflowError(
        {.Kind = TErrorKind::Overflow, .Texts = {what}}, std::string("Arithmetic overflow in ") + what);
}

template <typename T> T CheckedAdd(T a, long long b, const char* what)
{
    long long sum = static_cast<long long>(a) + b;
    if (sum < std::numeric_limits<T>::min() || sum > std::numeric_limits<T>::max()) ThrowOverflow(what);
    return static_cast<T>(sum);
}

} // namespace quarvel
