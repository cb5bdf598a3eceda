#include "clue_report.h"

#include "atomic_file.h"
#include "cp932.h"

#include <array>
#include <cstdio>
#include <vector>

namespace quarvel {

namespace {

using TClueCounts = std::array<uint8_t, 4>; // indexed by the clue 0..3

// "   1行目：  0- 2個  1- 3個  2- 0個  3- 1個": 42 bytes in Shift-JIS.
std::string CountLine(
    int number, const std::string& label, const TClueCounts& counts, const std::string& unit)
{
    char field[32];
    std::snprintf(field, sizeof field, "%4d", number);
    std::string line = field + label;
    for (int clue = 0; clue < 4; ++clue) {
        std::snprintf(field, sizeof field, "%3d-%2d", clue, counts[static_cast<size_t>(clue)]);
        line += field + unit;
    }
    return line + "\r\n";
}

} // namespace

std::string ClueReportText(const TGame& game)
{
    std::vector<TClueCounts> rows(static_cast<size_t>(game.RowCount) + 1, TClueCounts {});
    std::vector<TClueCounts> cols(static_cast<size_t>(game.ColCount) + 1, TClueCounts {});
    for (int i = 1; i <= game.RowCount; ++i)
        for (int j = 1; j <= game.ColCount; ++j) {
            const uint8_t clue
                = static_cast<uint8_t>(CheckRange(game.Board(2 * i, 2 * j).Value, 0, kNoClue, "Cell clue"));
            if (clue == kNoClue) continue;
            ++rows[static_cast<size_t>(i)][clue];
            ++cols[static_cast<size_t>(j)][clue];
        }
    const std::string unit = Utf8ToCp932("個");
    std::string text = Utf8ToCp932("各行の条件の数") + "\r\n";
    const std::string rowLabel = Utf8ToCp932("行目：");
    for (int i = 1; i <= game.RowCount; ++i)
        text += CountLine(i, rowLabel, rows[static_cast<size_t>(i)], unit);
    text += Utf8ToCp932("各列の条件の数") + "\r\n";
    const std::string colLabel = Utf8ToCp932("列目：");
    for (int j = 1; j <= game.ColCount; ++j)
        text += CountLine(j, colLabel, cols[static_cast<size_t>(j)], unit);
    return text;
}

void WriteClueReport(const TGame& game, const std::string& fileName)
{
    WriteFileAtomically(fileName, ClueReportText(game));
}

} // namespace quarvel
