#pragma once

#include "board/board_geometry.h"
#include "board/clue_grid.h"
#include "edge_states.h"
#include "hint_chain.h"
#include "hint_reason.h"
#include "solver.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The board a guess's chain is followed on, and the failures a player can see on it.
namespace quarvel::chain {

constexpr int kPosition = -1; // an edge the position knows, or an open one

// Edge states by lattice position, and for each edge of the chain which of its moves set
// it. Beyond the frame everything reads as crossed.
class TChainBoard {
public:
    TChainBoard(const TClueGrid& clues, const TKnownEdges& position)
        : states_(clues, position)
        , owners_(states_.Size(), kPosition)
    {
    }

    int8_t operator()(TLatticePos edge) const { return states_(edge); }
    int Owner(TLatticePos edge) const { return owners_[states_.Index(edge)]; }
    int LineCount() const { return states_.LineCount(); }
    int Rows() const { return states_.Rows(); }
    int Cols() const { return states_.Cols(); }
    bool Inside(TLatticePos p) const { return states_.Inside(p); }
    uint8_t Clue(TLatticePos cell) const { return states_.Clue(cell); }

    void Set(TLatticePos edge, int8_t state, int owner)
    {
        states_.Set(edge, state);
        owners_[states_.Index(edge)] = owner;
    }

    template <typename F> void ForEachEdge(F&& visit) const
    {
        for (int row = 1; row <= 2 * Rows() + 1; ++row)
            for (int col = 1 + row % 2; col <= 2 * Cols() + 1; col += 2)
                visit(TLatticePos {row, col});
    }

private:
    TEdgeStates states_;
    std::vector<int> owners_;
};

std::vector<TLatticePos> EdgesAround(TLatticePos p);

// What fails and where, and the edges that show it.
struct TFailure {
    TFailureKind Kind;
    TLatticePos At;
    std::optional<std::vector<TLatticePos>> Shown; // none: everything before
    std::vector<TLatticePos> Places; // fkNearby, when it shows: the clues and dots no way meets (NoWay)
    std::vector<TFailure> Others; // other failures on the same board, each shown
};

// A failure that closing a loop through the line `edge` makes: a loop that is not the answer.
std::optional<TFailure> SmallLoopAt(const TChainBoard& board, TLatticePos edge);

// The loop in one piece: the dots that edges not crossed join fall into pieces, and a piece
// needs the loop when it holds a line, or every edge a clue of 1 to 3 can still take. With
// two such pieces the loop cannot be one: the crosses round the smaller show it, with why
// each of the two needs the loop.
std::optional<TFailure> CutOff(const TChainBoard& board);

// No way of the open edges round `places` meets them all: each clue its number of lines,
// each dot none or two, and no line closing a loop that is not the answer. False as well
// where the search gives up.
bool NoWay(TChainBoard& board, const std::vector<TLatticePos>& places);

// The clues and dots of a few cells' square, one round an edge the chain decided, that leave
// their open edges no way; each set only as large as that needs, the fewest first.
std::vector<TFailure> NoWays(TChainBoard& board);

// A failure that setting `edge` has made plain at its own cells and dots.
std::optional<TFailure> FailureAt(const TChainBoard& board, TLatticePos edge);

// The edges a move's reason looks at, on the board as it was before the move; none when it
// looks at the whole board.
std::optional<std::vector<TLatticePos>> Premises(
    const TChainBoard& board, const TMoveReason& reason, const TForcedEdge& move);

// Every way of the open edges round `places` that meets them all gives `move` its state.
bool Forces(TChainBoard& board, const std::vector<TLatticePos>& places, const TForcedEdge& move);

// The move holds on the board by its reason alone: its clues and dots leave its edge no
// other state, or a line there would close a loop that is not the answer.
bool HoldsByItsPlaces(TChainBoard& board, const TMoveReason& reason, const TForcedEdge& move);

} // namespace quarvel::chain
