#include "test_fixture.h"

namespace quarvel::test {
namespace {

std::vector<std::pair<int, int>> Traced(const TGame& g)
{
    std::vector<std::pair<int, int>> list;
    for (int k = 1; k <= g.TraceCount; ++k)
        list.emplace_back(g.TraceList[k].Row, g.TraceList[k].Col);
    return list;
}

// The loop around the middle cell (4, 4) of a 3 x 3 board.
std::unique_ptr<TGame> MiddleCellLoop(BoardListener* listener = nullptr)
{
    auto g = MakeEmptyGame(3, 3, listener);
    for (Edge e : {Top(2, 2), Right(2, 2), Bottom(2, 2), Left(2, 2)})
        Raise(*g, e);
    return g;
}

TEST(Trace, ALoopIsListedOnceFromTheGivenEdgeTowardTheSecondDot)
{
    RecordingListener listener;
    auto g = MiddleCellLoop(&listener);
    listener.Forget();
    const TLattice before = g->Board;
    EXPECT_TRUE(g->TraceLoop(3, 3, 3, 5));
    const std::vector<std::pair<int, int>> expected {{3, 4}, {4, 5}, {5, 4}, {4, 3}};
    EXPECT_EQ(Traced(*g), expected);
    EXPECT_EQ(listener.drawn, expected); // each edge drawn as it is reached
    EXPECT_EQ(g->LineColor, clRed);
    EXPECT_TRUE(g->Board == before); // the stop mark is gone
}

TEST(Trace, EveryEdgeOfALoopStartsAFullTraceOfFour)
{
    struct Case {
        int r1, c1, r2, c2;
    };
    for (Case k : {Case {5, 5, 5, 3}, Case {3, 3, 5, 3}, Case {5, 5, 3, 5}, Case {5, 3, 5, 5}}) {
        auto g = MiddleCellLoop();
        EXPECT_TRUE(g->TraceLoop(k.r1, k.c1, k.r2, k.c2));
        ASSERT_EQ(g->TraceCount, 4);
        EXPECT_EQ(Traced(*g)[0], std::pair((k.r1 + k.r2) / 2, (k.c1 + k.c2) / 2));
    }
}

TEST(Trace, AnOpenChainListsTheGivenEdgeTwice)
{
    auto g = MakeEmptyGame(1, 3);
    Raise(*g, Top(1, 1));
    Raise(*g, Top(1, 2));
    Raise(*g, Top(1, 3));
    Raise(*g, Right(1, 3));
    Lower(*g, Bottom(1, 3)); // a crossed edge ends the chain like a blank one
    const TLattice before = g->Board;
    EXPECT_FALSE(g->TraceLoop(1, 3, 1, 5));
    const std::vector<std::pair<int, int>> expected {{1, 4}, {1, 6}, {2, 7}, {1, 4}, {1, 2}};
    EXPECT_EQ(Traced(*g), expected);
    EXPECT_TRUE(g->Board == before);
}

TEST(Trace, ASingleLineIsListedTwice)
{
    auto g = MakeEmptyGame(2, 2);
    Raise(*g, {3, 2});
    EXPECT_FALSE(g->TraceLoop(3, 1, 3, 3));
    EXPECT_EQ(g->TraceCount, 2);
}

TEST(Trace, ASecondTraceWithoutClearingIsAppended)
{
    auto g = MiddleCellLoop();
    g->TraceLoop(3, 3, 3, 5);
    g->TraceLoop(5, 5, 5, 3);
    EXPECT_EQ(g->TraceCount, 8);
    EXPECT_EQ(Traced(*g)[4], std::pair(5, 4));
}

TEST(Trace, ClearTraceRedrawsFromTheLastMarkedAndTurnsBlue)
{
    RecordingListener listener;
    auto g = MiddleCellLoop(&listener);
    g->TraceLoop(3, 3, 3, 5);
    listener.Forget();
    g->ClearTrace();
    const std::vector<std::pair<int, int>> expected {{4, 3}, {5, 4}, {4, 5}, {3, 4}};
    EXPECT_EQ(listener.drawn, expected);
    EXPECT_EQ(g->TraceCount, 0);
    EXPECT_EQ(g->LineColor, clBlue);
}

TEST(Trace, ClearTraceOfAnEmptyListOnlyTurnsBlue)
{
    RecordingListener listener;
    TGame g(&listener);
    EXPECT_EQ(g.LineColor, clBlack);
    g.ClearTrace();
    EXPECT_EQ(g.LineColor, clBlue);
    EXPECT_TRUE(listener.drawn.empty());
}

TEST(SingleLoop, OneLoopHoldingEveryLine)
{
    auto g = MiddleCellLoop();
    EXPECT_TRUE(g->IsSingleLoop());
}

TEST(SingleLoop, TwoLoopsTraceOnlyTheFirst)
{
    auto g = MakeEmptyGame(3, 3);
    for (Edge e :
        {Top(1, 1), Right(1, 1), Bottom(1, 1), Left(1, 1), Top(3, 3), Right(3, 3), Bottom(3, 3), Left(3, 3)})
        Raise(*g, e);
    EXPECT_FALSE(g->IsSingleLoop());
    EXPECT_EQ(g->TraceCount, 4);
    EXPECT_LT(g->TraceCount, g->LineCount);
    EXPECT_EQ(Traced(*g)[0], std::pair(1, 2));
}

TEST(SingleLoop, OpenChainsAndBoardsWithoutHorizontalLinesAreNot)
{
    auto chain = MakeEmptyGame(2, 2);
    for (Edge e : {Top(1, 1), Right(1, 1), Bottom(1, 2)})
        Raise(*chain, e);
    EXPECT_FALSE(chain->IsSingleLoop());

    auto empty = MakeEmptyGame(2, 2);
    EXPECT_FALSE(empty->IsSingleLoop());
    EXPECT_EQ(empty->TraceCount, 0);

    auto vertical = MakeEmptyGame(2, 2);
    Raise(*vertical, Left(1, 1));
    EXPECT_FALSE(vertical->IsSingleLoop());
    EXPECT_EQ(vertical->TraceCount, 0);
}

} // namespace
} // namespace quarvel::test
