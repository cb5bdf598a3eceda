#pragma once

#include <cstdint>

namespace quarvel {

// How the engine tells its window what to redraw and when to beep. The engine never
// touches a window itself.
class BoardListener {
public:
    virtual ~BoardListener() = default;
    virtual void DrawElem(int row, int col) = 0; // one lattice element changed
    virtual void EdgeChanged(int, int) { } // an edge took a new state, before its redraw
    virtual void Beep() = 0; // a refused move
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
