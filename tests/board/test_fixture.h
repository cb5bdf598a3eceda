#pragma once

#include "board/game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarvel::test {

struct RecordingListener : BoardListener {
    std::vector<std::pair<int, int>> drawn;
    int beeps = 0;
    int32_t time = -1; // the time panel's last seconds; -1 before any
    void DrawElem(int row, int col) override { drawn.emplace_back(row, col); }
    void Beep() override { ++beeps; }
    void ShowTime(int32_t seconds) override { time = seconds; }
    void Forget()
    {
        drawn.clear();
        beeps = 0;
    }
};

struct Edge {
    int row, col;
};
inline Edge Top(int i, int j)
{
    return {2 * i - 1, 2 * j};
}
inline Edge Bottom(int i, int j)
{
    return {2 * i + 1, 2 * j};
}
inline Edge Left(int i, int j)
{
    return {2 * i, 2 * j - 1};
}
inline Edge Right(int i, int j)
{
    return {2 * i, 2 * j + 1};
}

// A game in the start state of play; rows hold "0".."3" for clues and anything else for none.
std::unique_ptr<TGame> MakeGame(const std::vector<std::string>& rows, BoardListener* listener = nullptr);
std::unique_ptr<TGame> MakeEmptyGame(int rows, int cols, BoardListener* listener = nullptr);

inline void Raise(TGame& g, Edge e)
{
    g.RaiseEdge(e.row, e.col);
}
inline void Lower(TGame& g, Edge e)
{
    g.LowerEdge(e.row, e.col);
}
inline int8_t State(const TGame& g, Edge e)
{
    return g.Board(e.row, e.col).EdgeState();
}

// Every invariant of a board in play: dot fields, Rest of cells and border, counters.
::testing::AssertionResult HoldsInvariants(const TGame& g);

} // namespace quarvel::test
