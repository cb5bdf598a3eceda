#pragma once

#include "sheet_puzzle.h"

#include <memory>
#include <string>
#include <vector>

class QGuiApplication;

namespace quarvel {

// Qt Gui for a program without a window, such as quarvel-cli: while one lives, fonts and
// painting work with no display, on Qt's "offscreen" platform whatever QT_QPA_PLATFORM
// says. Where a QGuiApplication already runs (the window, a test), it does nothing.
class TPrintApplication {
public:
    TPrintApplication();
    ~TPrintApplication();
    TPrintApplication(const TPrintApplication&) = delete;
    TPrintApplication& operator=(const TPrintApplication&) = delete;

private:
    std::unique_ptr<QGuiApplication> app_;
};

// The files of puzzle_sheet.h's pictures and booklets, written atomically at `path` (a
// failed write leaves the file there as it was; FileError names it). Qt Gui must run.
void WritePuzzleFile(
    const std::string& path, const TSheetPuzzle& puzzle, TExportFormat format, const TSheetStyle& style);
void WriteBooklet(const std::string& path, const std::vector<TSheetPuzzle>& puzzles, int perPage,
    bool solutions, const TSheetStyle& style);

} // namespace quarvel
