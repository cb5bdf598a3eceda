#pragma once

#include "board/clue_grid.h"
#include "color_classes.h"

#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <utility>
#include <vector>

namespace quarvel {

constexpr int8_t kOff = -1;
constexpr int8_t kOpen = 0;
constexpr int8_t kOn = 1;

struct TWayTables; // the local rules' masks, in local_rules.cpp

// How much of the local rules a propagation applies. The search always applies them all;
// the graded deduction steps up through them to tell which rules an inference needed. A
// template argument rather than a flag, so that the search's own code stays as it was.
enum TLocalRules : uint8_t {
    lrCounting, // clue counts, dot degree 0 or 2, no early loop
    lrCorners, // and the pairs of edges at the cells' corners
    lrAll, // and the colour parities
};

// The solver's working board. Positions are those of the board's lattice (rows 0..2R+2,
// columns 0..2C+2, one int p = row * Width() + column), so that a dot, a cell and an edge
// all reach their neighbours by p +- 1 and p +- Width(). The ring around the puzzle holds
// the outer "cells" and the edges that would leave the puzzle, which stay off for good, so
// no rule needs a case for the outline.
//
// Every change is recorded on a trail; UndoTo takes the board back to a mark without
// copying it. The path ends carry their partner ("mate"), so that closing a loop too early
// is seen in O(1).
class TSearchState {
public:
    explicit TSearchState(const TClueGrid& clues);

    struct TMark {
        size_t edges = 0;
        size_t mates = 0;
        size_t corners = 0;
        size_t colors = 0;
        size_t gaps = 0;
        int paths = 0;
        bool closed = false;
    };
    TMark Mark() const
    {
        return {edgeTrail_.size(), mateTrail_.size(), cornerTrail_.size(), colors_.Mark(), gapLog_.size(),
            paths_, closed_};
    }
    void UndoTo(const TMark& mark);

    // Decides edge `e` and queues what must be looked at again. False when the edge is
    // already decided the other way or when the line would close a loop that cannot be
    // the whole answer. Below lrAll the colour classes are left alone: they then know
    // nothing until RelateDecided.
    template <TLocalRules R = lrAll> bool Assign(int e, int8_t value);

    // Draws the local conclusions until nothing changes: clue counts, dot degree 0 or 2, no
    // early loop, the corner pairs and the colour parities (see local_rules.cpp and
    // color_rules.cpp), as far as R allows. False on a contradiction, or when a stop was
    // requested (Stopped()); the queue is then empty.
    template <TLocalRules R = lrAll> bool Propagate();

    // Changes the clue of a cell of the puzzle (kNoClue for none): a generator tries many
    // clue sets on one state. What the rules concluded from the old clue stays; change a
    // clue only where they have not run since the start or since the mark to go back to.
    void SetClue(int cell, int clue);
    // The dots and cells of a rectangle of lattice positions, clipped to the puzzle, to be
    // looked at again.
    void EnqueueArea(int top, int left, int bottom, int right);

    // Every dot and cell of the puzzle looked at again: what a stronger propagation needs
    // after weaker ones, whose facts it does not keep.
    void EnqueueAll();
    // The colour parities of every decided edge, for a state that has been assigned below
    // lrAll. False on a contradiction.
    bool RelateDecided();

    // Propagate looks at `stop` now and then; the token must outlive the state.
    void WatchStop(const std::stop_token* stop) { stop_ = stop; }
    // Propagate gave up for a stop request; nothing it said since counts.
    bool Stopped() const { return stopped_; }

    int Width() const { return width_; }
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int Pos(int row, int col) const { return row * width_ + col; }
    int RowOf(int p) const { return p / width_; }
    int ColOf(int p) const { return p % width_; }
    // The step from an edge to its end dots; the step across it reaches its two cells.
    int Along(int e) const { return horizontal_[e] ? 1 : width_; }
    int Across(int e) const { return horizontal_[e] ? width_ : 1; }

    int8_t State(int e) const { return state_[e]; }
    int Lines(int p) const { return on_[p]; } // lines at a dot or around a cell
    int Open(int p) const { return open_[p]; } // undecided edges at a dot or around a cell
    int Clue(int cell) const { return clue_[cell]; } // kNoClue outside the puzzle
    int Mate(int dot) const { return mate_[dot]; } // the other end of a path end's path
    int LineCount() const { return lineCount_; }
    int OpenEdgeCount() const { return openEdges_; }
    int PathCount() const { return paths_; }
    // A loop has been closed that meets every clue and holds every line: an answer.
    bool Closed() const { return closed_; }

    const std::vector<int>& Dots() const { return dots_; }
    const std::vector<int>& Edges() const { return edges_; } // vertical edges first, as CrossAllBlank
    const std::vector<int>& ClueCells() const { return clueCells_; } // clues 1..3: cells on the loop

    // Would a line on the open edge `x`, whose end dots are the two ends of one path,
    // close the loop that is the whole answer?
    bool ClosingIsAnswer(int x) const;

    // Where the latest contradiction was found: a dot, a cell or an edge.
    int ConflictAt() const { return conflictAt_; }

    // The edges in the order they were decided; those after a Mark's `edges` came since.
    int Decided(size_t k) const { return edgeTrail_[k]; }

private:
    void Layout(const TClueGrid& clues);
    void Enqueue(int p);
    void ClearQueue();
    template <TLocalRules R> bool Join(int a, int b);
    int StaleGap();
    void SetMate(int dot, int mate);
    void CountLineAtCell(int cell, int step);
    void UndoEdge(int e);
    template <TLocalRules R> bool CheckDot(int d);
    template <TLocalRules R> bool CheckCell(int c);
    template <TLocalRules R>
    uint16_t FittingWays(
        const TWayTables& tables, const int (&edges)[4], const int (&nodes)[4], int& known) const;
    template <TLocalRules R>
    bool Conclude(const TWayTables& tables, uint16_t ways, const int (&edges)[4], const int (&nodes)[4],
        const int (&corners)[4], int relatable);
    int Node(int cell) const { return inside_[cell] ? cell : 0; } // the ring is one outside cell
    bool Relate(int a, int b, int parity);
    bool DecideWithin(int member, int root);
    void SetCorner(int index, uint8_t mask);

    int rows_ = 0;
    int cols_ = 0;
    int width_ = 0;
    std::vector<int8_t> state_;
    std::vector<uint8_t> on_;
    std::vector<uint8_t> open_;
    std::vector<uint8_t> clue_;
    std::vector<uint8_t> horizontal_;
    std::vector<int> mate_;
    // What is still possible for the two edges of a cell that meet at one of its corners:
    // bit 2 * (horizontal edge on) + (vertical edge on), four corners a cell, top-left,
    // top-right, bottom-left, bottom-right. The cells and the dots both read and narrow
    // these, which carries "at most one", "at least one", "both or neither" and "exactly
    // one" from a cell across a dot to the next cell: the chains of 2s and the 3s at
    // their ends that a human solver follows diagonally.
    std::vector<uint8_t> corner_;
    std::vector<uint8_t> inside_; // a cell of the puzzle, not of the ring
    TColorClasses colors_;
    std::vector<int> members_; // scratch: the cells of a class being merged
    std::vector<int> borderEdges_;
    std::vector<int> dots_;
    std::vector<int> edges_;
    std::vector<int> clueCells_;

    int lineCount_ = 0;
    int openEdges_ = 0;
    int unmet_ = 0; // clue cells with fewer lines than their clue
    int over_ = 0; // clue cells with more lines than their clue
    int paths_ = 0; // open paths of lines
    bool closed_ = false;

    std::vector<int> edgeTrail_;
    // Edges left open between the ends of the one path, as closing them was the answer,
    // and each push (true) and drop (false) of them, for undoing.
    std::vector<int> openGaps_;
    std::vector<std::pair<int, bool>> gapLog_;
    std::vector<std::pair<int, int>> mateTrail_;
    std::vector<std::pair<int, uint8_t>> cornerTrail_;
    std::vector<int> queue_;
    size_t queueHead_ = 0;
    std::vector<uint8_t> queued_;
    int conflictAt_ = 0;
    const std::stop_token* stop_ = nullptr;
    bool stopped_ = false;
};

} // namespace quarvel
