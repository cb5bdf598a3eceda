#pragma once

#include "board/board_geometry.h"
#include "board/play_analysis.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quarvel {

class TGame;

// What the player's displays add to a lattice element, as bits.
enum TMarkBits : uint8_t {
    mkWrongClue = 1, // the clue can no longer be met
    mkWrongDot = 2, // a line ends here with no way on
    mkWrongLoop = 4, // a line of a closed loop that cannot be the answer
    mkInside = 8, // a cell the player's edges put inside the loop
    mkOutside = 16,
};

struct TDisplayChoice {
    bool Mistakes = false;
    bool Sides = false;
    friend bool operator==(const TDisplayChoice&, const TDisplayChoice&) = default;
};

// The marks of every lattice element of rows and columns 0 .. 2 * count + 2, as
// FindMistakes and CellSides tell them; empty when nothing is shown. Follow keeps them up
// to date move by move at the cost of the elements a move touches, so that the displays
// cost a move next to nothing on the biggest board.
class TPlayMarks {
public:
    TPlayMarks() = default;
    TPlayMarks(const TGame& game, TDisplayChoice choice);

    // After the edges at `changed` (lattice positions, repeats allowed) took new states in
    // `game`: the marks brought up to date, and the elements whose marks changed appended
    // to `touched`.
    void Follow(const TGame& game, std::span<const TLatticePos> changed, std::vector<TLatticePos>& touched);

    uint8_t At(int row, int col) const
    {
        if (bits_.empty() || row < 0 || col < 0 || row >= rows_ || col >= cols_) return 0;
        return bits_[Index(row, col)];
    }
    bool Empty() const { return bits_.empty(); }
    const TDisplayChoice& Choice() const { return choice_; }
    bool SameShape(const TPlayMarks& other) const { return rows_ == other.rows_ && cols_ == other.cols_; }
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    bool SameMarks(const TPlayMarks& other) const { return bits_ == other.bits_; }
    int Conflicts() const { return conflicts_; }

private:
    struct TLoop {
        std::vector<TLatticePos> Edges;
        bool Wrong = false;
    };

    size_t Index(int row, int col) const { return static_cast<size_t>(row) * static_cast<size_t>(cols_) + col; }
    void Put(int row, int col, uint8_t bit, bool on);
    void JudgeClue(const TGame& game, int row, int col);
    void JudgeDot(const TGame& game, int row, int col);
    void JudgeLoops(const TGame& game);
    void DropLoopAt(int row, int col);
    void FindLoopAt(const TGame& game, int row, int col);
    void SetAllSides(const TGame& game);
    bool FollowSides(const TGame& game, bool single, TLatticePos edge, int8_t was);
    bool SpreadSides(const TGame& game, TLatticePos from);
    void Detach(const TGame& game, TLatticePos top);
    uint8_t SideOf(const TGame& game, TLatticePos cell) const;
    bool Disagrees(const TGame& game, TLatticePos edge) const;
    int CountConflicts(const TGame& game) const;
    void LocalChange(const TGame& game, int row, int col);

    TDisplayChoice choice_;
    int rows_ = 0;
    int cols_ = 0;
    std::vector<uint8_t> bits_;
    std::vector<int8_t> states_; // each edge's state when last followed
    std::vector<uint8_t> met_; // by clue cell: its lines equal its clue
    int unmet_ = 0;
    std::vector<TLoop> loops_; // the closed loops of lines
    std::vector<int> loopOf_; // by edge: 1 + the index of its loop, 0 for none
    std::vector<TLatticePos>* touched_ = nullptr; // while following
    std::vector<TCellSide> sides_; // by cell, for SetAllSides
    std::vector<int32_t> queue_;
    std::vector<uint8_t> seen_; // by lattice position, for Detach
    std::vector<int32_t> parent_; // by cell: the edge its side came across, -1 when unknown
    int conflicts_ = 0; // decided edges that contradict the sides on either side of them
};

} // namespace quarvel
