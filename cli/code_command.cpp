#include "code_command.h"

#include "board/clue_grid.h"
#include "board/game.h"
#include "cli_command.h"
#include "core/errors.h"
#include "files/line_list.h"
#include "files/loopy_description.h"
#include "files/puzzle_text.h"
#include "files/puzzle_url.h"

#include <filesystem>
#include <memory>
#include <ostream>

namespace quarvel {

const char* const kCodeHelp = R"(
import CODE -o FILE reads a puzzle code, or a file holding one, and writes the puzzle to
FILE in the program's own layout. A code is the web editor's URL
(https://puzz.link/p?slither/W/H/BODY, also pzv.jp/p.html?... or just slither/W/H/BODY) or
a game ID of the portable puzzle collection (WxHt0:BODY). A clue whose number the URL hides
becomes a cell without a clue, and "hidden clues: N" says how many. export FILE --to url|id
prints the clues of FILE as such a code, the shortest the web editor and the peer program
read.

Exit status: 0 done; 2 for a code or file that cannot be read, with where it is wrong, or
a wrong command line.
)";

namespace {

constexpr std::uintmax_t kLargestCodeFile = 1 << 20;

// The code itself, or the text of the file it names.
std::string CodeText(const std::string& word)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(word, error)) return word;
    if (std::filesystem::file_size(word, error) > kLargestCodeFile)
        throw FileError({.Kind = TErrorKind::FileTooLarge, .Path = word, .Numbers = {kLargestCodeFile}},
            "\"" + word + "\": too large for a puzzle code");
    TLineList text;
    text.LoadFromFile(word);
    return text.Text();
}

int Import(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 4 || args[2] != "-o") {
        err << "quarvel-cli: expected \"import CODE -o FILE\"\n";
        return kExitUnreadable;
    }
    const TCodeRead read = ReadPuzzleCode(CodeText(args[1]));
    auto game = std::make_unique<TGame>();
    LayOutBoard(*game, read.Clues);
    SaveToFile(*game, args[3], false);
    out << "size: " << read.Clues.Cols() << " x " << read.Clues.Rows() << "\n";
    if (read.HiddenClues > 0) out << "hidden clues: " << read.HiddenClues << "\n";
    out << "written: " << args[3] << "\n";
    return 0;
}

int Export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 4 || args[2] != "--to" || (args[3] != "url" && args[3] != "id")) {
        err << "quarvel-cli: expected \"export FILE --to url|id\"\n";
        return kExitUnreadable;
    }
    const TClueGrid clues = CluesOf(*ReadGame(args[1], false));
    out << (args[3] == "url" ? PuzzleUrl(clues) : LoopyDescription(clues)) << "\n";
    return 0;
}

} // namespace

int RunCodeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty() || (args[0] != "import" && args[0] != "export")) return -1;
    try {
        return args[0] == "import" ? Import(args, out, err) : Export(args, out, err);
    } catch (const std::exception& error) {
        err << "quarvel-cli: " << error.what() << "\n";
        return kExitUnreadable;
    }
}

} // namespace quarvel
