#pragma once

#include "deduce.h"
#include "hint_reason.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

namespace quarvel {

// What a guess runs into at the end of its chain: the few failures a player can see on the
// board.
enum TFailureKind : uint8_t {
    fkClueTooMany, // a clue with more lines than it says
    fkClueUnmet, // a clue with too few open sides left for the lines it still needs
    fkDotBranches, // three lines at a dot
    fkDeadEnd, // a line ends at a dot with no way on
    fkSmallLoop, // a loop closed while other lines or unmet clues remain
    fkNearby, // the clues and dots near the place leave its pairs of corner edges no way
    fkInsideOutside, // no way to tell inside from outside agrees with the lines
    fkColours, // the cells of a ring, coloured inside or outside by the lines, crosses and clues, disagree
    fkCutOff, // crosses cut the lines, or a clue's, off from the others: the loop cannot be one
};

struct TChainStep {
    TForcedEdge Move;
    TMoveReason Reason; // on the position with the supposition and the steps before it
    friend bool operator==(const TChainStep&, const TChainStep&) = default;
};

struct TGuessChain {
    TForcedEdge Supposition; // the hinted edge in its other state
    std::vector<TChainStep> Steps; // each follows by the weaker rules from what came before
    TFailureKind Failure = fkInsideOutside;
    // Where it fails: the clue's cell or the dot, an edge of the small loop, else the last
    // edge decided.
    TLatticePos FailsAt;
    // fkColours: the cells whose relations disagree; fkNearby, where it shows: the clues and
    // dots that no way of their open edges meets without closing a loop that is not the
    // answer.
    std::vector<TLatticePos> Ring;
    friend bool operator==(const TGuessChain&, const TGuessChain&) = default;
};

// The command line's name of a failure: clue-too-many, clue-unmet, dot-three-lines,
// dead-end, small-loop, clues-nearby, inside-outside, colours-disagree, cut-off.
std::string_view FailureName(TFailureKind kind);

// Why `move`, a move of the expert family from `position`, holds: its edge in the other
// state, then the moves the weaker families make from there, up to the failure. Only the
// steps the failure needs are kept, traced back from it. None when the weaker families do
// not fail from the supposition (the expert family's own look ahead goes further), or not
// within `most` of their moves.
std::optional<TGuessChain> FindGuessChain(
    const TClueGrid& clues, const TKnownEdges& position, const TForcedEdge& move, size_t most = SIZE_MAX);

// A move of the expert family whose guess is short: `move` itself when its chain has no more
// than `enough` steps (its guess followed for a bounded number of the rules' moves, fewer on
// large boards), else the one with the shortest chain among `move` and the open edges whose
// guess the search's trial refutes soonest (of every open edge up to 30 x 30, of the nearest
// on larger boards). Each such edge's other state
// is forced in every answer, so any of them is as sound a hint as `move`.
struct TGuessedMove {
    TForcedEdge Move;
    std::optional<TGuessChain> Chain;
};
TGuessedMove ShortGuess(const TClueGrid& clues, const TKnownEdges& position, const TForcedEdge& move,
    size_t enough = 20, std::stop_token stop = {});

} // namespace quarvel
