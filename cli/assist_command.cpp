#include "assist_command.h"

#include "board/game.h"
#include "cli_command.h"
#include "files/puzzle_text.h"
#include "solver/assistant.h"
#include "solver/level_solver.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>

namespace quarvel {

const char* const kAssistHelp = R"(
assist FILE reads the clues of a puzzle being made and prints what its author may do, one
proposal a line, cells counted from 1 at the top left:

  quarvel-cli assist FILE [--symmetry S] [--keep-level easy|normal|hard|expert]
                          [--apply -o OUT]

  answers: 0|1|2+
  add: ROW COL VALUE  with several answers: the fewest clues, from the first answer found,
                      after which it is the only one
  conflict: ROW COL   with none: clues that cannot all hold, while any of them left out
                      gives an answer
  remove: ROW COL     with one: clues that can all go with the answer still one and still
                      solved at the level kept (the puzzle's own unless given)

With --symmetry (see generate) additions and removals go by the symmetry's groups of
cells. "add: none possible" says that no clue can tell two answers apart. --apply writes
the puzzle with the additions or removals made to OUT. Exit status: 0 done; 2 when a file
cannot be read or written or the command line is wrong.
)";

namespace {

const char* const kLevelNames[] = {"easy", "normal", "hard", "expert"};

struct TAssistArgs {
    std::string file;
    std::string output;
    bool apply = false;
    TSymmetry symmetry = syNone;
    std::optional<TRuleFamily> keepLevel;
};

std::optional<TAssistArgs> ParseAssist(const std::vector<std::string>& args, std::string& wrong)
{
    TAssistArgs parsed;
    for (size_t k = 1; k < args.size(); ++k) {
        const std::string& word = args[k];
        const bool valued = word == "-o" || word == "--symmetry" || word == "--keep-level";
        if (valued && k + 1 >= args.size()) {
            wrong = word + " wants a value";
            return std::nullopt;
        }
        if (word == "--apply") {
            parsed.apply = true;
        } else if (word == "-o") {
            parsed.output = args[++k];
        } else if (word == "--symmetry") {
            const std::optional<TSymmetry> symmetry = SymmetryNamed(args[++k]);
            if (!symmetry) {
                wrong = "--symmetry must be none, half, quarter, mirror-x, mirror-y, mirrors or diagonal";
                return std::nullopt;
            }
            parsed.symmetry = *symmetry;
        } else if (word == "--keep-level") {
            const auto found = std::find(std::begin(kLevelNames), std::end(kLevelNames), args[++k]);
            if (found == std::end(kLevelNames)) {
                wrong = "--keep-level must be easy, normal, hard or expert";
                return std::nullopt;
            }
            parsed.keepLevel = TRuleFamily(found - std::begin(kLevelNames));
        } else if (parsed.file.empty() && !word.starts_with("-")) {
            parsed.file = word;
        } else {
            wrong = "unknown word \"" + word + "\"";
            return std::nullopt;
        }
    }
    if (parsed.file.empty() || parsed.apply != !parsed.output.empty()) {
        wrong = "expected \"assist FILE [--symmetry S] [--keep-level LEVEL] [--apply -o OUT]\"";
        return std::nullopt;
    }
    return parsed;
}

// The proposal's clues, or nothing; the clues after it for --apply.
int Assist(const TAssistArgs& args, std::ostream& out, std::ostream& err)
{
    const std::unique_ptr<TGame> game = ReadGame(args.file, false);
    TClueGrid clues = CluesOf(*game);
    if (!SymmetryFits(args.symmetry, clues.Rows(), clues.Cols())) {
        err << "quarvel-cli assist: --symmetry " << SymmetryName(args.symmetry)
            << " needs as many rows as columns\n";
        return kExitUnreadable;
    }
    const TSolveResult count = CountSolutions(clues);
    if (count.Count == scSeveral) {
        out << "answers: 2+\n";
        const TAdditions additions = ProposeAdditions(clues, count.Solutions.front(), args.symmetry);
        if (!additions.Possible) out << "add: none possible\n";
        for (const TClueAt& add : additions.Clues) {
            out << "add: " << add.Cell.I << " " << add.Cell.J << " " << int(add.Clue) << "\n";
            clues.SetClue(add.Cell.I, add.Cell.J, add.Clue);
        }
    } else if (count.Count == scNone) {
        out << "answers: 0\n";
        for (const TCellPos& cell : FindConflict(clues).Cells)
            out << "conflict: " << cell.I << " " << cell.J << "\n";
    } else {
        out << "answers: 1\n";
        const std::optional<TRuleFamily> level = args.keepLevel ? args.keepLevel : LevelOf(clues);
        if (level) {
            for (const TCellPos& cell : ProposeRemovals(clues, *level, args.symmetry).Cells) {
                out << "remove: " << cell.I << " " << cell.J << "\n";
                clues.SetClue(cell.I, cell.J, kNoClue);
            }
        }
    }
    if (!args.apply) return 0;
    auto made = std::make_unique<TGame>();
    LayOutBoard(*made, clues);
    SaveToFile(*made, args.output, false);
    out << "written: " << args.output << "\n";
    return 0;
}

} // namespace

int RunAssistCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty() || args[0] != "assist") return -1;
    std::string wrong;
    const std::optional<TAssistArgs> parsed = ParseAssist(args, wrong);
    if (!parsed) {
        err << "quarvel-cli assist: " << wrong << "\n";
        return kExitUnreadable;
    }
    try {
        return Assist(*parsed, out, err);
    } catch (const std::exception& error) {
        err << "quarvel-cli: " << error.what() << "\n";
        return kExitUnreadable;
    }
}

} // namespace quarvel
