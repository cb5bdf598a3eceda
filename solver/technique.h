#pragma once

#include "board/board_geometry.h"
#include "deduce.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quarvel {

// An edge of a technique's fragment and its state (esLine or esCrossed), at a lattice
// position of the fragment as if it were a board of its own: cells at (2i, 2j) for i from 1
// to Rows and j from 1 to Cols, dots at odd positions, edges between.
struct TTechniqueEdge {
    TLatticePos At;
    int8_t State = 0;
    friend bool operator==(const TTechniqueEdge&, const TTechniqueEdge&) = default;
};

struct TTechniqueClue {
    TLatticePos At; // a cell of the fragment
    uint8_t Clue = 0;
    friend bool operator==(const TTechniqueClue&, const TTechniqueClue&) = default;
};

// Which sides of a fragment lie on the board's border; the others go on into the board.
enum TFragmentBorder : uint8_t { fbTop = 1, fbRight = 2, fbBottom = 4, fbLeft = 8 };

// A named technique of the puzzle: what a guide teaches, with a small fragment that shows it.
// The fragment is what the guide draws and what its soundness is checked on: with the clues
// and the given edges, every answer of every board that holds the fragment has the edges
// that follow. A fragment that goes on into the board assumes that the loop does not lie
// wholly inside it, which is why a hint names it only where a line or a clue beyond the
// fragment needs the loop. A fragment bordered on all four sides is a whole small board.
//
// Most techniques are patterns: the hint names one wherever its clues and given edges lie
// on the position, turned and mirrored in any of the eight ways. The others (ByRule) are the
// rules the hint checks by themselves, a clue's count, a dot's two lines, the loop, the
// colours, that hold for any clues and any length; their fragment is one example.
struct TTechnique {
    std::string_view Id; // the command line's name and the guide's page: lower case and hyphens
    TRuleFamily Family = rfEasy; // the weakest family of rules that finds what follows
    int Rows = 0; // of the fragment, in cells
    int Cols = 0;
    uint8_t Border = 0; // TFragmentBorder bits
    std::vector<TTechniqueClue> Clues;
    std::vector<TTechniqueEdge> Given; // known before
    std::vector<TTechniqueEdge> Follows; // what the technique decides
    std::vector<TLatticePos> Marked; // the cells and dots it looks at, outlined as the hint outlines them
    bool ByRule = false; // named by the rule that finds it, not by matching the fragment
};

// The catalogue, in the order a guide teaches it: the simplest first.
const std::vector<TTechnique>& Techniques();
// The technique of that Id; nullptr when there is none.
const TTechnique* TechniqueNamed(std::string_view id);

} // namespace quarvel
