#pragma once

#include "board/board_geometry.h"
#include "board/clue_grid.h"
#include "board/lattice.h"
#include "core/errors.h"
#include "solver.h"

#include <vector>

namespace quarvel {

// Steps on the lattice from a cell or a dot to its four edges, and from an edge to its four
// neighbours across and along it.
inline constexpr TLatticePos kLatticeSteps[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

inline TLatticePos operator+(TLatticePos a, TLatticePos b)
{
    return {a.Row + b.Row, a.Col + b.Col};
}
inline TLatticePos operator-(TLatticePos a, TLatticePos b)
{
    return {a.Row - b.Row, a.Col - b.Col};
}
inline TLatticePos PosOf(TEdgePos edge)
{
    return {edge.Row, edge.Col};
}

// The edges of the board: its lines and crosses when it is solved.
inline size_t EdgesOf(const TClueGrid& clues)
{
    return static_cast<size_t>(clues.Rows() * (clues.Cols() + 1) + (clues.Rows() + 1) * clues.Cols());
}

struct TEdgeCount {
    int Lines = 0;
    int Open = 0;
};

// The lines and the open edges around a cell or a dot, on any board that gives an edge's
// state by its lattice position.
template <typename TBoard> TEdgeCount CountAround(const TBoard& board, TLatticePos p)
{
    TEdgeCount count;
    for (const TLatticePos step : kLatticeSteps) {
        const int8_t state = board(p + step);
        count.Lines += state == esLine;
        count.Open += state == esBlank;
    }
    return count;
}

// The position's edge states, for the hint's reasons, by lattice position. Beyond the frame everything reads
// as crossed, so that a dot on the frame is simply one with fewer edges.
class TEdgeStates {
public:
    TEdgeStates(const TClueGrid& clues, const TKnownEdges& position)
        : clues_(clues)
        , width_(2 * clues.Cols() + 3)
        , states_(static_cast<size_t>(width_) * static_cast<size_t>(2 * clues.Rows() + 3), esCrossed)
    {
        for (int row = 1; row <= 2 * clues.Rows() + 1; ++row)
            for (int col = 1 + row % 2; col <= 2 * clues.Cols() + 1; col += 2)
                At({row, col}) = esBlank;
        for (const TKnownEdge& known : position) {
            CheckEdge(known.Edge);
            Set(PosOf(known.Edge), known.State);
        }
    }

    int8_t operator()(TLatticePos edge) const { return Inside(edge) ? At(edge) : esCrossed; }
    // An edge of the board, as a chain of moves goes on or is taken back.
    void Set(TLatticePos edge, int8_t state)
    {
        int8_t& now = At(edge);
        lines_ += (state == esLine) - (now == esLine);
        now = state;
    }
    size_t Size() const { return states_.size(); }
    size_t Index(TLatticePos p) const { return static_cast<size_t>(p.Row * width_ + p.Col); }
    int LineCount() const { return lines_; }
    int Rows() const { return clues_.Rows(); }
    int Cols() const { return clues_.Cols(); }

    void CheckEdge(TEdgePos edge) const
    {
        if (!Inside({edge.Row, edge.Col}) || edge.Row % 2 == edge.Col % 2)
            throw LatticeError(TErrorKind::NoEdgeAt, edge.Row, edge.Col, "No edge of the board at lattice ");
    }
    bool IsDot(TLatticePos p) const { return Inside(p) && p.Row % 2 == 1 && p.Col % 2 == 1; }
    bool IsCell(TLatticePos p) const { return Inside(p) && p.Row % 2 == 0 && p.Col % 2 == 0; }
    // 0..3, or kNoClue for a cell without one and for anything that is no cell.
    uint8_t Clue(TLatticePos p) const { return IsCell(p) ? clues_.Clue(p.Row / 2, p.Col / 2) : kNoClue; }
    // A dot, or a cell with a clue: something that limits the lines around it.
    bool Limits(TLatticePos p) const { return IsDot(p) || Clue(p) != kNoClue; }

    // On the board's lattice, frame included.
    bool Inside(TLatticePos p) const
    {
        return p.Row >= 1 && p.Row <= 2 * Rows() + 1 && p.Col >= 1 && p.Col <= 2 * Cols() + 1;
    }

private:
    int8_t& At(TLatticePos p) { return states_[Index(p)]; }
    int8_t At(TLatticePos p) const { return states_[Index(p)]; }

    const TClueGrid& clues_;
    int width_;
    std::vector<int8_t> states_;
    int lines_ = 0;
};

} // namespace quarvel
