#pragma once

#include "board/board_geometry.h"

namespace quarvel {

class TGame;

// The keyboard's place on the board. In play it is an edge, walked like a pen: an arrow
// along the edge goes on to the next edge that way, an arrow across it turns at the end it
// heads for, onto the edge leaving that dot that way. In the editor it is a cell, moved a
// cell at a time. It never leaves the board.
class TKeyCursor {
public:
    bool Shown() const { return shown_; }
    bool Editing() const { return editing_; }
    TLatticePos Pos() const { return pos_; } // the edge, or the cell's lattice position

    // Shows it on the element of its kind nearest to lattice (row, col), kept within the board.
    void Show(const TGame& game, bool editing, TLatticePos near);
    void Hide() { shown_ = false; }
    // One arrow: (dRow, dCol) is one of the four unit steps. False when it would leave the
    // board, and then nothing moves.
    bool Step(const TGame& game, int dRow, int dCol);

    friend bool operator==(const TKeyCursor&, const TKeyCursor&) = default;

private:
    bool shown_ = false;
    bool editing_ = false;
    TLatticePos pos_;
    int headingRow_ = 1; // the end of a vertical edge the pen heads for
    int headingCol_ = 1; // and of a horizontal one
};

} // namespace quarvel
