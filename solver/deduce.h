#pragma once

#include "solver.h"

#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <vector>

namespace quarvel {

// The families of rules a person solves with, weakest first. Each level holds the ones
// before it, so a puzzle's grade is the weakest level whose rules finish it.
enum TRuleFamily : uint8_t {
    rfEasy, // clue counting, two lines or none at every dot, no loop closed early
    rfNormal, // pairs of edges at cell corners, 3s side by side or diagonal, 1s and 3s in corners
    rfHard, // inside and outside: the colour parities and the one region the loop stays in
    rfExpert, // one edge tried each way, to a contradiction
};

// An edge that the rules decided, and the weakest family that could decide it from the
// position at the time.
struct TForcedEdge {
    TEdgePos Edge;
    int8_t State = esLine; // esLine or esCrossed
    TRuleFamily Family = rfEasy;
    friend bool operator==(const TForcedEdge&, const TForcedEdge&) = default;
};

struct TDeduction {
    std::vector<TForcedEdge> Forced; // in the order found; the known edges are not repeated
    bool Contradiction = false; // no answer keeps the clues and the position
    bool Decided = false; // every edge is a line or crossed, without a contradiction
    bool Cancelled = false; // stopped from outside; the rest means nothing
};

// Applies the rules of the families up to `strongest`, without ever guessing, from the
// clues and the known edges until they decide nothing more. The weaker families go first:
// a stronger one is asked for a single edge only when the weaker ones are stuck, and after
// it the weaker ones go on. Every family is sound: an edge it forces has that state in
// every answer that keeps the position. Throws RangeError as CountSolutions does for a
// known edge off the board. A pure function like CountSolutions; `stop` is looked at
// between the steps.
TDeduction Deduce(const TClueGrid& clues, const TKnownEdges& known, TRuleFamily strongest = rfExpert,
    std::stop_token stop = {});

// The same, stopping once `most` edges are forced: the next moves of a hint, without the
// cost of the rest. Decided and Contradiction then speak of the position reached.
TDeduction DeduceFirst(const TClueGrid& clues, const TKnownEdges& known, size_t most,
    TRuleFamily strongest = rfExpert, std::stop_token stop = {});

// An edge whose other state the rules other than trials refute, and how many edges they
// decided from that state before they failed: the fewer, the sooner a player sees it.
struct TRefutedEdge {
    TForcedEdge Move; // of the expert family
    size_t Decided = 0;
};

// The open edges that the expert family's trial would decide, from the one sweep of the
// trial over the `most` open edges nearest `near`, ended once `enough` are found; the
// soonest refuted first (the nearer first among equals). Empty when the position itself
// fails, or when `stop` is asked for.
std::vector<TRefutedEdge> Refutations(const TClueGrid& clues, const TKnownEdges& known, TEdgePos near,
    size_t most = SIZE_MAX, size_t enough = SIZE_MAX, std::stop_token stop = {});

} // namespace quarvel
