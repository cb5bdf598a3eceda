#include "puzzle_url.h"

#include "clues_name.h"
#include "core/errors.h"
#include "loopy_description.h"

#include <charconv>
#include <cstdint>

namespace quarvel {

namespace {

constexpr std::string_view kKind = "slither/";

std::string_view Trimmed(std::string_view text)
{
    const auto space = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

[[noreturn]] void Fail(TErrorInfo info, const std::string& what)
{
    throw ConvertError(std::move(info), "Puzzle URL: " + what);
}

struct TSizeKinds {
    const char* Name;
    TErrorKind NotNumber;
    TErrorKind OutOfRange;
};
constexpr TSizeKinds kWidth {"width", TErrorKind::UrlWidthNotNumber, TErrorKind::UrlWidthOutOfRange};
constexpr TSizeKinds kHeight {"height", TErrorKind::UrlHeightNotNumber, TErrorKind::UrlHeightOutOfRange};

int ReadSize(std::string_view& rest, const TSizeKinds& side)
{
    const std::string what = side.Name;
    const size_t slash = rest.find('/');
    const std::string_view digits = rest.substr(0, slash);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        Fail({.Kind = side.NotNumber, .Texts = {std::string(digits)}},
            "the " + what + " \"" + std::string(digits) + "\" is not a number");
    if (value < 1 || value > kMaxCells)
        Fail({.Kind = side.OutOfRange, .Numbers = {value, 1, kMaxCells}},
            "the " + what + " " + std::to_string(value) + " is outside 1..125");
    if (slash == std::string_view::npos)
        Fail({.Kind = TErrorKind::UrlCluesMissing}, "the clues are missing after the size");
    rest.remove_prefix(slash + 1);
    return value;
}

// The body ends at a slash, a further query part or a fragment.
std::string_view BodyOf(std::string_view rest)
{
    return rest.substr(0, rest.find_first_of("/?&#"));
}

class TBodyReader {
public:
    TBodyReader(TCodeRead& read, int rows, int cols)
        : read_(read)
        , cols_(cols)
        , cells_(static_cast<long long>(rows) * cols)
    {
    }

    void Read(std::string_view body)
    {
        for (size_t k = 0; k < body.size(); ++k) {
            at_ = k;
            Take(body[k]);
        }
        if (cell_ < cells_)
            Fail({.Kind = TErrorKind::CodeCellCount, .Numbers = {cell_, cells_}},
                "the clues cover " + std::to_string(cell_) + " cells, not " + std::to_string(cells_));
    }

private:
    void Take(char ch)
    {
        if (ch >= '0' && ch <= '4') return Clue(ch - '0', 0);
        if (ch >= '5' && ch <= '9') return Clue(ch - '5', 1);
        if (ch >= 'a' && ch <= 'e') return Clue(ch - 'a', 2);
        if (ch >= 'g' && ch <= 'z') return Skip(ch - 'f');
        if (ch == '.') {
            ++read_.HiddenClues;
            return Skip(1);
        }
        Fail({.Kind = TErrorKind::CodeBadCharacter, .Texts = {std::string(1, ch)}, .Numbers = {Place()}},
            "character '" + std::string(1, ch) + "' at " + Position() + " is not a clue or a run");
    }
    void Clue(int clue, int emptyAfter)
    {
        if (clue > 3)
            Fail({.Kind = TErrorKind::CodeClueTooLarge, .Texts = {"4"}, .Numbers = {Place()}},
                "a clue 4 at " + Position() + ": Quarvel's clues are 0 to 3");
        Room(1 + emptyAfter);
        read_.Clues.SetClue(static_cast<int>(cell_ / cols_) + 1, static_cast<int>(cell_ % cols_) + 1,
            static_cast<uint8_t>(clue));
        cell_ += 1 + emptyAfter;
    }
    void Skip(int cells)
    {
        Room(cells);
        cell_ += cells;
    }
    void Room(int cells)
    {
        if (cell_ + cells > cells_)
            Fail({.Kind = TErrorKind::CodeCellsOverrun, .Numbers = {cells_, Place()}},
                "the clues go on past the last of the " + std::to_string(cells_) + " cells at " + Position());
    }
    long long Place() const { return static_cast<long long>(at_ + 1); }
    std::string Position() const { return "position " + std::to_string(Place()) + " of the clues"; }

    TCodeRead& read_;
    int cols_;
    long long cells_;
    long long cell_ = 0;
    size_t at_ = 0;
};

} // namespace

bool LooksLikePuzzleUrl(std::string_view text)
{
    return text.find(kKind) != std::string_view::npos;
}

bool LooksLikePuzzleCode(std::string_view text)
{
    text = Trimmed(text);
    if (text.empty() || text.find_first_of(" \t\r\n") != std::string_view::npos) return false;
    if (LooksLikePuzzleUrl(text)) return true;
    const auto digits = [&text] {
        size_t count = 0;
        while (count < text.size() && text[count] >= '0' && text[count] <= '9')
            ++count;
        text.remove_prefix(count);
        return count > 0;
    };
    if (!digits() || text.empty() || text.front() != 'x') return false;
    text.remove_prefix(1);
    return digits() && text.find(':') != std::string_view::npos;
}

std::string PuzzleCodeName(const TClueGrid& clues)
{
    return CluesName(kPastedNamePrefix, clues);
}

TCodeRead ReadPuzzleCode(std::string_view text)
{
    if (LooksLikePuzzleUrl(text)) return ReadPuzzleUrl(text);
    return {ReadLoopyDescription(text), 0};
}

TCodeRead ReadPuzzleUrl(std::string_view text)
{
    text = Trimmed(text);
    const size_t kind = text.find(kKind);
    if (kind == std::string_view::npos)
        Fail({.Kind = TErrorKind::UrlNoKind, .Texts = {std::string(text.substr(0, 80))}},
            "no \"slither/\" in \"" + std::string(text.substr(0, 80)) + "\"");
    if (kind > 0 && text[kind - 1] != '?' && text[kind - 1] != '/')
        Fail({.Kind = TErrorKind::UrlKindMisplaced}, "\"slither/\" does not follow the address's '?'");
    std::string_view rest = text.substr(kind + kKind.size());
    const int cols = ReadSize(rest, kWidth);
    const int rows = ReadSize(rest, kHeight);
    TCodeRead read {TClueGrid(rows, cols), 0};
    TBodyReader(read, rows, cols).Read(BodyOf(rest));
    return read;
}

// A clue takes the one or two cells without a clue after it into its own character when it
// can; cells without a clue otherwise go in runs of at most 20.
std::string PuzzleUrl(const TClueGrid& clues)
{
    std::string body;
    const int cols = clues.Cols();
    const long long cells = static_cast<long long>(clues.Rows()) * cols;
    const auto clueAt
        = [&](long long cell) { return clues.Clue(static_cast<int>(cell / cols) + 1, static_cast<int>(cell % cols) + 1); };
    int run = 0;
    for (long long cell = 0; cell < cells; ++cell) {
        const uint8_t clue = clueAt(cell);
        if (clue == kNoClue) {
            if (++run == 20) {
                body += 'z';
                run = 0;
            }
            continue;
        }
        if (run > 0) body += static_cast<char>('f' + run);
        run = 0;
        const bool one = cell + 1 < cells && clueAt(cell + 1) == kNoClue;
        const bool two = one && cell + 2 < cells && clueAt(cell + 2) == kNoClue;
        body += two ? static_cast<char>('a' + clue) : one ? static_cast<char>('5' + clue) : static_cast<char>('0' + clue);
        cell += two ? 2 : one ? 1 : 0;
    }
    if (run > 0) body += static_cast<char>('f' + run);
    return "https://puzz.link/p?slither/" + std::to_string(cols) + "/" + std::to_string(clues.Rows()) + "/" + body;
}

} // namespace quarvel
