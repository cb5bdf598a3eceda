#pragma once

#include "search_state.h"

#include <cstdint>
#include <vector>

namespace quarvel {

// The loop-wide check that the local rules cannot make. The loop still to be found is one
// simple cycle in the graph whose vertices are the dots that can still take a line and
// whose edges are the open edges plus, for each path of lines drawn so far, one edge between
// the path's two ends. A simple cycle lies inside a single biconnected block of a graph, so
// every path and an open edge of every clue cell that still wants a line must lie in one
// block, and every open edge outside that block is off. This is what stops the search from
// walling a region off or leaving a dead end behind it, long before the board is full.
class TBlockCheck {
public:
    explicit TBlockCheck(const TSearchState& state);

    // Decides the edges that the block structure rules out. Returns how many were turned
    // off, or -1 when no single loop can hold the lines and the clues any more.
    int Run(TSearchState& state);

private:
    struct TFrame {
        int dot;
        int parentEdge; // the edge id it was reached by
        int nextDir; // 0..3 the four edges, 4 the path to its mate
    };
    bool ExploreFromLines(const TSearchState& state);
    bool ExploreFromClues(const TSearchState& state);
    void Explore(const TSearchState& state, int root);
    bool Step(const TSearchState& state, TFrame& frame);
    void CloseBlock(int parentEdge);
    int PickBlock(const TSearchState& state);
    int PickBlockWithoutLines(const TSearchState& state);
    uint32_t BlockOf(int edgeId) const;
    bool CellInBlock(const TSearchState& state, int cell, uint32_t id, bool openOnly) const;
    void Restart();

    std::vector<uint32_t> disc_; // discovery time of a dot; valid when above timeBase_
    std::vector<uint32_t> low_;
    std::vector<uint32_t> block_; // block of an open edge, or of the path whose lower end is here
    uint32_t time_ = 0;
    uint32_t timeBase_ = 0;
    uint32_t nextBlock_ = 0;
    uint32_t blockBase_ = 0;
    std::vector<TFrame> frames_;
    std::vector<int> edgeStack_; // edge ids: an open edge's position, or -1 - (lower end) for a path
    std::vector<int> blockPaths_; // paths in each block of this run
    std::vector<int> blockCells_; // clue cells touching each block of this run
    std::vector<int> visitedOpen_; // the open edges of this run's blocks
    int dirs_[4];
};

} // namespace quarvel
