#pragma once

#include "board_listener.h"
#include "core/colors.h"
#include "lattice.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quarvel {

constexpr uint8_t mkRaise = 0;
constexpr uint8_t mkLower = 1;

struct TMoveRec {
    int16_t Row = 0;
    int16_t Col = 0;
    uint8_t Kind = mkRaise;
    friend bool operator==(const TMoveRec&, const TMoveRec&) = default;
};

// A move taken back, to be made again by Redo, and whether it belongs to the step of the
// move before it (a cross-all is one step of many moves).
struct TRedoRec {
    TMoveRec Move;
    bool JoinsPrevious = false;
};

struct TTraceEntry {
    int16_t Row = 0;
    int16_t Col = 0;
};

constexpr int kHistoryCapacity = 65535; // entries 1..65535; entry 0 is never written
constexpr int kTraceCapacity = 65535;
constexpr int32_t kNoRecordSeconds = 3600000;

// The board and rules engine: lattice, counters, edge moves, history, tracing and the
// loop test. Everything the window needs to show goes out through the listener.
class TGame {
public:
    explicit TGame(BoardListener* listener = nullptr);
    void SetListener(BoardListener* listener);

    // Layout and play state
    void InitBoard();
    void ResetPlay();
    int CountClues() const; // cells with clue 1..3

    // Edge moves
    void RaiseEdge(int row, int col);
    void LowerEdge(int row, int col);
    void CrossAllBlank();

    // History. A step is one move, or all the moves of one cross-all; the history keeps
    // single moves either way, as a saved game does.
    void UndoLastMove(); // one move
    void UndoStep(); // the engine's part of the Undo button
    void RedoStep(); // makes again the step UndoStep took back last, until a new move
    bool CanRedo() const { return !RedoList.empty(); }
    void ReplayMove(int row, int col, int kind);

    // Tracing and the loop test
    bool TraceLoop(int r1, int c1, int r2, int c2);
    void ClearTrace();
    bool IsSingleLoop();

    bool IsEdgeOfPuzzle(int row, int col) const;
    // The moves made from now on join the step of the one before them, as a cross-all's do,
    // until told otherwise: a stroke of the mouse is one step.
    void JoinNextMoves(bool join) { joining_ = join; }
    bool HistoryFull() const { return HistoryCount == kHistoryCapacity; }

    TLattice Board;
    TGridIndex RowCount = 10;
    TGridIndex ColCount = 10;
    int32_t LineCount = 0;
    int32_t MetCount = 0;
    int32_t ClueCount = 0;

    std::array<TMoveRec, kHistoryCapacity + 1> History {};
    uint16_t HistoryCount = 0;
    std::array<bool, kHistoryCapacity + 1> JoinsPrevious {}; // of the step of the entry before it
    std::vector<TRedoRec> RedoList; // the next step to make again last

    std::array<TTraceEntry, kTraceCapacity + 1> TraceList {};
    int32_t TraceCount = 0;
    TColor LineColor = clBlack; // blue from the first ResetPlay or ClearTrace on

    // The clock as the game knows it; the window pushes time in.
    int32_t BaseSeconds = 0;
    int32_t ElapsedSeconds = 0;
    int32_t BestSeconds = kNoRecordSeconds;

private:
    bool StepUp(int row, int col); // false when the rules refuse it
    void StepDown(int row, int col);
    void StepDots(int row, int col, int sign);
    std::optional<TRefusal> RuleBroken(int row, int col);
    void RefuseHistoryFull(int row, int col);
    void TakeRest(TGridElem& elem);
    void GiveRest(TGridElem& elem);
    void Redraw3x3(int row, int col);
    void AppendMove(int row, int col, uint8_t kind);
    void CheckEdgeOfPuzzle(int row, int col) const;

    bool WalkLine(int a, int b, int c, int d);
    void MarkTraced(int row, int col);

    BoardListener* listener_;
    bool joining_ = false; // the moves being made join the step of the one before
    bool redoing_ = false; // they are made again: the redo list stays
};

} // namespace quarvel
