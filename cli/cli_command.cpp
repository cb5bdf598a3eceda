#include "cli_command.h"

#include "assist_command.h"
#include "code_command.h"
#include "generate_command.h"
#include "hint_command.h"
#ifdef QUARVEL_PRINT
#include "print_command.h"
#endif

#include "board/clue_grid.h"
#include "board/game.h"
#include "files/line_list.h"
#include "files/puzzle_text.h"
#include "solver/solution_game.h"
#include "solver/solver.h"

#include <memory>
#include <ostream>

namespace quarvel {

namespace {

const char* const kHelp = R"(Usage: quarvel-cli check FILE
       quarvel-cli count FILE
       quarvel-cli solve FILE -o OUT
       quarvel-cli generate --rows R --cols C [--level LEVEL] [--seed N] -o FILE
       quarvel-cli grade FILE [--profile]
       quarvel-cli hint FILE [--apply -o OUT]
       quarvel-cli import CODE -o FILE
       quarvel-cli export FILE --to url|id
       quarvel-cli export FILE --to png|svg|pdf [--solution] [-o OUT] [OPTIONS]
       quarvel-cli booklet FILE... -o BOOK.pdf [--solutions] [--per-page N] [OPTIONS]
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

count reads the clues of FILE (a puzzle, or the puzzle of a saved game; its moves are
not looked at) and counts the single loops that meet them, up to two:

  solutions: 0     no loop meets the clues
  solutions: 1     exactly one does: the puzzle is sound
  solutions: 2+    two or more do: a clue is missing somewhere

Exit status: 0 for exactly one, 1 for none or several, 2 as for check.

solve does the same count and writes an answer to OUT as a saved game in the program's
own layout: every line of the loop raised, then every other edge crossed (vertical edges
first), with 0 seconds. The playing panel's Open shows it solved, and "check OUT" says
"solved: yes". With several answers it writes one of them and says so; with none it
writes nothing. Exit status as for count; 2 also when OUT cannot be written.
)";

int Check(const std::string& path, std::ostream& out)
{
    const std::unique_ptr<TGame> game = ReadGame(path, true);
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

const char* CountText(TSolutionCount count)
{
    return count == scNone ? "0" : count == scOne ? "1" : "2+";
}

int ExitFor(TSolutionCount count)
{
    return count == scOne ? kExitSolved : kExitNotSolved;
}

int Count(const std::string& path, std::ostream& out)
{
    const TSolveResult result = CountSolutions(CluesOf(*ReadGame(path, false)));
    out << "solutions: " << CountText(result.Count) << "\n";
    return ExitFor(result.Count);
}

int Solve(const std::string& path, const std::string& outPath, std::ostream& out)
{
    const std::unique_ptr<TGame> game = ReadGame(path, false);
    const TSolveResult result = CountSolutions(CluesOf(*game));
    out << "solutions: " << CountText(result.Count) << "\n";
    if (result.Count == scNone) {
        out << "nothing written: no loop meets the clues\n";
        return kExitNotSolved;
    }
    PlaceSolution(*game, result.Solutions.front());
    game->ElapsedSeconds = 0;
    SaveToFile(*game, outPath, true);
    if (result.Count == scSeveral)
        out << "written: " << outPath << " (one of several answers)\n";
    else
        out << "written: " << outPath << "\n";
    return ExitFor(result.Count);
}

#ifdef QUARVEL_PRINT
const char* const kExportFormats = "url|id|png|svg|pdf";
const char* const kBookletWords = ", \"booklet FILE... -o BOOK.pdf\"";
#else
const char* const kExportFormats = "url|id";
const char* const kBookletWords = "";
#endif

// The command words after the program's name, or an empty command when they do not fit.
struct TCommand {
    std::string name;
    std::string file;
    std::string output;
};

TCommand ParseCommand(const std::vector<std::string>& args)
{
    if (args.size() == 2 && (args[0] == "check" || args[0] == "count")) return {args[0], args[1], ""};
    if (args.size() == 4 && args[0] == "solve") {
        if (args[2] == "-o") return {"solve", args[1], args[3]};
        if (args[1] == "-o") return {"solve", args[3], args[2]};
    }
    return {};
}

} // namespace

std::unique_ptr<TGame> ReadGame(const std::string& path, bool withMoves)
{
    TLineList memo;
    memo.LoadFromFile(path);
    // TGame holds its fixed history and trace arrays inline: too large for the stack.
    auto game = std::make_unique<TGame>();
    LoadFromMemo(*game, memo, withMoves);
    return game;
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kHelp << kGenerateHelp << kHintHelp << kAssistHelp << kCodeHelp;
#ifdef QUARVEL_PRINT
        out << kPrintHelp;
#endif
        return 0;
    }
#ifdef QUARVEL_PRINT
    if (const int status = RunPrintCommand(args, out, err); status >= 0) return status;
#endif
    if (const int status = RunGenerateCommand(args, out, err); status >= 0) return status;
    if (const int status = RunHintCommand(args, out, err); status >= 0) return status;
    if (const int status = RunAssistCommand(args, out, err); status >= 0) return status;
    if (const int status = RunCodeCommand(args, out, err); status >= 0) return status;
    const TCommand command = ParseCommand(args);
    if (command.name.empty()) {
        err << "quarvel-cli: expected \"check FILE\", \"count FILE\", \"solve FILE -o OUT\", \"generate "
               "...\", \"grade FILE\", \"hint FILE\", \"assist FILE\", \"import CODE -o FILE\", \"export "
               "FILE --to "
            << kExportFormats << "\"" << kBookletWords << " or \"--help\"\n";
        return kExitUnreadable;
    }
    try {
        if (command.name == "count") return Count(command.file, out);
        if (command.name == "solve") return Solve(command.file, command.output, out);
        return Check(command.file, out);
    } catch (const std::exception& error) {
        err << "quarvel-cli: " << error.what() << "\n";
        return kExitUnreadable;
    }
}

} // namespace quarvel
