#include "print_command.h"

#include "board/clue_grid.h"
#include "board/game.h"
#include "cli_command.h"
#include "core/errors.h"
#include "print/sheet_files.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>

namespace quarvel {

const char* const kPrintHelp = R"(
export FILE --to png|svg|pdf draws the puzzle of FILE for print or the web: its title
(the file's name, the size as rows x columns and the level, when the rules can solve it)
over the board as the window draws it, without the moves of a saved game:

  quarvel-cli export FILE --to png|svg|pdf [--solution] [-o OUT]
                          [--palette clear|plain] [--lang en|ja]

  --solution       draws the puzzle's one answer too; a puzzle of none or several
                   answers is then refused, with exit status 1
  -o OUT           the file to write; by default FILE's name with the format's
                   extension beside it (Quarvel901.txt gives Quarvel901.pdf, with
                   --solution Quarvel901_solution.pdf)
  --palette        clear (the default): black on white, for paper; plain: the
                   window's own green board with yellow and navy clues
  --lang           the title's language; by default Japanese when LC_ALL,
                   LC_MESSAGES or LANG starts with "ja", English otherwise

A PDF is a page of A4 (landscape for a board wider than tall) with the fonts embedded; an
SVG holds its text as outlines and needs no font; a PNG has 48 pixels a cell, fewer on
large boards.

booklet FILE... -o BOOK.pdf puts the puzzles of the files into one PDF of A4 pages, N
puzzles a page in the files' order, each with its title, and the pages numbered:

  quarvel-cli booklet FILE... -o BOOK.pdf [--solutions] [--per-page N]
                              [--palette clear|plain] [--lang en|ja]

  --solutions      adds pages of solutions, headed as such, in the same order; every
                   puzzle must then have exactly one answer (exit status 1 otherwise)
  --per-page N     puzzles a page, 1..12 (default 4)

Both write OUT whole or not at all: a write that fails leaves the file there as it was.
Exit status: 0 written; 1 a puzzle of none or several answers with --solution(s),
nothing written; 2 a file that cannot be read or written, or a wrong command line.
)";

namespace {

constexpr int kDefaultPerPage = 4;

struct TPrintArgs {
    std::vector<std::string> files;
    std::string output;
    std::optional<TExportFormat> format;
    bool solutions = false;
    int perPage = kDefaultPerPage;
    TSheetStyle style;
};

// Japanese when the locale's environment asks for it, as the window decides its language.
TSheetLanguage EnvironmentLanguage()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return std::string(value).rfind("ja", 0) == 0 ? TSheetLanguage::Japanese
                                                          : TSheetLanguage::English;
    }
    return TSheetLanguage::English;
}

bool ParseValue(const std::string& option, const std::string& value, TPrintArgs& parsed, std::string& wrong)
{
    if (option == "--to") {
        if (value == "png" || value == "svg" || value == "pdf")
            parsed.format = value == "png" ? TExportFormat::Png
                : value == "svg"           ? TExportFormat::Svg
                                           : TExportFormat::Pdf;
        else
            wrong = "--to must be png, svg, pdf, url or id, not \"" + value + "\"";
    } else if (option == "--palette") {
        if (value == "clear" || value == "plain")
            parsed.style.Palette = value == "clear" ? kClearPalette : kPlainPalette;
        else
            wrong = "--palette must be clear or plain, not \"" + value + "\"";
    } else if (option == "--lang") {
        if (value == "en" || value == "ja")
            parsed.style.Language = value == "ja" ? TSheetLanguage::Japanese : TSheetLanguage::English;
        else
            wrong = "--lang must be en or ja, not \"" + value + "\"";
    } else if (option == "--per-page") {
        int number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc() || end != value.data() + value.size() || number < 1 || number > kMostPerPage)
            wrong = "--per-page must be 1.." + std::to_string(kMostPerPage) + ", not \"" + value + "\"";
        else
            parsed.perPage = number;
    } else {
        parsed.output = value;
    }
    return wrong.empty();
}

// The words after the command's, or a message saying what is wrong with them.
std::optional<TPrintArgs> ParsePrint(const std::vector<std::string>& args, std::string& wrong)
{
    const bool booklet = args[0] == "booklet";
    TPrintArgs parsed;
    parsed.style.Language = EnvironmentLanguage();
    for (size_t k = 1; k < args.size(); ++k) {
        const std::string& word = args[k];
        if (word == (booklet ? "--solutions" : "--solution")) {
            parsed.solutions = true;
        } else if (word == "-o" || word == "--palette" || word == "--lang"
            || word == (booklet ? "--per-page" : "--to")) {
            if (k + 1 >= args.size()) {
                wrong = word + " wants a value";
                return std::nullopt;
            }
            if (!ParseValue(word, args[++k], parsed, wrong)) return std::nullopt;
        } else if (word.size() > 1 && word[0] == '-') {
            wrong = "unknown option \"" + word + "\"";
            return std::nullopt;
        } else {
            parsed.files.push_back(word);
        }
    }
    if (booklet && (parsed.files.empty() || parsed.output.empty()))
        wrong = "expected \"booklet FILE... -o BOOK.pdf [--solutions] [--per-page N] [--palette clear|plain] "
                "[--lang en|ja]\"";
    else if (!booklet && (parsed.files.size() != 1 || !parsed.format))
        wrong = "expected \"export FILE --to png|svg|pdf [--solution] [-o OUT] [--palette clear|plain] "
                "[--lang en|ja]\"";
    if (!wrong.empty()) return std::nullopt;
    return parsed;
}

std::string DefaultOutput(const std::string& file, TExportFormat format, bool solution)
{
    std::filesystem::path path(file);
    const char* extension = format == TExportFormat::Png ? ".png"
        : format == TExportFormat::Svg                   ? ".svg"
                                                         : ".pdf";
    path.replace_filename(path.stem().string() + (solution ? "_solution" : "") + extension);
    return path.string();
}

// The puzzle of a file as a sheet, named after the file; a refusal of its answers names
// the file in full.
TSheetPuzzle SheetOf(const std::string& file, bool withAnswer)
{
    const TClueGrid clues = CluesOf(*ReadGame(file, false));
    try {
        return *MakeSheetPuzzle(std::filesystem::path(file).stem().string(), clues, withAnswer);
    } catch (const QuarvelError& error) {
        throw QuarvelError({.Kind = TErrorKind::InFile, .Path = file, .Cause = error.SharedInfo()},
            "\"" + file + "\": " + error.what());
    }
}

bool IsAnswerRefusal(const QuarvelError& error)
{
    const TErrorInfo& info = error.Info();
    return info.Kind == TErrorKind::NotOneAnswer
        || (info.Kind == TErrorKind::InFile && info.Cause && info.Cause->Kind == TErrorKind::NotOneAnswer);
}

int Print(const TPrintArgs& parsed, bool booklet, std::ostream& out)
{
    std::vector<TSheetPuzzle> puzzles;
    for (const std::string& file : parsed.files)
        puzzles.push_back(SheetOf(file, parsed.solutions));
    const TPrintApplication gui;
    if (booklet) {
        WriteBooklet(parsed.output, puzzles, parsed.perPage, parsed.solutions, parsed.style);
        const size_t sheets = (puzzles.size() + parsed.perPage - 1) / parsed.perPage;
        out << "puzzles: " << puzzles.size() << "\n"
            << "pages: " << (parsed.solutions ? 2 * sheets : sheets) << "\n"
            << "written: " << parsed.output << "\n";
        return 0;
    }
    const std::string output = parsed.output.empty()
        ? DefaultOutput(parsed.files.front(), *parsed.format, parsed.solutions)
        : parsed.output;
    WritePuzzleFile(output, puzzles.front(), *parsed.format, parsed.style);
    if (puzzles.front().Level)
        out << "level: " << LevelName(*puzzles.front().Level, TSheetLanguage::English) << "\n";
    out << "written: " << output << "\n";
    return 0;
}

// An export to a puzzle code, which the code command makes.
bool ToCode(const std::vector<std::string>& args)
{
    for (size_t k = 1; k + 1 < args.size(); ++k)
        if (args[k] == "--to") return args[k + 1] == "url" || args[k + 1] == "id";
    return false;
}

} // namespace

int RunPrintCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty() || (args[0] != "export" && args[0] != "booklet")
        || (args[0] == "export" && ToCode(args)))
        return -1;
    std::string wrong;
    const std::optional<TPrintArgs> parsed = ParsePrint(args, wrong);
    if (!parsed) {
        err << "quarvel-cli " << args[0] << ": " << wrong << "\n";
        return kExitUnreadable;
    }
    try {
        return Print(*parsed, args[0] == "booklet", out);
    } catch (const QuarvelError& error) {
        err << "quarvel-cli: " << error.what() << "\n";
        return IsAnswerRefusal(error) ? kExitNotSolved : kExitUnreadable;
    } catch (const std::exception& error) {
        err << "quarvel-cli: " << error.what() << "\n";
        return kExitUnreadable;
    }
}

} // namespace quarvel
