#pragma once

#include "board/game.h"

#include <string>

namespace quarvel {

constexpr const char* kClueReportName = "CrossCheck.txt";

// The report for puzzle authors: for every row and every column, how many cells hold each
// of the clues 0..3. Shift-JIS bytes, each line ended by CR LF.
std::string ClueReportText(const TGame& game);

// Writes ClueReportText to `fileName` ("CrossCheck.txt" in the folder of the puzzle saved),
// replacing it at once. Throws FileError.
void WriteClueReport(const TGame& game, const std::string& fileName = kClueReportName);

} // namespace quarvel
