#include "generate_command.h"

#include "board/game.h"
#include "cli_command.h"
#include "board/lattice.h"
#include "files/puzzle_text.h"
#include "solver/generator.h"
#include "solver/level_solver.h"
#include "solver/profile.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <utility>

namespace quarvel {

const char* const kGenerateHelp = R"(
generate makes a new puzzle with exactly one answer and writes it to FILE in the
program's own layout:

  quarvel-cli generate --rows R --cols C [--level easy|normal|hard|expert]
                       [--symmetry none|half|quarter|mirror-x|mirror-y|mirrors|diagonal]
                       [--seed N] -o FILE

R and C are 1..125, the level is normal unless given. With a symmetry the cells with a
number keep it (the numbers themselves follow the answer): half, a half turn about the
middle, as most published puzzles; quarter, a quarter turn; mirror-x, left and right
mirrored; mirror-y, top and bottom; mirrors, both; diagonal, mirrored across the diagonal
from the top left. quarter and diagonal need as many rows as columns. No group of cells
that the symmetry pairs could lose its numbers. The level is what it takes to solve
the puzzle without guessing: easy, clue counting and two lines or none at every dot;
normal, also the pairs of edges at cell corners and the patterns of 3s; hard, also the
inside and outside of the loop; expert, also trying one edge each way. The same size,
level and seed give the same puzzle; without --seed one is chosen. It prints

  level: LEVEL     the level of the puzzle made: the one asked unless the board is
                   too small for it
  clues: N         cells with a number
  seed: N          the seed, to make the same puzzle again

Exit status: 0 written; 2 for a wrong command line, a size no puzzle of any level fits
(1 x 1), or when FILE cannot be written.

grade FILE [--profile] reads the clues of FILE and prints the weakest level that solves
it, or "beyond" when it takes search:

  level: easy|normal|hard|expert|beyond

With --profile it then solves the puzzle from the empty board the way the hint leads, the
weakest rules first, and prints how hard that was:

  score: N              0..499, growing with the difficulty: the level's hundred (easy 0,
                        normal 100, hard 200, expert 300, beyond 400) and within it how
                        much of the solve the stronger rules do for the size of the board
  technique: NAME N     for each technique the solve used, the weakest first: how many
                        moves needed it ("search" for lines only the answer gives)

Exit status: 0 for a puzzle with one answer; 1, with "solutions: 0" or "solutions: 2+"
instead, for none or several; 2 when the file cannot be read.
)";

namespace {

const char* const kLevelNames[] = {"easy", "normal", "hard", "expert"};

struct TGenerateArgs {
    TGenerateRequest request;
    bool seeded = false;
    std::string output;
};

std::optional<long long> Number(const std::string& text)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The options of generate, or a message saying what is wrong with them.
std::optional<TGenerateArgs> ParseGenerate(const std::vector<std::string>& args, std::string& wrong)
{
    TGenerateArgs parsed;
    bool rows = false;
    bool cols = false;
    for (size_t k = 1; k < args.size(); k += 2) {
        const std::string& option = args[k];
        if (k + 1 >= args.size()) {
            wrong = option + " wants a value";
            return std::nullopt;
        }
        const std::string& value = args[k + 1];
        const std::optional<long long> number = Number(value);
        if (option == "--rows" || option == "--cols") {
            if (!number || *number < 1 || *number > kMaxCells) {
                wrong = option + " must be 1.." + std::to_string(kMaxCells) + ", not \"" + value + "\"";
                return std::nullopt;
            }
            (option == "--rows" ? parsed.request.Rows : parsed.request.Cols) = static_cast<int>(*number);
            (option == "--rows" ? rows : cols) = true;
        } else if (option == "--level") {
            const auto found = std::find(std::begin(kLevelNames), std::end(kLevelNames), value);
            if (found == std::end(kLevelNames)) {
                wrong = "--level must be easy, normal, hard or expert, not \"" + value + "\"";
                return std::nullopt;
            }
            parsed.request.Level = TRuleFamily(found - std::begin(kLevelNames));
        } else if (option == "--symmetry") {
            const std::optional<TSymmetry> symmetry = SymmetryNamed(value);
            if (!symmetry) {
                wrong = "--symmetry must be none, half, quarter, mirror-x, mirror-y, mirrors or diagonal, "
                        "not \""
                    + value + "\"";
                return std::nullopt;
            }
            parsed.request.Symmetry = *symmetry;
        } else if (option == "--seed") {
            uint64_t seed = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (error != std::errc() || end != value.data() + value.size()) {
                wrong = "--seed must be a whole number 0..18446744073709551615, not \"" + value + "\"";
                return std::nullopt;
            }
            parsed.request.Seed = seed;
            parsed.seeded = true;
        } else if (option == "-o") {
            parsed.output = value;
        } else {
            wrong = "unknown option \"" + option + "\"";
            return std::nullopt;
        }
    }
    if (!rows || !cols || parsed.output.empty()) {
        wrong = "expected \"generate --rows R --cols C [--level LEVEL] [--symmetry S] [--seed N] -o FILE\"";
        return std::nullopt;
    }
    if (!SymmetryFits(parsed.request.Symmetry, parsed.request.Rows, parsed.request.Cols)) {
        wrong = "--symmetry " + std::string(SymmetryName(parsed.request.Symmetry))
            + " needs as many rows as columns, not " + std::to_string(parsed.request.Rows) + " x "
            + std::to_string(parsed.request.Cols);
        return std::nullopt;
    }
    return parsed;
}

int Generate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::string wrong;
    std::optional<TGenerateArgs> parsed = ParseGenerate(args, wrong);
    if (!parsed) {
        err << "quarvel-cli generate: " << wrong << "\n";
        return kExitUnreadable;
    }
    if (!parsed->seeded) parsed->request.Seed = std::random_device()() * 0x100000000ull + std::random_device()();
    const TGeneratedPuzzle made = GeneratePuzzle(parsed->request);
    if (!made.Found) {
        err << "quarvel-cli generate: no puzzle of " << parsed->request.Rows << " x " << parsed->request.Cols
            << " cells can be solved without guessing\n";
        return kExitUnreadable;
    }
    auto game = std::make_unique<TGame>();
    LayOutBoard(*game, made.Clues);
    SaveToFile(*game, parsed->output, false);
    out << "level: " << kLevelNames[made.Level] << "\n"
        << "clues: " << made.ClueCount << "\n"
        << "seed: " << parsed->request.Seed << "\n";
    return 0;
}

int Grade(const std::string& path, bool withProfile, std::ostream& out)
{
    const TClueGrid clues = CluesOf(*ReadGame(path, false));
    const TSolveResult count = CountSolutions(clues);
    if (count.Count != scOne) {
        out << "solutions: " << (count.Count == scNone ? "0" : "2+") << "\n";
        return kExitNotSolved;
    }
    if (!withProfile) {
        const std::optional<TRuleFamily> level = LevelOf(clues);
        out << "level: " << (level ? kLevelNames[*level] : "beyond") << "\n";
        return kExitSolved;
    }
    const TDifficultyProfile profile = ProfileOf(clues, count.Solutions.front());
    out << "level: " << (profile.Level ? kLevelNames[*profile.Level] : "beyond") << "\n"
        << "score: " << profile.Score << "\n";
    for (const TTechniqueCount& technique : profile.Techniques)
        out << "technique: " << technique.Name << " " << technique.Moves << "\n";
    return kExitSolved;
}

// The file of "grade FILE [--profile]" and whether the profile is asked; no file when the
// words do not fit.
std::optional<std::pair<std::string, bool>> GradeWords(const std::vector<std::string>& args)
{
    if (args.size() == 2 && args[1] != "--profile") return std::pair {args[1], false};
    if (args.size() != 3) return std::nullopt;
    if (args[2] == "--profile" && args[1] != "--profile") return std::pair {args[1], true};
    if (args[1] == "--profile" && args[2] != "--profile") return std::pair {args[2], true};
    return std::nullopt;
}

} // namespace

int RunGenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty() || (args[0] != "generate" && args[0] != "grade")) return -1;
    const std::optional<std::pair<std::string, bool>> grade = GradeWords(args);
    if (args[0] == "grade" && !grade) {
        err << "quarvel-cli: expected \"grade FILE [--profile]\"\n";
        return kExitUnreadable;
    }
    try {
        return args[0] == "grade" ? Grade(grade->first, grade->second, out) : Generate(args, out, err);
    } catch (const std::exception& error) {
        err << "quarvel-cli: " << error.what() << "\n";
        return kExitUnreadable;
    }
}

} // namespace quarvel
