#pragma once

#include "board/board_geometry.h"
#include "board/clue_grid.h"
#include "color_classes.h"
#include "edge_states.h"
#include "solver.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quarvel {

// Where inside and outside cannot be told apart: the clue's cell, the dot, or the edge at
// which the cells' relations run into each other, and the cells whose relations disagree
// (the outside of the board left out), each next to the one before it in the chain of
// relations that shows it.
struct TColourConflict {
    TLatticePos At;
    std::vector<TLatticePos> Ring;
};

// What the lines and crosses tell of the cells' colours, inside or outside, together with
// what each clue and each dot allows around it: a crossed edge joins two cells of one
// colour, a line two of different colours, and a clue or dot whose every way that fits
// gives two of its cells the same relation relates them as well. Nothing else is decided:
// this is what a player sees by colouring the cells, and it stops at the first place where
// the relations leave a clue or a dot no way at all, or where a ring of them disagrees.
// Edges are added one at a time, as a guess's chain goes on.
class TColourClosure {
public:
    TColourClosure(const TClueGrid& clues, const TKnownEdges& position);

    // False once the colours disagree.
    bool Add(TLatticePos edge, int8_t state);
    const std::optional<TColourConflict>& Conflict() const { return conflict_; }

private:
    struct TJoin {
        int A, B;
    };

    bool Decide(TLatticePos edge, int8_t state);
    void Settle();
    bool Look(TLatticePos place);
    int Node(TLatticePos cell) const;
    TLatticePos CellOf(int node) const;
    void Enqueue(TLatticePos place);
    void EnqueueAround(int node);
    bool Relate(int a, int b, int parity, TLatticePos at);
    void Fail(TLatticePos at, const std::vector<std::pair<int, int>>& pairs);
    std::vector<int> PathBetween(int from, int to) const;

    const TClueGrid& clues_;
    TEdgeStates states_;
    TColorClasses classes_;
    std::vector<TJoin> joins_; // the relations taken, a forest over the cells
    std::vector<TLatticePos> queue_;
    std::vector<char> queued_;
    std::optional<TColourConflict> conflict_;
};

// The conflict of the closure of `position`, if there is one.
std::optional<TColourConflict> ColourConflict(const TClueGrid& clues, const TKnownEdges& position);

} // namespace quarvel
