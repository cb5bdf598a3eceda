#include "test_fixture.h"

#include <algorithm>
#include <random>

namespace quarvel::test {
namespace {

class RandomPlay : public ::testing::TestWithParam<std::pair<int, int>> { };

Edge RandomEdge(std::mt19937& rng, const TGame& g)
{
    for (;;) {
        const int r = std::uniform_int_distribution(1, 2 * g.RowCount + 1)(rng);
        const int c = std::uniform_int_distribution(1, 2 * g.ColCount + 1)(rng);
        if (g.IsEdgeOfPuzzle(r, c)) return {r, c};
    }
}

std::vector<std::string> RandomClues(std::mt19937& rng, int rows, int cols)
{
    std::vector<std::string> lines(rows, std::string(cols, '.'));
    for (auto& line : lines)
        for (char& ch : line)
            ch = "...0123"[std::uniform_int_distribution(0, 6)(rng)];
    return lines;
}

TEST_P(RandomPlay, InvariantsHoldAfterEveryStepAndUndoingAllRestoresTheStart)
{
    const auto [rows, cols] = GetParam();
    std::mt19937 rng(rows * 1000 + cols);
    auto g = MakeGame(RandomClues(rng, rows, cols));
    const TLattice start = g->Board;
    int mostLines = 0;
    for (int step = 0; step < 20000; ++step) {
        const int action = std::uniform_int_distribution(0, 99)(rng);
        const Edge e = RandomEdge(rng, *g);
        if (action < 45) {
            if (State(*g, e) != esLine) Raise(*g, e);
        } else if (action < 80) {
            if (State(*g, e) != esCrossed) Lower(*g, e);
        } else if (action < 98) {
            g->UndoLastMove();
        } else if (action == 98) {
            g->CrossAllBlank();
        } else {
            const TLattice before = g->Board;
            if (g->IsSingleLoop()) {
                ASSERT_EQ(g->TraceCount, g->LineCount);
            }
            g->ClearTrace();
            ASSERT_TRUE(g->Board == before) << "tracing changed the board at step " << step;
        }
        ASSERT_TRUE(HoldsInvariants(*g)) << "after step " << step << ", action " << action;
        mostLines = std::max(mostLines, g->LineCount);
    }
    EXPECT_GE(mostLines, std::min(rows, cols) > 1 ? 4 : 1) << "the walk hardly drew lines";
    while (g->HistoryCount > 0)
        g->UndoLastMove();
    EXPECT_TRUE(g->Board == start);
    EXPECT_EQ(g->LineCount, 0);
    EXPECT_EQ(g->MetCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomPlay,
    ::testing::Values(std::pair {1, 1}, std::pair {2, 3}, std::pair {5, 5}, std::pair {7, 4}));

} // namespace
} // namespace quarvel::test
