#pragma once

#include "board/board_listener.h"

namespace quarvel {

// Command-button masks that reading a puzzle sets (bit 0 Open, then New, Save, Start,
// Undo, Pause, Continue, SaveAll, OpenAll).
constexpr int kButtonsPuzzleRead = 267; // read without moves: the editing panel's Open
constexpr int kButtonsGameRead = 331; // read with a moves section: ready to Continue

// What reading a puzzle asks of the window, beyond what the engine's listener already
// carries (DrawElem for each replayed move, Beep for a refused one, ShowTime for the time
// panel). The main window implements it and can hand itself to the engine as its listener.
class PuzzleHost : public BoardListener {
public:
    virtual void ResetView() = 0; // fit the view to a board of a new size
    virtual void DrawBoard() = 0; // draw the whole board afresh
    virtual void ProcessMessages() = 0; // let the window repaint between steps of a read
    virtual void SetButtons(int mask) = 0;
};

// For reading without a window: the command-line tool and tests.
class NullPuzzleHost : public PuzzleHost {
public:
    void DrawElem(int, int) override { }
    void Beep() override { }
    void ShowTime(const std::string&) override { }
    void ResetView() override { }
    void DrawBoard() override { }
    void ProcessMessages() override { }
    void SetButtons(int) override { }
};

} // namespace quarvel
