#include "crash_fixture.h"

#include "files/line_list.h"
#include "files/puzzle_text.h"
#include "files/record_lines.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace quarvel::test {

namespace fs = std::filesystem;

void TempFolderTest::SetUp()
{
    previous_ = fs::current_path().string();
    std::string pattern = (fs::temp_directory_path() / "quarvel-crash-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    fs::current_path(folder_);
}

void TempFolderTest::TearDown()
{
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

std::string RandomPuzzleText(std::mt19937& rng, int rows, int cols)
{
    char header[16];
    std::snprintf(header, sizeof header, "%4d%4d\r\n", rows, cols);
    std::string text = header;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j)
            text += "....0123"[std::uniform_int_distribution(0, 7)(rng)];
        text += "\r\n";
    }
    return text;
}

void PlayRandomly(std::mt19937& rng, TGame& game, int moves)
{
    std::uniform_int_distribution row(1, 2 * game.RowCount + 1);
    std::uniform_int_distribution col(1, 2 * game.ColCount + 1);
    while (game.HistoryCount < moves) {
        const int r = row(rng), c = col(rng);
        if (!game.IsEdgeOfPuzzle(r, c)) continue;
        const int8_t state = game.Board(r, c).EdgeState();
        const bool raise
            = state == esCrossed || (state == esBlank && std::uniform_int_distribution(0, 3)(rng) > 0);
        if (raise)
            game.RaiseEdge(r, c);
        else
            game.LowerEdge(r, c);
    }
}

} // namespace

std::unique_ptr<TGame> LargeSavedGame(std::mt19937& rng, int moves)
{
    auto game = std::make_unique<TGame>();
    TLineList memo;
    memo.SetText(RandomPuzzleText(rng, 50, 64), "large puzzle");
    LoadFromMemo(*game, memo, false);
    PlayRandomly(rng, *game, moves);
    game->ElapsedSeconds = std::uniform_int_distribution(3600, 36000)(rng);
    return game;
}

std::string RecordsText(int lines)
{
    std::string text;
    for (int k = 1; k <= lines; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "Quarvel%03d", k);
        text += FormatRecordLine(name, 100 + 7 * k, "2004/05/06") + "\r\n";
    }
    return text;
}

std::unique_ptr<TGame> ReadGameFile(const std::string& path)
{
    TLineList memo;
    memo.LoadFromFile(path);
    auto game = std::make_unique<TGame>();
    LoadFromMemo(*game, memo, true);
    return game;
}

bool SamePosition(const TGame& a, const TGame& b)
{
    return a.Board == b.Board && a.HistoryCount == b.HistoryCount
        && std::equal(a.History.begin() + 1, a.History.begin() + 1 + a.HistoryCount, b.History.begin() + 1)
        && a.ElapsedSeconds == b.ElapsedSeconds;
}

} // namespace quarvel::test
