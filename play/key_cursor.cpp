/*
 * Moves a keyboard cursor over the board's lattice, where cells have both coordinates even and
 * edges exactly one odd. Show places the cursor and has to come before Step, which refuses while
 * it is hidden. Step stores the new position and heading only once the target is accepted, so a
 * refused arrow changes neither.
 */
#include "key_cursor.h"

#include "board/game.h"

#include <algorithm>
#include <cstdlib>

namespace quarvel {

void TKeyCursor::Show(const TGame& game, bool editing, TLatticePos near)
{
    editing_ = editing;
    shown_ = true;
    const int R = game.RowCount, C = game.ColCount;
    if (editing) { // the nearest cell: both even
        pos_ = {std::clamp(near.Row / 2 * 2, 2, 2 * R), std::clamp(near.Col / 2 * 2, 2, 2 * C)};
        return;
    }
    // The nearest horizontal edge: an odd row, an even column.
    pos_ = {std::clamp(near.Row | 1, 1, 2 * R + 1), std::clamp(near.Col / 2 * 2, 2, 2 * C)};
}

bool TKeyCursor::Step(const TGame& game, int dRow, int dCol)
{
    if (!shown_ || std::abs(dRow) + std::abs(dCol) != 1) return false;
    TLatticePos next;
    if (editing_) {
        next = {pos_.Row + 2 * dRow, pos_.Col + 2 * dCol};
        if (next.Row < 2 || next.Col < 2 || next.Row > 2 * game.RowCount || next.Col > 2 * game.ColCount)
            return false;
        pos_ = next;
        return true;
    }
    const bool horizontal = pos_.Row % 2 == 1;
    const bool along = horizontal ? dCol != 0 : dRow != 0;
    if (along) {
        next = {pos_.Row + 2 * dRow, pos_.Col + 2 * dCol};
    } else { // from the dot the edge heads for
        // From the horizontal edge (3, 4) heading right, the dot is (3, 5), and an up arrow gives
        // the vertical edge (2, 5).
        const TLatticePos front = horizontal ? TLatticePos {pos_.Row, pos_.Col + headingCol_}
                                             : TLatticePos {pos_.Row + headingRow_, pos_.Col};
        next = {front.Row + dRow, front.Col + dCol};
    }
    if (!game.IsEdgeOfPuzzle(next.Row, next.Col)) return false;
    pos_ = next;
    // The other axis keeps its heading, which decides the end used at a later turn.
    if (dCol != 0) headingCol_ = dCol;
    if (dRow != 0) headingRow_ = dRow;
    return true;
}

} // namespace quarvel
