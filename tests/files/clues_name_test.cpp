// Names drawn from a puzzle's clues: distinct for distinct puzzles, the same for the same,
// short enough for a record line and whole when read back from a file's name.
#include "files/clues_name.h"
#include "files/puzzle_url.h"
#include "files/records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace quarvel::test {
namespace {

constexpr size_t kRecordNameWidth = 20;

TClueGrid RandomGrid(std::mt19937& random, int rows, int cols)
{
    TClueGrid clues(rows, cols);
    std::uniform_int_distribution<int> clue(0, 4); // 4: no clue
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j)
            clues.SetClue(i, j, static_cast<uint8_t>(clue(random)));
    return clues;
}

// The 5 x 5 grids differ from each other in a few cells at most as often as chance has it;
// any name shared by two of them would be a puzzle showing another's record.
TEST(CluesName, DistinctGridsGetDistinctNames)
{
    std::mt19937 random(20240611);
    std::set<std::string> grids, names;
    while (grids.size() < 100000) {
        const TClueGrid clues = RandomGrid(random, 5, 5);
        if (grids.insert(PuzzleUrl(clues)).second) names.insert(CluesName(kPastedNamePrefix, clues));
    }
    EXPECT_EQ(names.size(), grids.size());
}

TEST(CluesName, TheSameCluesGiveTheSameNameWhereverTheyComeFrom)
{
    std::mt19937 random(7);
    const TClueGrid clues = RandomGrid(random, 6, 9);
    const std::string name = CluesName("QuarvelP", clues);
    EXPECT_EQ(CluesName("QuarvelP", ReadPuzzleCode(PuzzleUrl(clues)).Clues), name);
    EXPECT_EQ(PuzzleCodeName(clues), name);
    EXPECT_NE(CluesName("QuarvelP", clues, 1), name);
    EXPECT_NE(CluesName("QuarvelP", TClueGrid(3, 4)), CluesName("QuarvelP", TClueGrid(4, 3)));
}

// Names are kept in records and file names: a change of the hash would orphan them.
TEST(CluesName, AKnownPuzzleKeepsItsName)
{
    TClueGrid clues(2, 2);
    clues.SetClue(1, 1, 2);
    clues.SetClue(2, 2, 2);
    EXPECT_EQ(CluesName("QuarvelP", clues), "QuarvelPQB3XGZ8GTVK");
    EXPECT_EQ(CluesName("QuarvelP", clues, 1), "QuarvelPH9C21EKQKH9");
}

TEST(CluesName, FitsARecordLineAndSurvivesTheCutOfAFileName)
{
    const TClueGrid grids[] = {TClueGrid(1, 1), TClueGrid(10, 10), TClueGrid(15, 25), TClueGrid(31, 45),
        TClueGrid(50, 64), TClueGrid(125, 125)};
    for (const TClueGrid& clues : grids) {
        for (const std::string& prefix :
            {std::string(kPastedNamePrefix), GeneratedNamePrefix(clues.Rows(), clues.Cols())})
            for (const uint32_t salt : {0u, 1u, 4000000000u}) {
                const std::string name = CluesName(prefix, clues, salt);
                EXPECT_THAT(name, testing::MatchesRegex(prefix + "[0-9A-HJKMNP-TV-Z]{11}"));
                EXPECT_LE(name.size(), kRecordNameWidth) << name;
                EXPECT_EQ(TRecords::NameFromPath("/p/" + name + "_Kotae.txt"), name);
                EXPECT_EQ(TRecords::NameFromPath(name + ".txt"), name);
            }
    }
}

TEST(CluesName, AGeneratedPuzzleIsNamedAfterItsSizeButNeverAsNewNamesTheEmptyBoard)
{
    EXPECT_EQ(GeneratedNamePrefix(10, 10), "QuarvelA");
    EXPECT_EQ(GeneratedNamePrefix(15, 25), "QuarvelGA");
    EXPECT_EQ(GeneratedNamePrefix(31, 45), "QuarvelHA");
    EXPECT_EQ(GeneratedNamePrefix(50, 64), "QuarvelSA");
    EXPECT_EQ(GeneratedNamePrefix(25, 15), "QuarvelA");
}

} // namespace
} // namespace quarvel::test
