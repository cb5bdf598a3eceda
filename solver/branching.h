#pragma once

#include "search_state.h"

#include <cstdint>
#include <vector>

namespace quarvel {

// How the search picks its next decision, and what it learns from its dead ends so that
// the next restart picks better.
//
// A decision is taken at a path end: the loop has to go on from there through exactly one
// of its open edges, so those are the choices, and between them they cover every answer.
// The end with the fewest ways on comes first. Among equals, the one whose neighbourhood
// has failed most often comes first: dead ends are counted where they were found, so after
// a restart the search settles the troubled spot before it commits elsewhere, instead of
// re-deciding, below an unlucky early choice, every independent spot in between. What is
// left is broken by a hash of the run number, so that runs differ.
class TBranching {
public:
    explicit TBranching(const TSearchState& state);

    struct TChoice {
        int edge;
        int8_t value;
    };
    struct TBranch {
        TChoice choices[3];
        int count = 0;
    };

    // The next decision on the current board; false when no edge is open.
    bool Choose(const TSearchState& state, int run, TBranch& branch) const;

    // A contradiction was found at this lattice position.
    void NoteConflict(int position);

private:
    bool ChooseAtEnd(const TSearchState& state, int run, TBranch& branch) const;
    void BranchAt(const TSearchState& state, int end, TBranch& branch) const;
    bool ChooseStart(const TSearchState& state, TBranch& branch) const;
    uint64_t Trouble(int dot) const;

    static constexpr int kReach = 6; // lattice steps: three cells

    int width_;
    int pad_; // the squares reach kReach rows beyond the lattice on either side
    std::vector<uint32_t> trouble_; // dead ends found near each position
};

} // namespace quarvel
