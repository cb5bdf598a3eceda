// The games a hint helped, remembered apart from the games themselves.
#include "files_fixture.h"

#include "files/hinted_games.h"

#include <cstdio>
#include <filesystem>

namespace quarvel::test {
namespace {

constexpr size_t kLineBytes = 17; // 16 hexadecimal digits and a line break
const std::string kGame = "   2   2\r\n2.\r\n.2\r\n   1 75\r\n   1   2   0\r\n";

class HintedGames : public TempFolderTest {
protected:
    std::string Path() const { return Folder() + "/hinted.txt"; }

    static std::string Line(unsigned k)
    {
        char line[24];
        std::snprintf(line, sizeof line, "%016x\n", k);
        return line;
    }
};

TEST_F(HintedGames, AGameAddedIsFoundAgainByItsExactBytes)
{
    THintedGames(Path()).Add(kGame);
    const THintedGames games(Path());
    EXPECT_TRUE(games.Contains(kGame));
    EXPECT_FALSE(games.Contains("   2   2\r\n2.\r\n.2\r\n   1 76\r\n   1   2   0\r\n"));
    EXPECT_FALSE(games.Contains(kGame.substr(0, kGame.size() - 1)));
    EXPECT_THAT(ReadBytes(Path()), testing::MatchesRegex("[0-9a-f]{16}\n"));
}

TEST_F(HintedGames, AMissingFileRemembersNothingAndIsNotMadeByALookUp)
{
    EXPECT_FALSE(THintedGames(Path()).Contains(kGame));
    EXPECT_FALSE(THintedGames(Folder() + "/no/such/folder/hinted.txt").Contains(kGame));
    EXPECT_TRUE(NamesIn(Folder()).empty());
}

TEST_F(HintedGames, AddMakesTheMissingFolders)
{
    const std::string path = Folder() + "/data/Quarvel/hinted.txt";
    THintedGames(path).Add(kGame);
    EXPECT_TRUE(THintedGames(path).Contains(kGame));
}

TEST_F(HintedGames, AddingAgainKeepsOneLine)
{
    THintedGames games(Path());
    games.Add(kGame);
    games.Add("another game");
    games.Add(kGame);
    EXPECT_EQ(ReadBytes(Path()).size(), 2 * kLineBytes);
    EXPECT_TRUE(games.Contains("another game"));
}

TEST_F(HintedGames, BeyondTheCapTheOldestAreForgotten)
{
    std::string full;
    for (unsigned k = 0; k < THintedGames::kMaxGames; ++k)
        full += Line(k);
    WriteBytes(Path(), full);
    THintedGames games(Path());
    games.Add(kGame);
    games.Add("another game");
    const std::string text = ReadBytes(Path());
    EXPECT_EQ(text.size(), THintedGames::kMaxGames * kLineBytes);
    EXPECT_EQ(text.substr(0, kLineBytes), Line(2)); // 0 and 1 dropped
    EXPECT_TRUE(games.Contains(kGame));
    EXPECT_TRUE(games.Contains("another game"));
}

// The lines that are still keys keep their games; the file is written back without the rest.
TEST_F(HintedGames, ADamagedFileIsReadForWhatItStillHolds)
{
    THintedGames(Path()).Add(kGame);
    const std::string key = ReadBytes(Path());
    WriteBytes(Path(),
        "garbage\r\n" + key.substr(0, 15) + "\n" + key + "0x" + key.substr(2) + "-" + key.substr(1) + "\n\n"
            + Line(7).substr(0, 16) + "\r\n");
    THintedGames games(Path());
    EXPECT_TRUE(games.Contains(kGame));
    games.Add("another game");
    EXPECT_TRUE(games.Contains(kGame));
    const std::string text = ReadBytes(Path());
    EXPECT_EQ(text.size(), 3 * kLineBytes);
    EXPECT_EQ(text.substr(0, 2 * kLineBytes), key + Line(7));
}

} // namespace
} // namespace quarvel::test
