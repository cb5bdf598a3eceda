// The solver's undo: the search relies on UndoTo giving back exactly the board it marked,
// however many edges, path joins, corner narrowings and colour joins lie in between.
#include "files/loopy_description.h"
#include "solver/color_classes.h"
#include "solver/search_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace quarvel::test {
namespace {

// Everything of the state that the search reads.
struct TSnapshot {
    std::vector<int> values;
    friend bool operator==(const TSnapshot&, const TSnapshot&) = default;
};

TSnapshot Take(const TSearchState& state)
{
    TSnapshot s;
    for (const int e : state.Edges())
        s.values.push_back(state.State(e));
    for (const int d : state.Dots()) {
        s.values.push_back(state.Lines(d));
        s.values.push_back(state.Open(d));
        s.values.push_back(state.Lines(d) == 1 ? state.Mate(d) : -1);
    }
    for (int i = 1; i <= state.Rows(); ++i)
        for (int j = 1; j <= state.Cols(); ++j)
            s.values.push_back(
                state.Open(state.Pos(2 * i, 2 * j)) * 8 + state.Lines(state.Pos(2 * i, 2 * j)));
    s.values.push_back(state.LineCount());
    s.values.push_back(state.PathCount());
    s.values.push_back(state.Closed());
    return s;
}

TEST(SearchState, UndoToAMarkGivesBackExactlyTheMarkedBoard)
{
    std::mt19937 random(7);
    // A generated puzzle with two clues of three taken out, so that the rules alone leave
    // most edges open.
    TClueGrid clues
        = ReadLoopyDescription("10x10t0:3a23a3b20a1a0c12a21122212c2g32a2b2a1a32231a0b2c2a1c132f3a3c1"
                               "a2a2b22b3a1322");
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j)
            if ((i + j) % 3 != 0) clues.SetClue(i, j, kNoClue);
    size_t deepest = 0;
    for (int trial = 0; trial < 40; ++trial) {
        TSearchState state(clues);
        ASSERT_TRUE(state.Propagate());
        std::vector<std::pair<TSearchState::TMark, TSnapshot>> marks;
        // Random decisions, each followed by the rules, as deep as they go; a decision that
        // leads to a contradiction is taken back at once and the other value tried.
        for (int step = 0; step < 30; ++step) {
            std::vector<int> open;
            for (const int e : state.Edges())
                if (state.State(e) == kOpen) open.push_back(e);
            if (open.empty() || state.Closed()) break;
            marks.emplace_back(state.Mark(), Take(state));
            const int e = open[random() % open.size()];
            const int8_t value = random() % 2 ? kOn : kOff;
            if (state.Assign(e, value) && state.Propagate()) continue;
            state.UndoTo(marks.back().first);
            ASSERT_EQ(Take(state), marks.back().second) << "trial " << trial << ", after a contradiction";
            if (!state.Assign(e, value == kOn ? kOff : kOn) || !state.Propagate()) break;
        }
        deepest = std::max(deepest, marks.size());
        for (auto it = marks.rbegin(); it != marks.rend(); ++it) {
            state.UndoTo(it->first);
            ASSERT_EQ(Take(state), it->second) << "trial " << trial;
        }
    }
    EXPECT_GE(deepest, 10u); // the walk did go deep
}

TEST(ColorClasses, ParitiesComposeAndUndoSplitsTheClassesAgain)
{
    TColorClasses colors(6);
    const size_t start = colors.Mark();
    EXPECT_GE(colors.Join(0, 1, 1), 0); // 0 and 1 differ
    EXPECT_GE(colors.Join(1, 2, 1), 0); // 1 and 2 differ, so 0 and 2 agree
    const size_t middle = colors.Mark();
    EXPECT_GE(colors.Join(3, 2, 0), 0);
    EXPECT_EQ(colors.Join(0, 2, 0), TColorClasses::kAlreadyJoined);
    EXPECT_EQ(colors.Join(0, 3, 1), TColorClasses::kContradiction);
    EXPECT_EQ(colors.Find(3).root, colors.Find(0).root);
    EXPECT_EQ(colors.Find(3).parity ^ colors.Find(1).parity, 1);
    // The ring of members holds exactly the class.
    const int root = colors.Find(0).root;
    std::vector<int> members {root};
    for (int m = colors.Next(root); m != root; m = colors.Next(m))
        members.push_back(m);
    EXPECT_EQ(members.size(), 4u);
    colors.UndoTo(middle);
    EXPECT_NE(colors.Find(3).root, colors.Find(0).root);
    EXPECT_EQ(colors.Next(3), 3);
    EXPECT_EQ(colors.Join(0, 2, 1), TColorClasses::kContradiction);
    colors.UndoTo(start);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(colors.Find(k).root, k);
        EXPECT_EQ(colors.Next(k), k);
    }
}

} // namespace
} // namespace quarvel::test
