#pragma once

#include <cstdint>

namespace quarvel {

// Why a move was refused, and where: the dot that has two lines already, the clue whose
// lines are all drawn, or the history that holds no more moves.
struct TRefusal {
    enum TKind : uint8_t { DotFull, ClueMet, HistoryFull } Kind = HistoryFull;
    int EdgeRow = 0, EdgeCol = 0; // the edge the move was for
    int Row = 0, Col = 0; // the dot or the clue's cell
    int Clue = 0;
};

// How the engine tells its window what to redraw and when to beep. The engine never
// touches a window itself.
class BoardListener {
public:
    virtual ~BoardListener() = default;
    virtual void DrawElem(int row, int col) = 0; // one lattice element changed
    virtual void EdgeChanged(int, int) { } // an edge took a new state, before its redraw
    virtual void Beep() = 0; // a refused move
    virtual void Refused(const TRefusal&) { } // why, told just before the beep
    virtual void ShowTime(int32_t seconds) = 0; // the time panel shows this time played
};

// For running the engine without a window: the command-line tool, benchmarks, tests.
class NullListener : public BoardListener {
public:
    void DrawElem(int, int) override { }
    void Beep() override { }
    void ShowTime(int32_t) override { }
};

} // namespace quarvel
