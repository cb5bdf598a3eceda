#pragma once

#include "game.h"
#include "play_analysis.h"

#include <cstdint>
#include <vector>

namespace quarvel {

// The flood of CellSides on the caller's buffers, which may be kept from one call to the
// next. settled(i, j, edgeRow, edgeCol) hears of each cell as its side becomes known, in
// the flood's order, with the edge that side came across: one of the frame, or the one from
// the cell that told it. Inline, for the displays redo it whole on moves that unsettle what
// is known.
template <typename Settled>
void FloodCellSides(const TGame& game, std::vector<TCellSide>& sides, std::vector<int32_t>& queue, Settled settled)
{
    const int rows = game.RowCount, cols = game.ColCount;
    sides.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), csUnknown);
    queue.clear();
    const auto index = [cols](int i, int j) { return static_cast<int32_t>((i - 1) * cols + (j - 1)); };
    const auto settle = [&](int i, int j, TCellSide side, int row, int col) {
        const int32_t cell = index(i, j);
        if (sides[static_cast<size_t>(cell)] != csUnknown) return;
        sides[static_cast<size_t>(cell)] = side;
        queue.push_back(cell);
        settled(i, j, row, col);
    };
    // The frame: a cross on it keeps the cell outside, a line puts it inside.
    const auto fromFrame = [&](int i, int j, int row, int col) {
        const int8_t state = game.Board.Unchecked(row, col).EdgeState();
        if (state != esBlank) settle(i, j, state == esCrossed ? csOutside : csInside, row, col);
    };
    for (int i = 1; i <= rows; ++i) {
        fromFrame(i, 1, 2 * i, 1);
        fromFrame(i, cols, 2 * i, 2 * cols + 1);
    }
    for (int j = 1; j <= cols; ++j) {
        fromFrame(1, j, 1, 2 * j);
        fromFrame(rows, j, 2 * rows + 1, 2 * j);
    }
    constexpr int kSteps[4][2] {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (size_t next = 0; next < queue.size(); ++next) {
        const int i = queue[next] / cols + 1, j = queue[next] % cols + 1;
        const TCellSide side = sides[static_cast<size_t>(queue[next])];
        for (const auto& [di, dj] : kSteps) {
            const int ni = i + di, nj = j + dj;
            if (ni < 1 || ni > rows || nj < 1 || nj > cols) continue;
            const int8_t state = game.Board.Unchecked(2 * i + di, 2 * j + dj).EdgeState();
            if (state == esBlank) continue;
            const TCellSide across = state == esCrossed ? side : (side == csInside ? csOutside : csInside);
            settle(ni, nj, across, 2 * i + di, 2 * j + dj);
        }
    }
}

} // namespace quarvel
