#include "loopy_description.h"

#include "core/errors.h"

#include <charconv>

namespace quarvel {

namespace {

[[noreturn]] void FailIn(TErrorKind kind, std::string_view code, const std::string& what)
{
    throw ConvertError(
        {.Kind = kind, .Texts = {std::string(code)}}, "Loopy puzzle \"" + std::string(code) + "\": " + what);
}

int ReadNumber(std::string_view text, size_t& at, std::string_view whole)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc())
        FailIn(TErrorKind::LoopyNumberMissing, whole, "a number is missing in its size");
    at = static_cast<size_t>(end - text.data());
    return value;
}

} // namespace

TClueGrid ReadLoopyDescription(std::string_view text)
{
    const auto space = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        FailIn(TErrorKind::LoopyNoSize, text, "no \"WxHt0:\" before the clues");
    const std::string_view size = text.substr(0, colon);
    size_t at = 0;
    const int cols = ReadNumber(size, at, text);
    if (at >= size.size() || size[at] != 'x')
        FailIn(TErrorKind::LoopySizeNotWxH, text, "the size is not \"WxH\"");
    ++at;
    const int rows = ReadNumber(size, at, text);
    if (size.substr(at) != "t0")
        FailIn(TErrorKind::LoopyNotSquare, text, "not a square grid (\"t0\"), which is all Quarvel plays");
    if (rows < 1 || rows > kMaxCells || cols < 1 || cols > kMaxCells)
        throw ConvertError({.Kind = TErrorKind::CodeSizeOutOfRange, .Numbers = {cols, rows, 1, kMaxCells}},
            "Loopy puzzle: the size " + std::to_string(cols) + " x " + std::to_string(rows)
                + " is outside 1..125");
    return ReadLoopyDescription(text.substr(colon + 1), rows, cols);
}

TClueGrid ReadLoopyDescription(std::string_view desc, int rows, int cols)
{
    TClueGrid clues(rows, cols);
    const long long cells = static_cast<long long>(rows) * cols;
    long long cell = 0;
    for (size_t k = 0; k < desc.size(); ++k) {
        const char ch = desc[k];
        const auto fail = [k, ch](TErrorKind kind, const std::string& before, const std::string& after) {
            throw ConvertError(
                {.Kind = kind, .Texts = {std::string(1, ch)}, .Numbers = {static_cast<long long>(k + 1)}},
                "Loopy puzzle: " + before + " at position " + std::to_string(k + 1) + " of the clues"
                    + after);
        };
        int run = 0;
        if (ch >= '0' && ch <= '3') {
            if (cell < cells)
                clues.SetClue(static_cast<int>(cell / cols) + 1, static_cast<int>(cell % cols) + 1,
                    static_cast<uint8_t>(ch - '0'));
            run = 1;
        } else if (ch >= 'a' && ch <= 'z') {
            run = ch - 'a' + 1;
        } else if (ch == '\r' || ch == '\n') {
            continue;
        } else if (ch >= '4' && ch <= '9') {
            fail(
                TErrorKind::CodeClueTooLarge, "a clue " + std::string(1, ch), ": Quarvel's clues are 0 to 3");
        } else {
            fail(TErrorKind::CodeBadCharacter, "unexpected character '" + std::string(1, ch) + "'", "");
        }
        cell += run;
    }
    if (cell != cells)
        throw ConvertError({.Kind = TErrorKind::CodeCellCount, .Numbers = {cell, cells}},
            "Loopy puzzle: the clues cover " + std::to_string(cell) + " cells, not " + std::to_string(cells));
    return clues;
}

std::string LoopyDescription(const TClueGrid& clues)
{
    std::string text = std::to_string(clues.Cols()) + "x" + std::to_string(clues.Rows()) + "t0:";
    int run = 0;
    for (int i = 1; i <= clues.Rows(); ++i) {
        for (int j = 1; j <= clues.Cols(); ++j) {
            const uint8_t clue = clues.Clue(i, j);
            if (clue != kNoClue && run > 0) {
                text += static_cast<char>('a' + run - 1);
                run = 0;
            }
            if (clue != kNoClue) {
                text += static_cast<char>('0' + clue);
            } else if (++run == 26) {
                text += 'z';
                run = 0;
            }
        }
    }
    if (run > 0) text += static_cast<char>('a' + run - 1);
    return text;
}

} // namespace quarvel
