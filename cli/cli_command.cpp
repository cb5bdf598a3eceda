#include "cli_command.h"

#include "board/game.h"
#include "files/line_list.h"
#include "files/puzzle_host.h"
#include "files/puzzle_text.h"

#include <memory>
#include <ostream>

namespace quarvel {

namespace {

const char* const kHelp = R"(Usage: quarvel-cli check FILE
       quarvel-cli --help

Checks a Quarvel puzzle, saved game or answer file the way the playing panel's Open
reads it: the grid is laid out and every stored move is replayed through the move
rules (moves the rules refuse are left out, as in the program). Then it prints:

  size: RxC        rows and columns of cells
  clues: N         cells with a clue of 1, 2 or 3
  moves: N         moves in the history after the replay
  seconds: N       the stored playing time (0 for a plain puzzle)
  lines: N         edges drawn as lines
  met: N           cells whose lines are complete
  solved: yes|no   every clue met and all lines one closed loop

Exit status: 0 solved, 1 not solved, 2 the file cannot be read (the reason goes to
standard error) or the command line is wrong.
)";

int Check(const std::string& path, std::ostream& out)
{
    TLineList memo;
    memo.LoadFromFile(path);
    // TGame holds its fixed history and trace arrays inline: too large for the stack.
    auto game = std::make_unique<TGame>();
    NullPuzzleHost host;
    LoadFromMemo(*game, memo, true, host);
    const bool solved = game->MetCount >= game->ClueCount && game->IsSingleLoop();
    out << "size: " << game->RowCount << "x" << game->ColCount << "\n"
        << "clues: " << game->ClueCount << "\n"
        << "moves: " << game->HistoryCount << "\n"
        << "seconds: " << game->BaseSeconds << "\n"
        << "lines: " << game->LineCount << "\n"
        << "met: " << game->MetCount << "\n"
        << "solved: " << (solved ? "yes" : "no") << "\n";
    return solved ? kExitSolved : kExitNotSolved;
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kHelp;
        return 0;
    }
    if (args.size() != 2 || args[0] != "check") {
        err << "quarvel-cli: expected \"check FILE\" or \"--help\"\n";
        return kExitUnreadable;
    }
    try {
        return Check(args[1], out);
    } catch (const std::exception& error) {
        err << "quarvel-cli: " << error.what() << "\n";
        return kExitUnreadable;
    }
}

} // namespace quarvel
