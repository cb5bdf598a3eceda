// Hints: the player's mistakes against the one answer, else the next edge the weakest rules
// decide. Every hint is part of the answer, and following them solves what the generator
// makes at every level.
#include "board/board_listener.h"
#include "board/game.h"
#include "board/play_analysis.h"
#include "files/loopy_description.h"
#include "solver/generator.h"
#include "solver/hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quarvel::test {
namespace {

int8_t StateIn(const TLoopEdges& answer, TEdgePos edge)
{
    return std::find(answer.begin(), answer.end(), edge) != answer.end() ? esLine : esCrossed;
}

TLoopEdges AllEdges(int rows, int cols)
{
    TLoopEdges edges;
    for (int row = 1; row <= 2 * rows + 1; ++row)
        for (int col = 1 + row % 2; col <= 2 * cols + 1; col += 2)
            edges.push_back({static_cast<int16_t>(row), static_cast<int16_t>(col)});
    return edges;
}

// The answer's side of every cell: from the outside, across each of its lines.
std::vector<TCellSide> SidesOf(const TLoopEdges& answer, int rows, int cols)
{
    std::vector<TCellSide> sides(static_cast<size_t>(rows * cols));
    for (int i = 1; i <= rows; ++i) {
        bool inside = false;
        for (int j = 1; j <= cols; ++j) {
            inside ^= StateIn(answer, {static_cast<int16_t>(2 * i), static_cast<int16_t>(2 * j - 1)}) == esLine;
            sides[static_cast<size_t>((i - 1) * cols + (j - 1))] = inside ? csInside : csOutside;
        }
    }
    return sides;
}

// The displays never speak against the answer: on positions made of the answer's own lines
// and crosses no mistake shows, and every side they tell is the answer's.
TEST(Hint, TheDisplaysNeverFlagAPositionTheAnswerKeeps)
{
    for (const TRuleFamily level : {rfEasy, rfHard})
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            const TGeneratedPuzzle made = GeneratePuzzle({6, 7, level, seed});
            const std::vector<TCellSide> truth = SidesOf(made.Answer, 6, 7);
            std::mt19937 random(static_cast<unsigned>(seed));
            for (const double share : {0.2, 0.5, 0.9, 1.0}) {
                NullListener quiet;
                TGame game(&quiet);
                LayOutBoard(game, made.Clues);
                for (const TEdgePos& edge : AllEdges(6, 7)) {
                    if (std::uniform_real_distribution<double>(0, 1)(random) >= share) continue;
                    if (StateIn(made.Answer, edge) == esLine)
                        game.RaiseEdge(edge.Row, edge.Col);
                    else
                        game.LowerEdge(edge.Row, edge.Col);
                }
                ASSERT_FALSE(FindMistakes(game).Any()) << LoopyDescription(made.Clues) << " at " << share;
                const std::vector<TCellSide> sides = CellSides(game);
                for (size_t k = 0; k < sides.size(); ++k)
                    ASSERT_TRUE(sides[k] == csUnknown || sides[k] == truth[k]) << "cell " << k;
            }
        }
}

// From nothing, a hint at a time, each checked against the answer, until the hint says solved.
TEST(Hint, FollowingHintsSolvesGeneratedPuzzlesOfEveryLevel)
{
    for (const TRuleFamily level : {rfEasy, rfNormal, rfHard, rfExpert})
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            const TGeneratedPuzzle made = GeneratePuzzle({7, 8, level, seed});
            ASSERT_TRUE(made.Found);
            TKnownEdges position;
            int hardest = rfEasy;
            for (int step = 0;; ++step) {
                ASSERT_LT(step, 200) << LoopyDescription(made.Clues);
                const THint hint = FindHint(made.Clues, position);
                if (hint.Kind == hkSolved) break;
                ASSERT_EQ(hint.Kind, hkMove) << LoopyDescription(made.Clues);
                EXPECT_FALSE(hint.FromAnswer) << LoopyDescription(made.Clues);
                ASSERT_EQ(hint.Move.State, StateIn(made.Answer, hint.Move.Edge)) << LoopyDescription(made.Clues);
                hardest = std::max<int>(hardest, hint.Move.Family);
                position.push_back({hint.Move.Edge, hint.Move.State});
            }
            EXPECT_EQ(hardest, made.Level) << LoopyDescription(made.Clues);
        }
}

// Random correct lines and crosses: the hint is always part of the answer.
TEST(Hint, AHintFromAnyCorrectPositionIsPartOfTheAnswer)
{
    std::mt19937 random(31);
    const TGeneratedPuzzle made = GeneratePuzzle({9, 9, rfHard, 5});
    const TLoopEdges edges = AllEdges(9, 9);
    for (int n = 0; n < 40; ++n) {
        TKnownEdges position;
        const int share = static_cast<int>(random() % 70);
        for (const TEdgePos& edge : edges)
            if (static_cast<int>(random() % 100) < share) position.push_back({edge, StateIn(made.Answer, edge)});
        const THint hint = FindHint(made.Clues, position);
        if (hint.Kind == hkSolved) continue;
        ASSERT_EQ(hint.Kind, hkMove);
        EXPECT_EQ(hint.Move.State, StateIn(made.Answer, hint.Move.Edge));
        EXPECT_TRUE(std::none_of(position.begin(), position.end(),
            [&](const TKnownEdge& known) { return known.Edge == hint.Move.Edge; }));
    }
}

TEST(Hint, MistakesAreNamedWithoutTheRightState)
{
    const TGeneratedPuzzle made = GeneratePuzzle({6, 6, rfNormal, 2});
    const TLoopEdges edges = AllEdges(6, 6);
    TKnownEdges position;
    TKnownEdges wrong;
    for (size_t k = 0; k < edges.size(); k += 5) {
        const int8_t right = StateIn(made.Answer, edges[k]);
        const bool mistake = k % 15 == 0;
        position.push_back({edges[k], mistake ? static_cast<int8_t>(right == esLine ? esCrossed : esLine) : right});
        if (mistake) wrong.push_back(position.back());
    }
    const THint hint = FindHint(made.Clues, position);
    EXPECT_EQ(hint.Kind, hkMistakes);
    EXPECT_EQ(hint.Wrong, wrong);
}

TEST(Hint, CluesWithoutOneAnswerAndAPuzzleBeyondTheRules)
{
    EXPECT_EQ(FindHint(ReadLoopyDescription("3x3t0:i"), {}).Kind, hkSeveral);
    EXPECT_EQ(FindHint(ReadLoopyDescription("2x2t0:0000"), {}).Kind, hkNoAnswer);
    // 1 x 1 without a clue: one answer, but no rule says so; the hint is one of its edges.
    const THint beyond = FindHint(ReadLoopyDescription("1x1t0:a"), {});
    ASSERT_EQ(beyond.Kind, hkMove);
    EXPECT_TRUE(beyond.FromAnswer);
    EXPECT_EQ(beyond.Move.State, esLine);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(FindHint(ReadLoopyDescription("3x3t0:i"), {}, stop.get_token()).Kind, hkCancelled);
}

} // namespace
} // namespace quarvel::test
