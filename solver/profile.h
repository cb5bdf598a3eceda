#pragma once

#include "board/clue_grid.h"
#include "deduce.h"
#include "hint_reason.h"
#include "solver.h"

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace quarvel {

// How many moves of a solve one technique made.
struct TTechniqueCount {
    std::string Name; // as ReasonName gives it, or "search" for a line only the answer gives
    TRuleFamily Family = rfEasy; // of the technique: the catalogue's, else its kind's
    int Moves = 0;
    friend bool operator==(const TTechniqueCount&, const TTechniqueCount&) = default;
};

struct TDifficultyProfile {
    bool Unique = false; // the clues have exactly one answer; nothing below holds otherwise
    bool Cancelled = false; // stopped from outside; nothing else holds
    std::optional<TRuleFamily> Level; // as LevelOf: nothing when it takes search
    int Score = 0; // 0..499: the level's hundred, and within it how much the stronger rules do
    std::vector<TTechniqueCount> Techniques; // those used, the weakest first
    int Moves[rfExpert + 2] = {}; // by the family the rules found them with; the last: search
    double Weight = 0; // of all the moves, as MoveWeight gives it
};

// What a line only the answer gives weighs: four times a move of the expert rules.
inline constexpr double kSearchWeight = 64;

// The difficulty of a puzzle as a person meets it: a solve from the empty board that
// always takes a move of the weakest technique that finds one, each named as the hint names
// it (ReasonName of ExplainMove) at the position it is made in. Weakest means the family of
// rules first, as Deduce and the hint go; within the easy family the kinds' order (a count
// at a clue, then at a dot, then what needs a line followed), and within a stronger family
// the first edge its pass decides, as the hint gives it. Where no rule decides an edge, a
// line of the answer is taken ("search") and the rules go on. The same clues give the same
// profile. RangeError as CountSolutions; a few tenths of a second on 30 x 30, up to two
// seconds for the hardest, most of it in the expert rules' trials.
TDifficultyProfile ProfileOf(const TClueGrid& clues, std::stop_token stop = {});
// The same for clues whose one answer is known already (CountSolutions' scOne), without
// counting again.
TDifficultyProfile ProfileOf(const TClueGrid& clues, const TLoopEdges& answer, std::stop_token stop = {});

// What a move counts for in the score: by the family of rules that found it, and for an
// easy one by its kind (ExplainMove's), so that the catalogue's names do not change it.
double MoveWeight(TRuleFamily found, TReasonKind kind);

// The score of moves weighing `weight` together on a board of `cells` cells with that
// level: the level's hundred (search, nothing, 400), and within it the weight per hundred
// cells, which draws nearer to the next hundred the greater it is but never reaches it.
int DifficultyScore(const std::optional<TRuleFamily>& level, double weight, int cells);

} // namespace quarvel
