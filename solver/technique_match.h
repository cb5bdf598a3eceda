#pragma once

#include "edge_states.h"
#include "hint_reason.h"
#include "technique.h"

#include <optional>
#include <vector>

namespace quarvel {

struct TTechniqueMatch {
    const TTechnique* Technique = nullptr;
    std::vector<TLatticePos> Marked; // the technique's cells and dots where it lies, those on the board
};

// The pattern of the catalogue with the fewest clues and given edges that lies on the
// position, turned or mirrored, with `state` on `edge` among what follows; the catalogue's
// order breaks ties. Given crosses may lie beyond the frame, which crosses every edge there;
// a bordered side lies on the frame. Only where something beyond the fragment needs the loop.
std::optional<TTechniqueMatch> MatchTechnique(const TEdgeStates& states, TLatticePos edge, int8_t state);

// The technique that names a local proof by its shape, when no pattern does: a clue and the
// dots at its corners, clues corner to corner along a chain of dots, clues that share a dot,
// dots round one cell. Empty for another shape.
std::string_view ShapeTechnique(const TEdgeStates& states, const TMoveReason& proof);

// The technique of a move of the inside-and-outside family, when the lines and crosses of the
// position alone relate the cells either side of its edge: "colour-chain" through cells of the
// board, "even-crossings" through the outside. Empty when clues are needed as well.
std::string_view ColourTechnique(const TEdgeStates& states, TLatticePos edge, int8_t state);

// "cut-off" for a cross that the loop as one piece decides on the position as it stands: the
// edge lies outside the one part of the board, joined round every dot, that holds all the
// lines and the clues still short of lines. Empty otherwise.
std::string_view BlockTechnique(const TClueGrid& clues, const TKnownEdges& position, const TForcedEdge& move);

} // namespace quarvel
