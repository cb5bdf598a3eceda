// The catalogue of techniques: every one sound on its fragment by brute force, recognised
// wherever its pattern lies on a board, turned and mirrored, and nowhere else.
#include "fragment_answers.h"

#include "cli/hint_command.h"
#include "files/loopy_description.h"
#include "solver/hint_reason.h"
#include "solver/technique.h"
#include "solver/technique_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace quarvel::test {
namespace {

bool InFragment(const TTechnique& t, TLatticePos p)
{
    return p.Row >= 1 && p.Row <= 2 * t.Rows + 1 && p.Col >= 1 && p.Col <= 2 * t.Cols + 1;
}

::testing::AssertionResult WellFormed(const TTechnique& t)
{
    const bool id = !t.Id.empty() && std::all_of(t.Id.begin(), t.Id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
    if (!id) return ::testing::AssertionFailure() << "not an Id of lower case and hyphens";
    for (const TTechniqueClue& clue : t.Clues)
        if (!InFragment(t, clue.At) || clue.At.Row % 2 || clue.At.Col % 2 || clue.Clue > 3)
            return ::testing::AssertionFailure() << "a clue off the fragment's cells";
    for (const auto* edges : {&t.Given, &t.Follows})
        for (const TTechniqueEdge& e : *edges)
            if (!InFragment(t, e.At) || (e.At.Row + e.At.Col) % 2 == 0
                || (e.State != esLine && e.State != esCrossed))
                return ::testing::AssertionFailure()
                    << "an edge off the fragment at " << e.At.Row << "," << e.At.Col;
    for (const TLatticePos p : t.Marked)
        if (!InFragment(t, p) || p.Row % 2 != p.Col % 2)
            return ::testing::AssertionFailure() << "a mark off the fragment";
    if (t.Follows.empty() || t.Marked.empty())
        return ::testing::AssertionFailure() << "nothing follows or is marked";
    return ::testing::AssertionSuccess();
}

TEST(Technique, EveryTechniqueFollowsInEveryWayTheLoopCanPassItsFragment)
{
    std::set<std::string_view> ids;
    for (const TTechnique& t : Techniques()) {
        EXPECT_TRUE(ids.insert(t.Id).second) << t.Id << " twice";
        EXPECT_EQ(TechniqueNamed(t.Id), &t);
        ASSERT_TRUE(WellFormed(t)) << t.Id;
        const TFragmentAnswers answers = FragmentAnswers(t);
        EXPECT_GT(answers.Ways, 0) << t.Id << ": the clues and given edges allow no loop";
        for (const TTechniqueEdge& follows : t.Follows)
            EXPECT_NE(std::find(answers.Agreed.begin(), answers.Agreed.end(), follows), answers.Agreed.end())
                << t.Id << ": " << follows.At.Row << "," << follows.At.Col << " does not follow";
    }
    EXPECT_GE(ids.size(), 40u);
}

bool Has(const std::vector<TTechniqueEdge>& edges, const TTechniqueEdge& edge)
{
    return std::find(edges.begin(), edges.end(), edge) != edges.end();
}

// What a pattern marks is what the hint outlines: its clues and dots alone decide each edge
// that follows, but for the edge between two 3s side by side, which needs the loop.
TEST(Technique, APatternsMarksAloneDecideWhatFollows)
{
    const TTechniqueEdge between {{4, 3}, esLine};
    for (const TTechnique& t : Techniques()) {
        if (t.ByRule) continue;
        const TFragmentAnswers answers = MarkedAnswers(t);
        for (const TTechniqueEdge& follows : t.Follows) {
            if (t.Id == "adjacent-3s" && follows == between) continue;
            EXPECT_TRUE(Has(answers.Agreed, follows))
                << t.Id << ": " << follows.At.Row << "," << follows.At.Col;
        }
    }
    EXPECT_EQ(TechniqueNamed("clues-nearby"), nullptr);
}

// The brute force itself: on known fragments it finds what is known, and a loop that could
// close inside a fragment that goes on is not one of its ways.
TEST(Technique, TheBruteForceFindsWhatIsKnownAndNoMore)
{
    const TTechnique three {"t", rfEasy, 1, 1, 0, {{{2, 2}, 3}}, {}, {}, {}};
    EXPECT_TRUE(FragmentAnswers(three).Agreed.empty()); // a lone 3 decides nothing
    const TTechnique ring {
        "t", rfEasy, 1, 1, 0, {}, {{{1, 2}, esLine}, {{2, 1}, esLine}, {{2, 3}, esLine}}, {}, {}};
    const TFragmentAnswers closing = FragmentAnswers(ring);
    ASSERT_EQ(closing.Agreed.size(), 1u);
    EXPECT_EQ(closing.Agreed[0], (TTechniqueEdge {{3, 2}, esCrossed}));
    TTechnique board {"t", rfEasy, 1, 2, fbTop | fbRight | fbBottom | fbLeft, {}, {}, {}, {}};
    EXPECT_EQ(FragmentAnswers(board).Ways, 3); // around either cell or both
    EXPECT_TRUE(FragmentAnswers(board).Agreed.empty());
    board.Clues = {{{2, 2}, 1}}; // only the loop around the other cell
    EXPECT_EQ(FragmentAnswers(board).Ways, 1);
    EXPECT_EQ(FragmentAnswers(board).Agreed.size(), 7u);
}

// The pattern's fragment as a board of its own, with room around the sides that go on and a
// 2 in the far corner that needs the loop beyond it; turned as `turn` says.
struct TEmbedded {
    TClueGrid Clues;
    TKnownEdges Given;
    int Turn = 0;
    int Rows = 0, Cols = 0, Top = 0, Left = 0;

    TLatticePos operator()(TLatticePos p) const // fragment to board
    {
        p = {p.Row + 2 * Top, p.Col + 2 * Left};
        const int height = 2 * Rows + 2, width = 2 * Cols + 2;
        if (Turn & 1) p.Col = width - p.Col;
        if (Turn & 2) p.Row = height - p.Row;
        if (Turn & 4) std::swap(p.Row, p.Col);
        return p;
    }
};

TEmbedded Embed(const TTechnique& t, int turn)
{
    TEmbedded e;
    e.Turn = turn;
    e.Top = t.Border & fbTop ? 0 : 1;
    e.Left = t.Border & fbLeft ? 0 : 1;
    const int size = std::max(
        t.Rows + e.Top + (t.Border & fbBottom ? 0 : 2), t.Cols + e.Left + (t.Border & fbRight ? 0 : 2));
    e.Rows = e.Cols = size;
    e.Clues = TClueGrid(size, size);
    for (const TTechniqueClue& clue : t.Clues) {
        const TLatticePos at = e(clue.At);
        e.Clues.SetClue(at.Row / 2, at.Col / 2, clue.Clue);
    }
    const TLatticePos far = e({2 * (size - e.Top), 2 * (size - e.Left)});
    if (e.Clues.Clue(far.Row / 2, far.Col / 2) == kNoClue) e.Clues.SetClue(far.Row / 2, far.Col / 2, 2);
    for (const TTechniqueEdge& g : t.Given) {
        const TLatticePos at = e(g.At);
        e.Given.push_back({{static_cast<int16_t>(at.Row), static_cast<int16_t>(at.Col)}, g.State});
    }
    return e;
}

size_t Premises(const TTechnique& t)
{
    return t.Clues.size() + t.Given.size();
}

TEST(Technique, APatternIsFoundWhereverItLiesTurnedAndMirrored)
{
    for (const TTechnique& t : Techniques()) {
        if (t.ByRule) continue;
        for (int turn = 0; turn < 8; ++turn) {
            const TEmbedded e = Embed(t, turn);
            const TEdgeStates states(e.Clues, e.Given);
            for (const TTechniqueEdge& follows : t.Follows) {
                const std::optional<TTechniqueMatch> match
                    = MatchTechnique(states, e(follows.At), follows.State);
                ASSERT_TRUE(match) << t.Id << " turn " << turn;
                EXPECT_LE(Premises(*match->Technique), Premises(t)) << t.Id << " turn " << turn;
                if (match->Technique == &t) {
                    std::vector<TLatticePos> marked;
                    for (const TLatticePos p : t.Marked)
                        if (states.Inside(e(p))) marked.push_back(e(p));
                    EXPECT_TRUE(std::is_permutation(
                        marked.begin(), marked.end(), match->Marked.begin(), match->Marked.end()))
                        << t.Id;
                }
                // The other state never follows.
                EXPECT_FALSE(MatchTechnique(states, e(follows.At), static_cast<int8_t>(-follows.State))
                    && MatchTechnique(states, e(follows.At), static_cast<int8_t>(-follows.State))->Technique
                        == &t)
                    << t.Id;
            }
        }
    }
}

TEdgePos EdgeAt(int row, int col)
{
    return {static_cast<int16_t>(row), static_cast<int16_t>(col)};
}

struct TNameCase {
    const char* What;
    const char* Clues;
    TKnownEdges Position;
    TForcedEdge Move;
    std::string_view Named; // the hint's name of the move
};

TEST(Technique, TheHintNamesTheMostSpecificTechniqueAndOnlyWhereItHolds)
{
    constexpr int8_t L = esLine, X = esCrossed;
    const std::vector<TNameCase> cases {
        {"a 3 in the board's corner", "4x4t0:3n2", {}, {EdgeAt(1, 2), L, rfNormal}, "three-in-corner"},
        {"a 3 in the bottom right corner, turned", "4x4t0:2n3", {}, {EdgeAt(9, 8), L, rfNormal},
            "three-in-corner"},
        {"a 1 in the corner", "4x4t0:1n2", {}, {EdgeAt(2, 1), X, rfNormal}, "one-in-corner"},
        {"a 3 against crossed edges at its corner", "4x4t0:e3i2", {{EdgeAt(2, 3), X}, {EdgeAt(3, 2), X}},
            {EdgeAt(4, 3), L, rfNormal}, "three-crossed-corner"},
        {"a line entering a 3's corner", "4x4t0:e3i2", {{EdgeAt(2, 3), L}}, {EdgeAt(5, 4), L, rfNormal},
            "three-line-into-corner"},
        {"two 3s corner to corner", "4x4t0:e3d3e", {}, {EdgeAt(3, 4), L, rfNormal}, "diagonal-3s"},
        {"two 3s corner to corner with a 2 between", "5x5t0:f3e2e3e2", {}, {EdgeAt(3, 4), L, rfNormal},
            "diagonal-3s-with-2s"},
        {"two 3s side by side", "4x4t0:e33h2", {}, {EdgeAt(4, 3), L, rfNormal}, "adjacent-3s"},
        {"two 3s side by side that could be the whole loop", "2x1t0:33", {}, {EdgeAt(2, 3), L, rfNormal},
            "trial"},
        {"two 1s side by side along the border", "4x4t0:a11l2", {}, {EdgeAt(2, 5), X, rfNormal},
            "one-one-border"},
    };
    for (const TNameCase& c : cases) {
        const TMoveReason reason = ExplainMove(ReadLoopyDescription(c.Clues), c.Position, c.Move);
        EXPECT_EQ(ReasonName(reason), c.Named) << c.What;
    }
}

struct TColourCase {
    const char* What;
    const char* Clues;
    TKnownEdges Position;
    TLatticePos Edge;
    int8_t State;
    std::string_view Named; // empty: no colour technique explains it
};

TEST(Technique, ColoursAreNamedOnlyWhereTheLinesAndCrossesRelateTheCells)
{
    constexpr int8_t L = esLine, X = esCrossed;
    const TKnownEdges chain {{EdgeAt(3, 2), X}, {EdgeAt(4, 3), L}, {EdgeAt(3, 4), X}};
    const TKnownEdges aroundTheTop {
        {EdgeAt(2, 3), X}, {EdgeAt(3, 2), X}, {EdgeAt(5, 2), X}, {EdgeAt(6, 3), X}};
    TKnownEdges broken = aroundTheTop;
    broken.erase(broken.begin()); // the top neighbour no longer on the others' side
    const TKnownEdges roundADot {
        {EdgeAt(1, 2), X}, {EdgeAt(2, 1), X}, {EdgeAt(4, 5), X}, {EdgeAt(4, 7), X}, {EdgeAt(4, 1), L}};
    const std::vector<TColourCase> cases {
        {"cells joined by a cross, a line and a cross", "3x3t0:i", chain, {2, 3}, L, "colour-chain"},
        {"the same chain cannot make the edge empty", "3x3t0:i", chain, {2, 3}, X, ""},
        {"one cell outside by the frame, one inside", "3x3t0:i", {{EdgeAt(1, 2), X}, {EdgeAt(1, 4), L}},
            {2, 3}, L, "even-crossings"},
        {"a 3 with two neighbours on one side", "3x3t0:d3d", aroundTheTop, {3, 4}, L, "colour-pair-at-3"},
        {"a 1 with two neighbours on one side", "3x3t0:d1d", aroundTheTop, {5, 4}, X, "colour-pair-at-1"},
        {"the chain between the neighbours broken", "3x3t0:d3d", broken, {3, 4}, L, ""},
        {"a 2 says nothing of its neighbours' pair", "3x3t0:d2d", aroundTheTop, {3, 4}, L, ""},
        {"two cells round a dot alike, a third not", "3x3t0:i", roundADot, {2, 3}, X, "colour-round-a-dot"},
    };
    for (const TColourCase& c : cases) {
        const TClueGrid clues = ReadLoopyDescription(c.Clues);
        EXPECT_EQ(ColourTechnique(TEdgeStates(clues, c.Position), c.Edge, c.State), c.Named) << c.What;
    }
}

// Two rings that meet at one dot: the line on one leaves the other to no loop.
TEST(Technique, AnEdgeCutOffFromTheLinesIsNamedAsSuch)
{
    const TClueGrid clues = ReadLoopyDescription("2x2t0:a1b");
    TKnownEdges rings {{EdgeAt(1, 4), esCrossed}, {EdgeAt(2, 5), esCrossed}, {EdgeAt(4, 1), esCrossed},
        {EdgeAt(5, 2), esCrossed}};
    const TForcedEdge across {EdgeAt(4, 5), esCrossed, rfHard};
    EXPECT_EQ(BlockTechnique(clues, rings, across), ""); // either ring may be the loop
    rings.push_back({EdgeAt(1, 2), esLine});
    EXPECT_EQ(BlockTechnique(clues, rings, across), "cut-off");
    EXPECT_EQ(BlockTechnique(clues, rings, {EdgeAt(2, 1), esCrossed, rfHard}), ""); // on the line's ring
}

} // namespace
} // namespace quarvel::test
