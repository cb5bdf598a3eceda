#include "search_state.h"

namespace quarvel {

// The local rules enumerate the 16 ways to set four edges: those around a cell (top,
// bottom, left, right) or those at a dot (up, down, left, right), bit k of a way for edge
// k. Everything known narrows the set of ways that still fit, a 16-bit mask; whatever all
// the fitting ways agree on is then decided. The masks for each kind of fact are made once,
// here, at compile time.
struct TWayTables {
    uint16_t edge[4][2]; // ways with edge k off / on
    uint16_t lines[5]; // ways with n lines
    uint16_t cornerValue[4][4]; // ways in which corner k's pair of edges has value v
    uint16_t cornerSet[4][16]; // ways in which it has a value of the set m
    uint16_t pair[6][2]; // ways in which the two cells of pair k have the same colour / not
};

namespace {

// The pairs of the four cells that the rules relate: a cell's four neighbours, or the
// four cells around a dot (up-left, up-right, down-left, down-right).
constexpr int kPairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};

// Each corner's pair of edges as (horizontal edge, vertical edge), by edge number.
// A cell: top-left, top-right, bottom-left, bottom-right. A dot: the corners of the
// up-left, up-right, down-left and down-right cells that meet at it.
constexpr int kCellCorner[4][2] = {{0, 2}, {0, 3}, {1, 2}, {1, 3}};
constexpr int kDotCorner[4][2] = {{2, 0}, {3, 0}, {2, 1}, {3, 1}};

constexpr TWayTables MakeTables(bool dot)
{
    TWayTables t {};
    for (int way = 0; way < 16; ++way) {
        const uint16_t bit = static_cast<uint16_t>(1u << way);
        int e[4];
        for (int k = 0; k < 4; ++k) {
            e[k] = way >> k & 1;
            t.edge[k][e[k]] |= bit;
        }
        t.lines[e[0] + e[1] + e[2] + e[3]] |= bit;
        for (int k = 0; k < 4; ++k) {
            const int(&corner)[2] = dot ? kDotCorner[k] : kCellCorner[k];
            const int value = 2 * e[corner[0]] + e[corner[1]];
            t.cornerValue[k][value] |= bit;
            for (int set = 0; set < 16; ++set)
                if (set >> value & 1) t.cornerSet[k][set] |= bit;
        }
        // Colours relative to the first cell: around a cell each neighbour differs from the
        // cell by the edge between; around a dot the up-right cell differs from the up-left
        // one by the upper edge, the down-left by the left edge, the down-right by both the
        // upper and the right edge.
        const int colour[4] = {dot ? 0 : e[0], dot ? e[0] : e[1], e[2], dot ? (e[0] ^ e[3]) : e[3]};
        for (int k = 0; k < 6; ++k)
            t.pair[k][colour[kPairs[k][0]] ^ colour[kPairs[k][1]]] |= bit;
    }
    return t;
}

constexpr TWayTables kCell = MakeTables(false);
constexpr TWayTables kDot = MakeTables(true);

constexpr uint16_t kAllWays = 0xFFFF;

} // namespace

// The ways that fit the edges decided and the parities the colour classes know; `known`
// gets a bit for each pair of cells whose parity is known.
template <TLocalRules R>
uint16_t TSearchState::FittingWays(
    const TWayTables& tables, const int (&edges)[4], const int (&nodes)[4], int& known) const
{
    uint16_t ways = kAllWays;
    for (int k = 0; k < 4; ++k)
        if (state_[edges[k]] != kOpen) ways &= tables.edge[k][state_[edges[k]] == kOn];
    if constexpr (R != lrAll) {
        known = 0;
        return ways;
    }
    TColorClasses::TRoot roots[4];
    for (int k = 0; k < 4; ++k)
        roots[k] = colors_.Find(nodes[k]);
    known = 0;
    for (int k = 0; k < 6; ++k) {
        const TColorClasses::TRoot& a = roots[kPairs[k][0]];
        const TColorClasses::TRoot& b = roots[kPairs[k][1]];
        if (a.root == b.root) {
            ways &= tables.pair[k][a.parity ^ b.parity];
            known |= 1 << k;
        }
    }
    return ways;
}

// Decides what every fitting way agrees on: the edges, the corners' pairs and, for the
// pairs of cells in `relatable`, their parity.
template <TLocalRules R>
bool TSearchState::Conclude(const TWayTables& tables, uint16_t ways, const int (&edges)[4],
    const int (&nodes)[4], const int (&corners)[4], int relatable)
{
    if (ways == 0) return false;
    for (int k = 0; k < 4; ++k) {
        if (R == lrCounting || corners[k] < 0) continue;
        uint8_t values = 0;
        for (int v = 0; v < 4; ++v)
            if (ways & tables.cornerValue[k][v]) values |= static_cast<uint8_t>(1 << v);
        if (values != corner_[static_cast<size_t>(corners[k])]) SetCorner(corners[k], values);
    }
    for (int k = 0; k < 4; ++k) {
        const bool off = ways & tables.edge[k][0];
        const bool on = ways & tables.edge[k][1];
        if (off != on && state_[edges[k]] == kOpen && !Assign<R>(edges[k], on ? kOn : kOff)) return false;
    }
    if constexpr (R != lrAll) return true;
    for (int k = 0; k < 6; ++k) {
        if (!(relatable >> k & 1)) continue;
        const bool same = ways & tables.pair[k][0];
        const bool differ = ways & tables.pair[k][1];
        if (same != differ && !Relate(nodes[kPairs[k][0]], nodes[kPairs[k][1]], differ)) return false;
    }
    return true;
}

// A cell: its clue, its four edges, the pairs at its four corners and the parities of its
// four neighbours.
template <TLocalRules R> bool TSearchState::CheckCell(int c)
{
    if (open_[c] == 0) // every edge decided: only the clue is left to check
        return clue_[c] == kNoClue || on_[c] == clue_[c];
    const int edges[4] = {c - width_, c + width_, c - 1, c + 1};
    const int nodes[4] = {Node(c - 2 * width_), Node(c + 2 * width_), Node(c - 2), Node(c + 2)};
    const int corners[4] = {4 * c, 4 * c + 1, 4 * c + 2, 4 * c + 3};
    int known;
    uint16_t ways = FittingWays<R>(kCell, edges, nodes, known);
    if (clue_[c] != kNoClue) ways &= kCell.lines[clue_[c]];
    if constexpr (R != lrCounting)
        for (int k = 0; k < 4; ++k)
            ways &= kCell.cornerSet[k][corner_[static_cast<size_t>(corners[k])]];
    return Conclude<R>(kCell, ways, edges, nodes, corners, 63 & ~known);
}

template bool TSearchState::CheckCell<lrCounting>(int c);
template bool TSearchState::CheckCell<lrCorners>(int c);
template bool TSearchState::CheckCell<lrAll>(int c);

// A dot: degree 0 or 2, the corners of the four cells around it and their parities.
template <TLocalRules R> bool TSearchState::CheckDot(int d)
{
    if (open_[d] == 0) return on_[d] == 0 || on_[d] == 2;
    const int edges[4] = {d - width_, d + width_, d - 1, d + 1};
    const int cells[4] = {d - width_ - 1, d - width_ + 1, d + width_ - 1, d + width_ + 1};
    const int nodes[4] = {Node(cells[0]), Node(cells[1]), Node(cells[2]), Node(cells[3])};
    // Each cell's corner at the dot: bottom-right of the up-left cell, and so on.
    int corners[4];
    int known;
    uint16_t ways = FittingWays<R>(kDot, edges, nodes, known) & (kDot.lines[0] | kDot.lines[2]);
    for (int k = 0; k < 4; ++k) {
        corners[k] = inside_[cells[k]] ? 4 * cells[k] + 3 - k : -1;
        if (R != lrCounting && corners[k] >= 0)
            ways &= kDot.cornerSet[k][corner_[static_cast<size_t>(corners[k])]];
    }
    // Only the two diagonals: the other pairs are neighbours, related through their edge.
    return Conclude<R>(kDot, ways, edges, nodes, corners, (1 << 2 | 1 << 3) & ~known);
}

template bool TSearchState::CheckDot<lrCounting>(int d);
template bool TSearchState::CheckDot<lrCorners>(int d);
template bool TSearchState::CheckDot<lrAll>(int d);

// Narrows a corner and asks its cell and its dot to look again.
void TSearchState::SetCorner(int index, uint8_t mask)
{
    cornerTrail_.emplace_back(index, corner_[static_cast<size_t>(index)]);
    corner_[static_cast<size_t>(index)] = mask;
    const int cell = index / 4;
    const int k = index % 4;
    Enqueue(cell);
    Enqueue(cell + (k >= 2 ? width_ : -width_) + (k % 2 == 1 ? 1 : -1));
}

} // namespace quarvel
