// A move only a guess finds is explained by the guess's chain: each step follows by the
// weaker rules from the position, the supposition and the steps before it, and at the end
// the failure shows where the chain says.
#include "board/clue_grid.h"
#include "files/loopy_description.h"
#include "solver/colour_conflict.h"
#include "solver/generator.h"
#include "solver/hint.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace quarvel::test {
namespace {

constexpr TLatticePos kAround[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The position as a map, read the way a player looks at it.
class TLook {
public:
    TLook(const TClueGrid& clues, const TKnownEdges& known)
        : clues_(clues)
    {
        for (const TKnownEdge& edge : known)
            states_[{edge.Edge.Row, edge.Edge.Col}] = edge.State;
    }
    int8_t operator()(TLatticePos p) const
    {
        if (p.Row < 1 || p.Col < 1 || p.Row > 2 * clues_.Rows() + 1 || p.Col > 2 * clues_.Cols() + 1)
            return esCrossed;
        const auto found = states_.find({p.Row, p.Col});
        return found == states_.end() ? esBlank : found->second;
    }
    int Count(TLatticePos at, int8_t state) const
    {
        int n = 0;
        for (const TLatticePos step : kAround)
            n += (*this)({at.Row + step.Row, at.Col + step.Col}) == state;
        return n;
    }
    int Lines() const
    {
        return static_cast<int>(
            std::count_if(states_.begin(), states_.end(), [](auto& s) { return s.second == esLine; }));
    }
    // The length of the closed loop through the line `edge`, 0 when its lines do not close.
    int LoopThrough(TLatticePos edge) const
    {
        TLatticePos dot
            = edge.Row % 2 ? TLatticePos {edge.Row, edge.Col - 1} : TLatticePos {edge.Row - 1, edge.Col};
        const TLatticePos start = dot;
        TLatticePos via = edge;
        for (int length = 1; length <= Lines(); ++length) {
            dot = {2 * via.Row - dot.Row, 2 * via.Col - dot.Col};
            if (dot == start) return length;
            if (Count(dot, esLine) != 2) return 0;
            for (const TLatticePos step : kAround) {
                const TLatticePos next {dot.Row + step.Row, dot.Col + step.Col};
                if (!(next == via) && (*this)(next) == esLine) {
                    via = next;
                    break;
                }
            }
        }
        return 0;
    }
    void Set(TLatticePos edge, int8_t state) { states_[{edge.Row, edge.Col}] = state; }
    bool CluesMet() const
    {
        for (int i = 1; i <= clues_.Rows(); ++i)
            for (int j = 1; j <= clues_.Cols(); ++j)
                if (clues_.Clue(i, j) != kNoClue && Count({2 * i, 2 * j}, esLine) != clues_.Clue(i, j))
                    return false;
        return true;
    }

private:
    const TClueGrid& clues_;
    std::map<std::pair<int, int>, int8_t> states_;
};

// The open edges round `places`, each once.
std::vector<TLatticePos> OpenAround(const TLook& look, const std::vector<TLatticePos>& places)
{
    std::vector<TLatticePos> open;
    for (const TLatticePos at : places)
        for (const TLatticePos d : kAround) {
            const TLatticePos e {at.Row + d.Row, at.Col + d.Col};
            if (look(e) == esBlank && std::find(open.begin(), open.end(), e) == open.end()) open.push_back(e);
        }
    return open;
}

// Every way to set the open edges around the reason's clues and dots that meets them all
// gives the step's edge the step's state. Reasons that look farther are left to the
// deduction.
bool StepHolds(const TClueGrid& clues, const TKnownEdges& known, const TChainStep& step)
{
    TLook look(clues, known);
    const TLatticePos edge {step.Move.Edge.Row, step.Move.Edge.Col};
    if (step.Reason.Kind == rkNoSmallLoop) {
        look.Set(edge, esLine);
        const int loop = look.LoopThrough(edge);
        return step.Move.State == esCrossed && loop > 0 && (loop < look.Lines() || !look.CluesMet());
    }
    std::vector<TLatticePos> places = step.Reason.Cells;
    places.insert(places.end(), step.Reason.Dots.begin(), step.Reason.Dots.end());
    const std::vector<TLatticePos> open = OpenAround(look, places);
    const bool local
        = step.Reason.Kind != rkInsideOutside && step.Reason.Kind != rkLoopDone && !places.empty();
    if (!local || open.size() > 16) {
        const TDeduction follows = Deduce(clues, known, rfHard);
        return std::any_of(follows.Forced.begin(), follows.Forced.end(),
            [&](const TForcedEdge& f) { return f.Edge == step.Move.Edge && f.State == step.Move.State; });
    }
    for (unsigned way = 0; way < (1u << open.size()); ++way) {
        for (size_t k = 0; k < open.size(); ++k)
            look.Set(open[k], way >> k & 1 ? esLine : esCrossed);
        const bool meets = std::all_of(places.begin(), places.end(), [&](TLatticePos at) {
            const int lines = look.Count(at, esLine);
            return at.Row % 2 ? lines == 0 || lines == 2 : lines == clues.Clue(at.Row / 2, at.Col / 2);
        });
        if (meets && look(edge) != step.Move.State) return false;
    }
    return true;
}

// Whether some way of the open edges `open[k..]` meets every place round them: each clue its
// count, each dot none or two, and no line closes a loop that is not the answer.
bool SomeWayMeets(const TClueGrid& clues, TLook& look, const std::vector<TLatticePos>& places,
    const std::vector<TLatticePos>& open, size_t k)
{
    const bool fits = std::all_of(places.begin(), places.end(), [&](TLatticePos at) {
        const int lines = look.Count(at, esLine), blank = look.Count(at, esBlank);
        if (at.Row % 2) return lines <= 2 && !(lines == 1 && blank == 0);
        const int clue = clues.Clue(at.Row / 2, at.Col / 2);
        return lines <= clue && lines + blank >= clue;
    });
    if (!fits || k == open.size()) return fits;
    bool found = false;
    for (const int8_t state : {esLine, esCrossed}) {
        look.Set(open[k], state);
        const int loop = state == esLine ? look.LoopThrough(open[k]) : 0;
        if (loop > 0 && (loop < look.Lines() || !look.CluesMet())) continue;
        found = found || SomeWayMeets(clues, look, places, open, k + 1);
    }
    look.Set(open[k], esBlank);
    return found;
}

bool NoWayMeets(const TClueGrid& clues, TLook look, const std::vector<TLatticePos>& places)
{
    return !SomeWayMeets(clues, look, places, OpenAround(look, places), 0);
}

// The dots that edges not crossed join, in pieces: how many need the loop, by a line or by
// a clue of 1 to 3 whose edges that can still be lines all lie in one piece.
int PiecesThatNeedTheLoop(const TClueGrid& clues, const TLook& look)
{
    std::map<std::pair<int, int>, int> piece;
    int pieces = 0;
    for (int row = 1; row <= 2 * clues.Rows() + 1; row += 2)
        for (int col = 1; col <= 2 * clues.Cols() + 1; col += 2) {
            if (piece.count({row, col})) continue;
            std::vector<TLatticePos> walk {{row, col}};
            piece[{row, col}] = pieces;
            for (size_t k = 0; k < walk.size(); ++k)
                for (const TLatticePos step : kAround) {
                    const TLatticePos edge {walk[k].Row + step.Row, walk[k].Col + step.Col};
                    const TLatticePos next {edge.Row + step.Row, edge.Col + step.Col};
                    if (look(edge) != esCrossed
                        && piece.emplace(std::pair {next.Row, next.Col}, pieces).second)
                        walk.push_back(next);
                }
            ++pieces;
        }
    const auto pieceOf = [&](TLatticePos edge) {
        return edge.Row % 2 ? piece.at({edge.Row, edge.Col - 1}) : piece.at({edge.Row - 1, edge.Col});
    };
    std::vector<bool> needs(static_cast<size_t>(pieces), false);
    for (int row = 1; row <= 2 * clues.Rows() + 1; ++row)
        for (int col = 1 + row % 2; col <= 2 * clues.Cols() + 1; col += 2)
            if (look({row, col}) == esLine) needs[static_cast<size_t>(pieceOf({row, col}))] = true;
    for (int i = 1; i <= clues.Rows(); ++i)
        for (int j = 1; j <= clues.Cols(); ++j) {
            if (clues.Clue(i, j) == 0 || clues.Clue(i, j) == kNoClue) continue;
            std::vector<int> of;
            for (const TLatticePos step : kAround) {
                const TLatticePos edge {2 * i + step.Row, 2 * j + step.Col};
                if (look(edge) != esCrossed) of.push_back(pieceOf(edge));
            }
            if (!of.empty() && std::all_of(of.begin(), of.end(), [&](int p) { return p == of.front(); }))
                needs[static_cast<size_t>(of.front())] = true;
        }
    return static_cast<int>(std::count(needs.begin(), needs.end(), true));
}

bool FailureShows(const TClueGrid& clues, const TKnownEdges& known, const TGuessChain& chain)
{
    const TLook look(clues, known);
    const TLatticePos at = chain.FailsAt;
    const int clue = at.Row % 2 == 0 && at.Col % 2 == 0 ? clues.Clue(at.Row / 2, at.Col / 2) : kNoClue;
    switch (chain.Failure) {
    case fkClueTooMany:
        return clue != kNoClue && look.Count(at, esLine) > clue;
    case fkClueUnmet:
        return clue != kNoClue && look.Count(at, esLine) + look.Count(at, esBlank) < clue;
    case fkDotBranches:
        return at.Row % 2 == 1 && look.Count(at, esLine) > 2;
    case fkDeadEnd:
        return at.Row % 2 == 1 && look.Count(at, esLine) == 1 && look.Count(at, esBlank) == 0;
    case fkSmallLoop: {
        const int loop = look(at) == esLine ? look.LoopThrough(at) : 0;
        return loop > 0 && (loop < look.Lines() || !look.CluesMet());
    }
    case fkNearby:
        if (!chain.Ring.empty()) return NoWayMeets(clues, look, chain.Ring);
        [[fallthrough]];
    case fkInsideOutside: {
        // The rules fail before they decide anything more.
        const TDeduction deduction = Deduce(clues, known, chain.Failure == fkNearby ? rfNormal : rfHard);
        return deduction.Contradiction && deduction.Forced.empty();
    }
    case fkColours:
        return ColourConflict(clues, known).has_value();
    case fkCutOff:
        return PiecesThatNeedTheLoop(clues, look) >= 2;
    }
    return false;
}

// Empty when the chain holds: the supposition is the move's other state, every step is
// named and follows by the weaker rules, and the failure shows at the end.
std::string ChainFault(const TClueGrid& clues, const TKnownEdges& position, const THint& hint)
{
    if (!hint.Chain) return "no chain";
    const TGuessChain& chain = *hint.Chain;
    if (!(chain.Supposition.Edge == hint.Move.Edge) || chain.Supposition.State == hint.Move.State)
        return "the supposition is not the move's other state";
    TKnownEdges known = position;
    known.push_back({chain.Supposition.Edge, chain.Supposition.State});
    for (const TChainStep& step : chain.Steps) {
        const TForcedEdge& move = step.Move;
        if (step.Reason.Kind == rkTrial || !StepHolds(clues, known, step))
            return "step " + std::to_string(move.Edge.Row) + " " + std::to_string(move.Edge.Col)
                + " does not follow";
        known.push_back({move.Edge, move.State});
    }
    return FailureShows(clues, known, chain) ? "" : "the failure does not show";
}

int8_t AnswerState(const TLoopEdges& answer, TEdgePos edge)
{
    return std::find(answer.begin(), answer.end(), edge) != answer.end() ? esLine : esCrossed;
}

struct TWalkFigures {
    int Chains = 0;
    size_t Longest = 0;
    std::set<TFailureKind> Endings;
    bool NoWayShown = false; // a chain ended at clues and dots that no way meets
};

// Hint after hint from nothing to the end: each move is the answer's and is named, by a
// rule or by a chain that holds; the answer's own state of a guessed edge has no chain.
void SolveByHints(const TClueGrid& clues, const std::string& what, TWalkFigures& figures)
{
    const TSolveResult count = CountSolutions(clues);
    ASSERT_EQ(count.Count, scOne) << what;
    TKnownEdges position;
    for (;;) {
        const THint hint = FindHint(clues, position);
        if (hint.Kind == hkSolved) return;
        ASSERT_EQ(hint.Kind, hkMove) << what;
        ASSERT_FALSE(hint.FromAnswer) << what;
        ASSERT_EQ(hint.Move.State, AnswerState(count.Solutions.front(), hint.Move.Edge)) << what;
        if (hint.Reason.Kind == rkTrial) {
            ASSERT_EQ(ChainFault(clues, position, hint), "")
                << what << " at " << hint.Move.Edge.Row << " " << hint.Move.Edge.Col;
            // Supposing the answer's own state leads nowhere.
            const int8_t other = hint.Move.State == esLine ? esCrossed : esLine;
            EXPECT_FALSE(FindGuessChain(clues, position, {hint.Move.Edge, other, rfExpert})) << what;
            ++figures.Chains;
            figures.Longest = std::max(figures.Longest, hint.Chain->Steps.size());
            figures.Endings.insert(hint.Chain->Failure);
            figures.NoWayShown
                = figures.NoWayShown || (hint.Chain->Failure == fkNearby && !hint.Chain->Ring.empty());
        }
        position.push_back({hint.Move.Edge, hint.Move.State});
    }
}

std::vector<std::string> PeerCodes(const std::string& path, size_t most)
{
    std::ifstream in(path);
    std::vector<std::string> codes;
    for (std::string line; std::getline(in, line) && codes.size() < most;)
        if (!line.empty() && line[0] != '#') codes.push_back(line);
    return codes;
}

TEST(HintChain, EveryHintOfGeneratedPuzzlesIsNamedAndRight)
{
    TWalkFigures figures;
    for (const TRuleFamily level : {rfEasy, rfNormal, rfHard, rfExpert})
        for (const uint64_t seed : {1, 2, 3, 10, 19}) {
            if (seed > 3 && level != rfExpert) continue;
            const TGeneratedPuzzle made = GeneratePuzzle({8, 8, level, seed});
            ASSERT_TRUE(made.Found);
            SolveByHints(made.Clues, LoopyDescription(made.Clues), figures);
        }
    // The expert puzzles need guesses, and their chains stay short; among their endings are
    // a ring of cells whose colours disagree, lines cut off from one another, and clues and
    // dots that no way of their edges meets.
    EXPECT_GT(figures.Chains, 0);
    EXPECT_LE(figures.Longest, 40u);
    EXPECT_TRUE(figures.Endings.count(fkColours));
    EXPECT_TRUE(figures.Endings.count(fkCutOff));
    EXPECT_TRUE(figures.NoWayShown);
}

// The peer's puzzles need no guess; their walk shows that a chain is asked for only where
// no weaker rule names the move.
TEST(HintChain, EveryHintOfPeerPuzzlesIsNamedAndRight)
{
    TWalkFigures figures;
    for (const auto& [file, most] : {std::pair {std::string(QUARVEL_TEST_DATA) + "/loopy_20x20_hard.txt", 3},
             std::pair {std::string(QUARVEL_BENCH_DATA) + "/loopy_45x31.txt", 1}})
        for (const std::string& code : PeerCodes(file, static_cast<size_t>(most)))
            SolveByHints(ReadLoopyDescription(code), code, figures);
}

} // namespace
} // namespace quarvel::test
