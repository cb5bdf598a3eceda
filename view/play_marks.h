#pragma once

#include <cstddef>
#include <cstdint>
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

// The marks of every lattice element of rows and columns 0 .. 2 * count + 2, row by row;
// empty when nothing is shown.
class TPlayMarks {
public:
    TPlayMarks() = default;
    TPlayMarks(const TGame& game, TDisplayChoice choice);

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
    friend bool operator==(const TPlayMarks&, const TPlayMarks&) = default;

private:
    size_t Index(int row, int col) const { return static_cast<size_t>(row) * static_cast<size_t>(cols_) + col; }
    void Set(int row, int col, uint8_t bit) { bits_[Index(row, col)] |= bit; }

    TDisplayChoice choice_;
    int rows_ = 0;
    int cols_ = 0;
    std::vector<uint8_t> bits_;
};

} // namespace quarvel
