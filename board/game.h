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
    bool OpensTrial = false; // the first move of a trial thrown away: Redo opens the trial again
};

// The lines of one answer, by lattice position, to tell the player's moves against.
class TAnswerLines {
public:
    TAnswerLines(int rows, int cols)
        : width_(2 * cols + 3)
        , lines_(static_cast<size_t>(width_) * static_cast<size_t>(2 * rows + 3), false)
    {
    }
    void Add(int row, int col) { lines_.at(Index(row, col)) = true; }
    bool Has(int row, int col) const { return lines_.at(Index(row, col)); }

private:
    size_t Index(int row, int col) const
    {
        return static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(col);
    }
    int width_;
    std::vector<bool> lines_;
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
    void UndoStep(); // the engine's part of the Undo button; never past the open trial's start
    bool CanUndo() const { return HistoryCount > UndoFloor(); }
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

    // Trials: guesses the player may keep or throw away, nested. A trial holds the moves
    // made since it was opened; Undo inside it stops at its start, where the moves before
    // belong to the level around it.
    void StartTrial();
    // The current trial's moves join the level around it; false with no trial open.
    bool KeepTrial();
    // Takes back every move of the current trial as one step, which Redo makes again with
    // the trial open; false with no trial open.
    bool ThrowAwayTrial();
    int TrialDepth() const { return static_cast<int>(TrialStarts.size()); }
    // The history's length when the current trial opened; 0 with none open.
    uint16_t UndoFloor() const { return TrialStarts.empty() ? 0 : TrialStarts.back(); }
    // The level of the trial whose move drew the line on the edge: 0 for an ordinary line,
    // or for an edge that holds no line.
    int TrialLevelOf(int row, int col) const;
    int TrialLevelOfEntry(int entry) const; // of the history's entry 1..HistoryCount
    // The history's length at the latest position that agrees with `answer` (no line off
    // it, no cross on it): the moves after it begin with the first mistake still standing.
    int LastSoundPosition(const TAnswerLines& answer) const;
    // Takes back the moves after `position` as one step that Redo makes again whole; how
    // many it took back.
    int TakeBackTo(int position);
    // Trials opened after the moves each start counts, as a kept game gives them back;
    // starts beyond the history, or before the one before them, open nothing.
    void OpenTrialsAt(const std::vector<int>& starts);
    std::vector<uint16_t> TrialStarts; // the history's length as each open trial began, outermost first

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
    void RedrawLinesAfter(int entry);
    size_t EdgeIndex(int row, int col) const
    {
        return static_cast<size_t>(row - kGridLow) * kGridSpan + static_cast<size_t>(col - kGridLow);
    }

    bool WalkLine(int a, int b, int c, int d);
    void MarkTraced(int row, int col);

    BoardListener* listener_;
    bool joining_ = false; // the moves being made join the step of the one before
    bool redoing_ = false; // they are made again: the redo list stays
    bool undoing_ = false; // a move is being taken back
    // By lattice position, the history's entry that drew the line an edge holds, 0 for none;
    // by entry, the one its edge's line had before a move took the line away.
    std::vector<uint16_t> lineSince_ = std::vector<uint16_t>(kGridSpan * kGridSpan, 0);
    std::vector<uint16_t> lineBefore_ = std::vector<uint16_t>(kHistoryCapacity + 1, 0);
};

} // namespace quarvel
