// The difficulty profile: a solve from the empty board counted by technique, the level and
// a score that keeps to its level's hundred.
#include "files/loopy_description.h"
#include "solver/level_solver.h"
#include "solver/profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>
#include <stop_token>

namespace quarvel::test {
namespace {

int EdgeCount(const TClueGrid& clues)
{
    return clues.Rows() * (clues.Cols() + 1) + (clues.Rows() + 1) * clues.Cols();
}

int TechniqueMoves(const TDifficultyProfile& profile)
{
    return std::accumulate(profile.Techniques.begin(), profile.Techniques.end(), 0,
        [](int sum, const TTechniqueCount& count) { return sum + count.Moves; });
}

// Puzzles of every level, and one that only search finishes: the solve decides every edge
// once, each move counted under one technique, the weakest first, and the score stays in
// the level's hundred.
TEST(Profile, CountsEveryEdgeOnceAndScoresWithinItsLevel)
{
    struct TCase {
        const char* puzzle;
        std::optional<TRuleFamily> level;
    };
    for (const TCase c : {TCase {"4x4t0:0023a2a1a112a32a", rfEasy},
             TCase {"7x7t0:b3a23a222a3b2d123d03a2c23b2b223a22c", rfNormal},
             TCase {"5x4t0:a21c1a1320b32221a", rfHard}, TCase {"5x4t0:3a1b2b32b22b1a3a", rfExpert},
             TCase {"1x1t0:a", std::nullopt}}) {
        const TClueGrid clues = ReadLoopyDescription(c.puzzle);
        const TDifficultyProfile profile = ProfileOf(clues);
        ASSERT_TRUE(profile.Unique) << c.puzzle;
        EXPECT_FALSE(profile.Cancelled);
        EXPECT_EQ(profile.Level, c.level) << c.puzzle;
        EXPECT_EQ(profile.Level, LevelOf(clues)) << c.puzzle;
        EXPECT_EQ(TechniqueMoves(profile), EdgeCount(clues)) << c.puzzle;
        const int band = c.level ? static_cast<int>(*c.level) : 4;
        EXPECT_GE(profile.Score, 100 * band) << c.puzzle;
        EXPECT_LT(profile.Score, 100 * band + 100) << c.puzzle;
        EXPECT_TRUE(std::is_sorted(profile.Techniques.begin(), profile.Techniques.end(),
            [](const TTechniqueCount& a, const TTechniqueCount& b) { return a.Family < b.Family; }))
            << c.puzzle;
        const bool searched = std::any_of(profile.Techniques.begin(), profile.Techniques.end(),
            [](const TTechniqueCount& count) { return count.Name == "search"; });
        EXPECT_EQ(searched, !c.level) << c.puzzle;
        EXPECT_EQ(profile.Moves[4] > 0, !c.level) << c.puzzle;
        // A puzzle of a level needs a move of that level's rules.
        if (c.level) {
            EXPECT_GT(profile.Moves[*c.level], 0) << c.puzzle;
        }
        // The same again, and the same from the answer known already.
        const TDifficultyProfile again = ProfileOf(clues, CountSolutions(clues).Solutions.front());
        EXPECT_EQ(again.Techniques, profile.Techniques) << c.puzzle;
        EXPECT_EQ(again.Score, profile.Score) << c.puzzle;
    }
}

TEST(Profile, CluesWithoutOneAnswerOrStoppedHaveNone)
{
    EXPECT_FALSE(ProfileOf(ReadLoopyDescription("3x3t0:i")).Unique);
    EXPECT_FALSE(ProfileOf(ReadLoopyDescription("2x2t0:0000")).Unique);
    std::stop_source source;
    source.request_stop();
    const TDifficultyProfile stopped
        = ProfileOf(ReadLoopyDescription("5x4t0:3a1b2b32b22b1a3a"), source.get_token());
    EXPECT_TRUE(stopped.Cancelled);
    EXPECT_TRUE(stopped.Techniques.empty());
}

// A stronger family weighs more, an easy move that follows a line more than a count; more
// weight, or the same on a smaller board, never lowers the score, and no weight takes it out
// of its level's hundred.
TEST(Profile, TheScoreGrowsWithTheWeightOfTheMoves)
{
    const double weights[] = {MoveWeight(rfEasy, rkClueHasItsLines), MoveWeight(rfEasy, rkDeadEnd),
        MoveWeight(rfNormal, rkNearby), MoveWeight(rfHard, rkNearby), MoveWeight(rfExpert, rkTrial),
        kSearchWeight};
    EXPECT_EQ(weights[0], 0);
    EXPECT_TRUE(std::is_sorted(std::begin(weights), std::end(weights), std::less_equal<double>()));
    EXPECT_EQ(DifficultyScore(rfEasy, 0, 100), 0);
    EXPECT_LT(DifficultyScore(rfNormal, 10, 100), DifficultyScore(rfNormal, 40, 100));
    EXPECT_LT(DifficultyScore(rfNormal, 10, 400), DifficultyScore(rfNormal, 10, 100));
    EXPECT_EQ(DifficultyScore(rfExpert, 1e9, 1), 399);
    EXPECT_EQ(DifficultyScore(std::nullopt, 1e9, 1), 499);
    EXPECT_EQ(DifficultyScore(std::nullopt, 0, 1), 400);
}

} // namespace
} // namespace quarvel::test
