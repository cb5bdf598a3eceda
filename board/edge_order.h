#pragma once

namespace quarvel {

// Play order of the edges of a board of `rows` x `cols` cells: the vertical edges row by
// row, left to right, then the horizontal ones. CrossAllBlank crosses in this order and the
// solver lists an answer's lines in it, so a game made from an answer, and its saved
// moves, are the same wherever they are made.
template <typename Visit> void ForEachEdgeInPlayOrder(int rows, int cols, Visit visit)
{
    for (int i = 1; i <= rows; ++i)
        for (int j = 0; j <= cols; ++j)
            visit(2 * i, 2 * j + 1);
    for (int i = 0; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j)
            visit(2 * i + 1, 2 * j);
}

// Whether the edge at lattice (rowA, colA) comes before the one at (rowB, colB) in play
// order: vertical edges (even rows) first, then by row and column.
constexpr bool BeforeInPlayOrder(int rowA, int colA, int rowB, int colB)
{
    const bool aHorizontal = rowA % 2 != 0;
    const bool bHorizontal = rowB % 2 != 0;
    if (aHorizontal != bHorizontal) return bHorizontal;
    return rowA != rowB ? rowA < rowB : colA < colB;
}

} // namespace quarvel
