// Names drawn from a puzzle's clues: distinct for distinct puzzles, the same for the same,
// short enough for a record line and whole when read back from a file's name; and a name
// that a folder's files of other clues do not already hold.
#include "files_fixture.h"

#include "files/clues_name.h"
#include "files/puzzle_url.h"
#include "files/records.h"

#include <random>
#include <set>
#include <string>
#include <vector>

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

// The files of a folder, by the salt of the name each is written under and the ending
// after it.
struct FolderFile {
    uint32_t salt;
    const char* ending;
    enum { kSameClues, kOtherClues, kNoPuzzle } content;
};
struct FreeNameCase {
    const char* name;
    std::vector<FolderFile> files;
    uint32_t salt; // of the name expected
};
void PrintTo(const FreeNameCase& c, std::ostream* os)
{
    *os << c.name;
}

class FreeNameInFolder : public TempFolderTest, public ::testing::WithParamInterface<FreeNameCase> {
protected:
    static std::string TextOf(const TClueGrid& clues, bool withMoves)
    {
        auto game = std::make_unique<TGame>();
        LayOutBoard(*game, clues);
        if (withMoves) game->RaiseEdge(1, 2);
        return PuzzleFileText(*game, withMoves);
    }
};

TEST_P(FreeNameInFolder, PassesOverNamesOfOtherCluesOnly)
{
    const FreeNameCase& c = GetParam();
    std::mt19937 random(5);
    const TClueGrid ours = RandomGrid(random, 4, 4);
    const TClueGrid other = RandomGrid(random, 4, 4);
    for (const FolderFile& file : c.files) {
        const std::string path = Folder() + "/" + CluesName("QuarvelGA", ours, file.salt) + file.ending;
        const bool saved = std::string(file.ending) != ".txt";
        WriteBytes(path,
            file.content == FolderFile::kNoPuzzle
                ? "nonsense\r\n"
                : TextOf(file.content == FolderFile::kSameClues ? ours : other, saved));
    }
    EXPECT_EQ(FreeCluesName(Folder(), "QuarvelGA", ours), CluesName("QuarvelGA", ours, c.salt));
    EXPECT_EQ(FreeCluesName(Folder() + "/", "QuarvelGA", ours), CluesName("QuarvelGA", ours, c.salt));
}

INSTANTIATE_TEST_SUITE_P(Folders, FreeNameInFolder,
    ::testing::Values(FreeNameCase {"EmptyFolder", {}, 0},
        FreeNameCase {"OwnPuzzleAndAnswer",
            {{0, ".txt", FolderFile::kSameClues}, {0, "_Kotae.txt", FolderFile::kSameClues}}, 0},
        FreeNameCase {"OtherPuzzle", {{0, ".txt", FolderFile::kOtherClues}}, 1},
        FreeNameCase {"OtherSavedGame", {{0, "_.txt", FolderFile::kOtherClues}}, 1},
        FreeNameCase {"OtherAnswer",
            {{0, ".txt", FolderFile::kSameClues}, {0, "_Kotae.txt", FolderFile::kOtherClues}}, 1},
        FreeNameCase {"NoPuzzle", {{0, ".txt", FolderFile::kNoPuzzle}}, 1},
        FreeNameCase {
            "TwoTaken", {{0, ".txt", FolderFile::kOtherClues}, {1, "_Kotae.txt", FolderFile::kNoPuzzle}}, 2},
        FreeNameCase {"OwnUnderTheSecondName",
            {{0, ".txt", FolderFile::kOtherClues}, {1, ".txt", FolderFile::kSameClues}}, 1},
        // Files of another name ending are not the puzzle's.
        FreeNameCase {"AnotherFileOfTheName", {{0, "_2.txt", FolderFile::kOtherClues}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quarvel::test
