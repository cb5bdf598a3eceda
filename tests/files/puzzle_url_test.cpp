// The web editor's puzzle URLs: every character of the body, the forms of the address, the
// faults, and the round trips; what counts as a code, and the name it gives a puzzle.
#include "files_fixture.h"

#include "core/errors.h"
#include "files/loopy_description.h"
#include "files/line_list.h"
#include "files/puzzle_url.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace quarvel::test {
namespace {

// Rows of "0".."3" for clues and '.' for none.
TClueGrid Grid(const std::vector<std::string>& rows)
{
    TClueGrid clues(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j)
            if (rows[i][j] != '.') clues.SetClue(static_cast<int>(i) + 1, static_cast<int>(j) + 1, rows[i][j] - '0');
    return clues;
}

TEST(PuzzleUrl, ReadsEveryFormOfTheCode)
{
    struct Case {
        const char* code;
        std::vector<std::string> rows;
        int hidden;
    };
    const Case cases[] = {
        {"https://puzz.link/p?slither/3/2/ba", {"1..", "0.."}, 0}, // a clue with two cells after it
        {"http://pzv.jp/p.html?slither/3/2/1h0h", {"1..", "0.."}, 0}, // the same in longer letters
        {"pzprxs.vercel.app/p?slither/3/2/ba/", {"1..", "0.."}, 0}, // no scheme, a trailing slash
        {"  slither/3/2/ba?ui=1\n", {"1..", "0.."}, 0}, // bare, a query after, spaces around
        {"?slither/4/1/6h", {"1..."}, 0}, // 5-9: a clue and one cell after it
        {"slither/4/1/38g", {"33.."}, 0},
        {"slither/20/1/z", {std::string(20, '.')}, 0}, // the longest run
        {"slither/21/1/gz", {std::string(21, '.')}, 0},
        {"slither/2/2/.3g2", {".3", ".2"}, 1}, // a hidden number: no clue
        {"slither/5/1/0123g", {"0123."}, 0},
        {"slither/2/2/d3", {"3.", ".3"}, 0}, // a clue's cells without one go on across rows
    };
    for (const Case& c : cases) {
        const TCodeRead read = ReadPuzzleUrl(c.code);
        EXPECT_EQ(read.Clues, Grid(c.rows)) << c.code;
        EXPECT_EQ(read.HiddenClues, c.hidden) << c.code;
    }
}

TEST(PuzzleUrl, WritesTheShortestCodeAsTheWebEditorDoes)
{
    EXPECT_EQ(PuzzleUrl(Grid({"1..", "0.."})), "https://puzz.link/p?slither/3/2/ba");
    EXPECT_EQ(PuzzleUrl(Grid({"1..."})), "https://puzz.link/p?slither/4/1/bg");
    EXPECT_EQ(PuzzleUrl(Grid({"33.."})), "https://puzz.link/p?slither/4/1/3d");
    EXPECT_EQ(PuzzleUrl(Grid({std::string(41, '.')})), "https://puzz.link/p?slither/41/1/zzg");
    EXPECT_EQ(PuzzleUrl(Grid({"0123"})), "https://puzz.link/p?slither/4/1/0123");
    EXPECT_EQ(PuzzleUrl(Grid({"...2"})), "https://puzz.link/p?slither/4/1/i2");
}

TEST(PuzzleUrl, AFaultyCodeSaysWhatAndWhere)
{
    struct Case {
        const char* code;
        const char* message;
        TErrorKind kind;
        std::vector<long long> numbers;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"slither/3/2/b", "the clues cover 3 cells, not 6", TErrorKind::CodeCellCount, {3, 6}, {}},
        {"slither/3/2/babg", "past the last of the 6 cells at position 3", TErrorKind::CodeCellsOverrun,
            {6, 3}, {}},
        {"slither/3/2/bf", "character 'f' at position 2", TErrorKind::CodeBadCharacter, {2}, {"f"}},
        {"slither/3/2/bA", "character 'A' at position 2", TErrorKind::CodeBadCharacter, {2}, {"A"}},
        {"slither/3/2/4h0h", "a clue 4 at position 1", TErrorKind::CodeClueTooLarge, {1}, {"4"}},
        {"slither/3/2/9a", "a clue 4 at position 1", TErrorKind::CodeClueTooLarge, {1}, {"4"}},
        {"slither/3/2/ea", "a clue 4 at position 1", TErrorKind::CodeClueTooLarge, {1}, {"4"}},
        {"slither/0/2/", "the width 0 is outside 1..125", TErrorKind::UrlWidthOutOfRange, {0, 1, 125}, {}},
        {"slither/3/126/z", "the height 126 is outside 1..125", TErrorKind::UrlHeightOutOfRange,
            {126, 1, 125}, {}},
        {"slither/x/2/ba", "the width \"x\" is not a number", TErrorKind::UrlWidthNotNumber, {}, {"x"}},
        {"slither/3/y/ba", "the height \"y\" is not a number", TErrorKind::UrlHeightNotNumber, {}, {"y"}},
        {"slither/3/2", "the clues are missing", TErrorKind::UrlCluesMissing, {}, {}},
        {"https://puzz.link/p?yajilin/3/2/ba", "no \"slither/\"", TErrorKind::UrlNoKind, {},
            {"https://puzz.link/p?yajilin/3/2/ba"}},
        {"https://example.com/xslither/3/2/ba", "does not follow", TErrorKind::UrlKindMisplaced, {}, {}},
    };
    for (const Case& c : cases) {
        try {
            ReadPuzzleUrl(c.code);
            ADD_FAILURE() << c.code << " was read";
        } catch (const ConvertError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.code << ": " << error.what();
            EXPECT_TRUE(SameData(error.Info(), {.Kind = c.kind, .Texts = c.texts, .Numbers = c.numbers}))
                << c.code;
        }
    }
}

// Random grids of every share of clues, up to the largest board: written and read back the
// same, and a code written reads and writes back to itself; the peer's notation agrees.
TEST(PuzzleUrl, RoundTripsKeepEveryGridAndEveryCanonicalCode)
{
    std::mt19937 random(17);
    for (int n = 0; n < 60; ++n) {
        const int rows = n < 4 ? 125 : 1 + static_cast<int>(random() % 30);
        const int cols = n < 4 ? 125 - n : 1 + static_cast<int>(random() % 30);
        const unsigned share = random() % 101;
        TClueGrid clues(rows, cols);
        for (int i = 1; i <= rows; ++i)
            for (int j = 1; j <= cols; ++j)
                if (random() % 100 < share) clues.SetClue(i, j, static_cast<uint8_t>(random() % 4));
        const std::string url = PuzzleUrl(clues);
        const TCodeRead read = ReadPuzzleUrl(url);
        ASSERT_EQ(read.Clues, clues) << url;
        ASSERT_EQ(PuzzleUrl(read.Clues), url);
        ASSERT_EQ(ReadLoopyDescription(LoopyDescription(clues)), clues);
    }
}

// The peer's own game IDs (sgt-loopy --generate) come back the same from Quarvel's writer,
// and so through the URL.
TEST(PuzzleUrl, ThePeersGameIdsComeBackTheSame)
{
    int read = 0;
    for (const char* file : {"/loopy_45x31.txt", "/loopy_64x50.txt", "/loopy_125x125.txt"}) {
        TLineList lines;
        lines.LoadFromFile(std::string(QUARVEL_PEER_PUZZLES) + file);
        for (int k = 0; k < lines.Count(); ++k) {
            const std::string& id = lines.Line(k);
            if (id.empty() || id[0] == '#') continue;
            const TClueGrid clues = ReadLoopyDescription(id);
            EXPECT_EQ(LoopyDescription(clues), id);
            EXPECT_EQ(ReadPuzzleUrl(PuzzleUrl(clues)).Clues, clues);
            ++read;
        }
    }
    EXPECT_EQ(read, 81);
}


// A file or the clipboard holds a code, or a puzzle file, or anything else.
TEST(PuzzleCode, TellsACodeFromOtherText)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://puzz.link/p?slither/2/1/3g", true},
        {"  slither/2/1/3g\r\n", true},
        {"slither/2/1/zzzz", true}, // unsound, for the reader to say where
        {"10x10t0:a3b", true},
        {"3x2t1:abc", true}, // another grid, for the reader to refuse by name
        {"7x7:", true},
        {"", false},
        {" \n", false},
        {"slither/2/1/3g and more", false},
        {"10 10\r\n1 2 3\r\n", false}, // a puzzle file
        {"x10t0:a", false},
        {"10x:a", false},
        {"10y10t0:a", false},
        {"10x10t0", false},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(LooksLikePuzzleCode(text), code) << '"' << text << '"';
}

TEST(PuzzleCode, NamesAPuzzleAfterItsClues)
{
    TClueGrid a(3, 4), b(3, 4);
    a.SetClue(2, 2, 3);
    b.SetClue(2, 2, 2);
    const std::string name = PuzzleCodeName(a);
    EXPECT_THAT(name, testing::MatchesRegex("QuarvelP[0-9A-HJKMNP-TV-Z]{11}"));
    EXPECT_EQ(PuzzleCodeName(ReadPuzzleCode(PuzzleUrl(a)).Clues), name);
    EXPECT_NE(PuzzleCodeName(b), name);
    EXPECT_NE(PuzzleCodeName(TClueGrid(4, 3)), PuzzleCodeName(TClueGrid(3, 4)));
}

} // namespace
} // namespace quarvel::test
