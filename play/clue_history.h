#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarvel {

// A clue to set on the cell (Row, Col), counted from 1: 0..3, or kNoClue to clear it.
struct TClueEdit {
    int Row = 0;
    int Col = 0;
    int Clue = 0;
};

// The editor's undo and redo: each step is the clues one change set, with what each cell
// held before, so a step taken back puts every cell of it back at once. A new step after
// some were taken back drops those: they can no longer be made again.
class TClueHistory {
public:
    struct TChange {
        int Row, Col;
        uint8_t Before, After;
    };
    using TStep = std::vector<TChange>;

    void Clear();
    void Add(TStep step);
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step to take back or make again; the caller applies it (Before for an undo,
    // After for a redo, in reverse order for an undo).
    const TStep& Undo();
    const TStep& Redo();
    // How many steps are made: the same depth reached again holds the same clues.
    size_t Depth() const { return done_; }

private:
    std::vector<TStep> steps_;
    size_t done_ = 0;
};

} // namespace quarvel
