#pragma once

#include "core/colors.h"
#include "solver/symmetry.h"

#include "surface_overlay.h"

namespace quarvel {

class TGame;
class TMyImage2;

// While a puzzle is edited with a symmetry in mind: the cells that the symmetry pairs with a
// cell holding a clue, but that hold none yet, each framed inside its edges, so the author
// sees what is still out of balance. Nothing is placed for the author.
class TSymmetryMarks : public TSurfaceOverlay {
    Q_OBJECT

public:
    TSymmetryMarks(TMyImage2* surface, const TGame& game);

    // The symmetry to follow (none shows nothing), and whether the board is being edited.
    void Show(TSymmetry symmetry, bool editing, TColor colour);
    // The clues changed: a mark may come or go anywhere on the board.
    void CluesChanged() { update(); }
    // The cells marked now, row by row.
    std::vector<TCellPos> Unpaired() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TSymmetry symmetry_ = syNone;
    TColor colour_ = 0;
};

} // namespace quarvel
