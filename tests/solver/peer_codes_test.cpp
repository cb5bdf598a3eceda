// Puzzles shared as codes by the peer program's own generator: each one read by Quarvel has
// exactly one answer, and written back gives the very code it came as.
#include "files/line_list.h"
#include "files/loopy_description.h"
#include "files/puzzle_url.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

namespace quarvel::test {
namespace {

TEST(PeerCodesTest, HardPeerPuzzlesReadAsUniqueAndWriteBackUnchanged)
{
    TLineList lines;
    lines.LoadFromFile(std::string(QUARVEL_TEST_DATA) + "/loopy_20x20_hard.txt");
    int read = 0;
    for (int k = 0; k < lines.Count(); ++k) {
        const std::string& id = lines.Line(k);
        if (id.empty() || id[0] == '#') continue;
        SCOPED_TRACE(id);
        const TCodeRead code = ReadPuzzleCode(id);
        EXPECT_EQ(code.HiddenClues, 0);
        EXPECT_EQ(CountSolutions(code.Clues).Count, scOne);
        EXPECT_EQ(LoopyDescription(code.Clues), id);
        EXPECT_EQ(ReadPuzzleCode(PuzzleUrl(code.Clues)).Clues, code.Clues);
        ++read;
    }
    EXPECT_EQ(read, 30);
}

} // namespace
} // namespace quarvel::test
