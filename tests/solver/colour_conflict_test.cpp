// Inside and outside: a conflict of the cells' colours is only ever found where no loop fits
// the clues and the position, and it names the cells whose relations disagree.
#include "brute_force.h"
#include "solver/colour_conflict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quarvel::test {
namespace {

int8_t StateIn(const TLoopEdges& loop, TEdgePos edge)
{
    return std::find(loop.begin(), loop.end(), edge) != loop.end() ? esLine : esCrossed;
}

bool SomeLoopFits(const TAllLoops& all, const TClueGrid& clues, const TKnownEdges& position)
{
    for (const TLoopEdges* loop : all.Matching(clues))
        if (std::all_of(position.begin(), position.end(),
                [&](const TKnownEdge& known) { return StateIn(*loop, known.Edge) == known.State; }))
            return true;
    return false;
}

// Random clues of a random loop and a random position, mostly the loop's own edges with a
// few turned round: every conflict is one the brute force confirms, and the check finds a
// fair share of the positions no loop fits, not only those a clue or a dot shows.
TEST(ColourConflict, OnlyWhereNoLoopFits)
{
    const TAllLoops all(4, 4);
    std::mt19937_64 random(7);
    std::vector<TEdgePos> edges;
    for (int row = 1; row <= 9; ++row)
        for (int col = 1 + row % 2; col <= 9; col += 2)
            edges.push_back({static_cast<int16_t>(row), static_cast<int16_t>(col)});
    int impossible = 0, found = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const TLoopEdges& loop = all.Loops()[random() % all.Loops().size()];
        TClueGrid clues = all.CluesOf(loop);
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j)
                if (random() % 2) clues.SetClue(i, j, kNoClue);
        std::shuffle(edges.begin(), edges.end(), random);
        TKnownEdges position;
        for (size_t k = 0; k < 1 + random() % 10; ++k) {
            const int8_t state = StateIn(loop, edges[k]);
            position.push_back(
                {edges[k], random() % 5 ? state : static_cast<int8_t>(esLine + esCrossed - state)});
        }
        const std::optional<TColourConflict> conflict = ColourConflict(clues, position);
        const bool fits = SomeLoopFits(all, clues, position);
        ASSERT_FALSE(conflict && fits) << "trial " << trial;
        impossible += !fits;
        found += conflict.has_value();
    }
    EXPECT_GT(found, impossible / 2);
}

// Eight cells round the middle of a 3 x 3 board, related by the seven crosses and the line
// between them: going round, the colour changes once, which no loop allows, though no dot or
// clue shows it.
TEST(ColourConflict, ARingThatChangesColourOnceAroundDisagrees)
{
    const TClueGrid clues(3, 3);
    const TLatticePos between[] = {{2, 3}, {2, 5}, {3, 6}, {5, 6}, {6, 5}, {6, 3}, {5, 2}, {3, 2}};
    TKnownEdges position;
    for (const TLatticePos edge : between)
        position.push_back({{static_cast<int16_t>(edge.Row), static_cast<int16_t>(edge.Col)}, esCrossed});
    EXPECT_FALSE(ColourConflict(clues, position));

    position.front().State = esLine;
    const std::optional<TColourConflict> conflict = ColourConflict(clues, position);
    ASSERT_TRUE(conflict);
    std::vector<TLatticePos> ring = conflict->Ring;
    const auto order
        = [](TLatticePos a, TLatticePos b) { return std::pair(a.Row, a.Col) < std::pair(b.Row, b.Col); };
    std::sort(ring.begin(), ring.end(), order);
    const std::vector<TLatticePos> around {{2, 2}, {2, 4}, {2, 6}, {4, 2}, {4, 6}, {6, 2}, {6, 4}, {6, 6}};
    EXPECT_EQ(ring, around);
}

} // namespace
} // namespace quarvel::test
