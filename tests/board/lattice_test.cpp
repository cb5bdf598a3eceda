#include "test_fixture.h"

namespace quarvel::test {
namespace {

uint8_t KindByParity(int r, int c)
{
    if (r % 2 == 1) return c % 2 == 1 ? gkDot : gkYoko;
    return c % 2 == 1 ? gkTate : gkMasu;
}

class LayoutTest : public ::testing::TestWithParam<std::pair<int, int>> { };

TEST_P(LayoutTest, KindsRingAndStartValuesFollowTheSize)
{
    const auto [R, C] = GetParam();
    RecordingListener listener;
    auto g = MakeEmptyGame(R, C, &listener);
    for (int r = 0; r <= 2 * R + 2; ++r)
        for (int c = 0; c <= 2 * C + 2; ++c) {
            const bool ring = r == 0 || c == 0 || r == 2 * R + 2 || c == 2 * C + 2;
            const TGridElem& e = g->Board(r, c);
            ASSERT_EQ(e.Kind, ring ? gkBorder : KindByParity(r, c)) << r << "," << c;
            if (ring || e.Kind == gkMasu) {
                ASSERT_EQ(e.Rest, 4) << r << "," << c;
            }
            if (e.Kind == gkYoko || e.Kind == gkTate) {
                ASSERT_EQ(e.EdgeState(), esBlank);
            }
        }
    EXPECT_EQ(g->Board(1, 1).Value, 17);
    EXPECT_EQ(g->Board(1, 2 * C + 1).Value, 20);
    EXPECT_EQ(g->Board(2 * R + 1, 1).Value, 65);
    EXPECT_EQ(g->Board(2 * R + 1, 2 * C + 1).Value, 68);
    EXPECT_TRUE(HoldsInvariants(*g));
    EXPECT_EQ(g->LineCount, 0);
    EXPECT_EQ(g->MetCount, 0);
    EXPECT_EQ(g->HistoryCount, 0);
    EXPECT_EQ(g->TraceCount, 0);
    EXPECT_EQ(listener.time, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutTest,
    ::testing::Values(
        std::pair {1, 1}, std::pair {10, 10}, std::pair {125, 125}, std::pair {1, 7}, std::pair {6, 1}));

TEST(Lattice, EdgeDotsOfATenByTenBoard)
{
    auto g = MakeEmptyGame(10, 10);
    EXPECT_EQ(g->Board(1, 5).Value, 21); // top row
    EXPECT_EQ(g->Board(21, 5).Value, 69); // bottom row
    EXPECT_EQ(g->Board(5, 1).Value, 81); // left column
    EXPECT_EQ(g->Board(5, 21).Value, 84); // right column
    EXPECT_EQ(g->Board(5, 5).Value, 85); // inside
}

TEST(Lattice, TheLargestBoardEndsAtIndex252)
{
    auto g = MakeEmptyGame(125, 125);
    EXPECT_EQ(g->Board(252, 100).Kind, gkBorder);
    EXPECT_EQ(g->Board(100, 252).Kind, gkBorder);
    EXPECT_EQ(g->Board(251, 251).Value, 68);
}

TEST(Lattice, IndicesOutsideTheLatticeAndSizesOutsideTheLimitsAreRangeErrors)
{
    TGame g;
    EXPECT_NO_THROW(g.Board(-2, 253));
    EXPECT_THROW(g.Board(-3, 0), RangeError);
    EXPECT_THROW(g.Board(0, 254), RangeError);
    g.RowCount = 126;
    EXPECT_THROW(g.InitBoard(), RangeError);
    g.RowCount = 0;
    EXPECT_THROW(g.ResetPlay(), RangeError);
}

TEST(Lattice, ResetPlayDerivesRestFromCluesAndClearsTheBorder)
{
    auto g = MakeGame({"0.", "3."});
    EXPECT_EQ(g->Board(2, 2).Rest, 0); // clue 0 has nothing left to want...
    EXPECT_EQ(g->MetCount, 0); // ...yet is not counted as met
    EXPECT_EQ(g->Board(4, 2).Rest, 3);
    EXPECT_EQ(g->Board(2, 4).Rest, 4);
    Raise(*g, Left(2, 1));
    EXPECT_EQ(g->Board(4, 0).Rest, 3);
    g->ResetPlay();
    EXPECT_EQ(g->Board(4, 0).Rest, 4);
    EXPECT_EQ(g->Board(4, 2).Rest, 3);
    EXPECT_TRUE(HoldsInvariants(*g));
}

TEST(Lattice, ResetPlayShowsTheBaseTimeAndKeepsIt)
{
    RecordingListener listener;
    auto g = MakeEmptyGame(2, 2, &listener);
    g->BaseSeconds = 754;
    g->ResetPlay();
    EXPECT_EQ(listener.time, 754);
    EXPECT_EQ(g->BaseSeconds, 754);
}

TEST(Lattice, CountCluesCountsOnlyOneToThree)
{
    auto g = MakeGame({"0123", ".x 3"});
    EXPECT_EQ(g->CountClues(), 4);
}

} // namespace
} // namespace quarvel::test
