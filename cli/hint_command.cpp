#include "hint_command.h"

#include "board/game.h"
#include "cli_command.h"
#include "files/puzzle_text.h"
#include "solver/hint.h"
#include "solver/known_edges.h"

#include <iterator>
#include <memory>
#include <ostream>

namespace quarvel {

const char* const kHintHelp = R"(
hint FILE reads a saved game (or a puzzle: nothing played yet) as the playing panel's Open
reads it and prints what a player stuck there should hear:

  mistakes: N      followed by a line "ROW COL line|cross" for each of the player's edges
                   that the one answer does not have (what is right is not said)
  hint: line|cross ROW COL
  rule: easy|normal|hard|expert|answer
                   the next edge the weakest rules decide, and their level ("answer": no
                   rule decides one, so it is an edge of the answer)
  why: REASON      the rule itself, and after it the cells and dots it looks at as "at:
                   ROW COL ..." (no such lines for "answer"): the technique that explains
                   the move, one of zero, clue-full, clue-needs-rest, dot-full,
                   line-goes-on, dead-end, closed-pocket, small-loop, loop-done,
                   three-in-corner, one-in-corner, two-in-corner, three-crossed-corner,
                   one-crossed-corner, two-crossed-corners, three-line-into-corner,
                   one-line-into-corner, two-line-through, adjacent-3s, diagonal-3s,
                   diagonal-3s-with-2s, three-next-to-zero, one-one-diagonal,
                   three-one-diagonal, three-two-closed-corner, one-one-border,
                   three-diagonal-zero, one-one-corner, three-three-border,
                   one-three-border, two-one-corner, three-one-corner,
                   two-between-corners, one-corner-line-out, three-corners, two-corners,
                   one-corners, diagonal-chain, clues-round-a-dot, dots-round-a-cell,
                   colour-chain, colour-pair-at-3, colour-pair-at-1, colour-round-a-dot,
                   cut-off, even-crossings; else the kind of rule where no technique names it:
                   clue-corner, clues-nearby, inside-outside, trial
  why: guess       for a move that only a guess finds: the edge in its other state leads
                   to a contradiction, shown step by step by the weaker rules:
  step: line|cross ROW COL REASON
                   one line for each move that follows, with its rule as after "why:"
  contradiction: WHAT ROW COL
                   what fails at the end, and where (a cell, a dot, an edge of the loop):
                   clue-too-many, clue-unmet, dot-three-lines, dead-end, small-loop,
                   clues-nearby, inside-outside, colours-disagree (going round a ring of
                   cells, inside and outside do not agree), cut-off (the lines, or a clue's,
                   are cut off from the others)

ROW and COL are the lattice coordinates of the saved game's move lines. With --apply -o OUT
the game is written to OUT with that move appended. Exit status: 0 a hint was given; 1 none
("solved: yes", mistakes, "solutions: 0" or "solutions: 2+"; nothing written); 2 when a
file cannot be read or written or the command line is wrong.
)";

namespace {

const char* const kFamilyNames[] = {"easy", "normal", "hard", "expert"};

const char* StateName(int8_t state)
{
    return state == esLine ? "line" : "cross";
}

struct THintArgs {
    std::string file;
    std::string output; // with --apply
    bool apply = false;
};

bool ParseHint(const std::vector<std::string>& args, THintArgs& parsed)
{
    for (size_t k = 1; k < args.size(); ++k) {
        if (args[k] == "--apply") {
            parsed.apply = true;
        } else if (args[k] == "-o" && k + 1 < args.size()) {
            parsed.output = args[++k];
        } else if (parsed.file.empty() && !args[k].starts_with("-")) {
            parsed.file = args[k];
        } else {
            return false;
        }
    }
    return !parsed.file.empty() && parsed.apply == !parsed.output.empty();
}

void PrintReason(std::ostream& out, const TMoveReason& reason)
{
    out << "why: " << ReasonName(reason) << "\n";
    if (reason.Cells.empty() && reason.Dots.empty()) return;
    out << "at:";
    for (const auto* places : {&reason.Cells, &reason.Dots})
        for (const TLatticePos& at : *places)
            out << " " << at.Row << " " << at.Col;
    out << "\n";
}

void PrintChain(std::ostream& out, const TGuessChain& chain)
{
    out << "why: guess\n";
    for (const TChainStep& step : chain.Steps)
        out << "step: " << StateName(step.Move.State) << " " << step.Move.Edge.Row << " "
            << step.Move.Edge.Col << " " << ReasonName(step.Reason) << "\n";
    out << "contradiction: " << FailureName(chain.Failure) << " " << chain.FailsAt.Row << " "
        << chain.FailsAt.Col << "\n";
}

int Hint(const THintArgs& args, std::ostream& out)
{
    const std::unique_ptr<TGame> game = ReadGame(args.file, true);
    const THint hint = FindHint(CluesOf(*game), KnownEdgesOf(*game));
    switch (hint.Kind) {
    case hkMistakes:
        out << "mistakes: " << hint.Wrong.size() << "\n";
        for (const TKnownEdge& wrong : hint.Wrong)
            out << wrong.Edge.Row << " " << wrong.Edge.Col << " " << StateName(wrong.State) << "\n";
        return kExitNotSolved;
    case hkSolved:
        out << "solved: yes\n";
        return kExitNotSolved;
    case hkNoAnswer:
        out << "solutions: 0\n";
        return kExitNotSolved;
    case hkSeveral:
    case hkCancelled:
        out << "solutions: 2+\n";
        return kExitNotSolved;
    case hkMove:
        break;
    }
    const TEdgePos edge = hint.Move.Edge;
    out << "hint: " << StateName(hint.Move.State) << " " << edge.Row << " " << edge.Col << "\n"
        << "rule: " << (hint.FromAnswer ? "answer" : kFamilyNames[hint.Move.Family]) << "\n";
    if (hint.Chain)
        PrintChain(out, *hint.Chain);
    else if (!hint.FromAnswer)
        PrintReason(out, hint.Reason);
    if (!args.apply) return kExitSolved;
    if (hint.Move.State == esLine)
        game->RaiseEdge(edge.Row, edge.Col);
    else
        game->LowerEdge(edge.Row, edge.Col);
    game->ElapsedSeconds = game->BaseSeconds;
    SaveToFile(*game, args.output, true);
    out << "written: " << args.output << "\n";
    return kExitSolved;
}

} // namespace

int RunHintCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty() || args[0] != "hint") return -1;
    THintArgs parsed;
    if (!ParseHint(args, parsed)) {
        err << "quarvel-cli: expected \"hint FILE [--apply -o OUT]\"\n";
        return kExitUnreadable;
    }
    try {
        return Hint(parsed, out);
    } catch (const std::exception& error) {
        err << "quarvel-cli: " << error.what() << "\n";
        return kExitUnreadable;
    }
}

} // namespace quarvel
