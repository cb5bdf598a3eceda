#pragma once

#include "deduce.h"
#include "hint_chain.h"
#include "hint_reason.h"
#include "solver.h"

#include <optional>
#include <stop_token>
#include <vector>

namespace quarvel {

enum THintKind : uint8_t {
    hkMove, // Move is the next edge the weakest rules decide
    hkMistakes, // Wrong lists the player's edges that the one answer does not have
    hkSolved, // every line of the answer is drawn and nothing is wrong
    hkNoAnswer, // the clues allow no loop
    hkSeveral, // they allow more than one
    hkCancelled,
};

struct THint {
    THintKind Kind = hkCancelled;
    TForcedEdge Move; // hkMove
    bool FromAnswer = false; // no rule decides an edge any more: Move is one of the answer's
    TMoveReason Reason; // hkMove from the rules: which rule decides Move, and where it looks
    // hkMove of the expert family: the guess of Move's other state and where it fails
    std::optional<TGuessChain> Chain;
    TKnownEdges Wrong; // hkMistakes: each with the state the player gave it
};

// What a player stuck at `position` should hear. With one answer, first whether any of the
// player's lines or crosses contradict it (only which, not what is right); else the first
// edge that the weakest rule family can decide from the position, and which family (for the
// expert family, one whose guess has a short chain, with that chain: ShortGuess). The
// position's edges are lattice positions as KnownEdges lists them. RangeError as Deduce.
THint FindHint(const TClueGrid& clues, const TKnownEdges& position, std::stop_token stop = {});

} // namespace quarvel
