#pragma once

#include "board/lattice.h"
#include "core/colors.h"
#include "solver/symmetry.h"

#include "surface_overlay.h"

#include <vector>

namespace quarvel {

class TGame;
class TMyImage2;

// What the author's assistant proposes or finds, over the board while a puzzle is edited:
// the digits it would add, the clues that cannot all hold (framed), or the clues that can
// go (framed and struck through). Only marks: the board changes by the author's press alone.
class TAssistMarks : public TSurfaceOverlay {
    Q_OBJECT

public:
    enum TStyle { asAdd, asConflict, asRemove };
    struct TMark {
        TCellPos Cell;
        uint8_t Clue = kNoClue; // the digit to add, with asAdd
        friend bool operator==(const TMark&, const TMark&) = default;
    };

    TAssistMarks(TMyImage2* surface, const TGame& game);

    void Show(std::vector<TMark> marks, TStyle style, TColor colour);
    void Clear() { Show({}, asAdd, colour_); }
    // Shown while editing only, the marks kept for the editor's return.
    void FollowMode(bool editing);
    const std::vector<TMark>& Marks() const { return marks_; }
    TStyle Style() const { return style_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TMark> marks_;
    TStyle style_ = asAdd;
    TColor colour_ = 0;
    bool editing_ = false;
};

} // namespace quarvel
