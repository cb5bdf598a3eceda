#pragma once

#include "board/clue_grid.h"
#include "solver/deduce.h"
#include "solver/solver.h"
#include "view/board_palette.h"

#include <optional>
#include <stop_token>
#include <string>

namespace quarvel {

// What a printed puzzle is made of, without Qt: the command line builds these and the
// drawing (puzzle_sheet.h) takes them.
enum class TSheetLanguage { Japanese, English };

struct TSheetPuzzle {
    std::string Name; // UTF-8, shown in the title
    TClueGrid Clues;
    std::optional<TLoopEdges> Answer {}; // the loop drawn when present
    std::optional<TRuleFamily> Level {}; // in the title when known
};

struct TSheetStyle {
    TBoardPalette Palette = kClearPalette; // or kPlainPalette
    TSheetLanguage Language = TSheetLanguage::English;
};

enum class TExportFormat { Png, Svg, Pdf };

// The most puzzles a page of a booklet: 3 x 4 of them still show a 10 x 10 board's clues at
// the size of a newspaper's.
inline constexpr int kMostPerPage = 12;

// The puzzle of `clues` ready to draw: its level, and with `withAnswer` its one answer;
// throws a QuarvelError (a kind that says how many answers there are) when withAnswer is
// asked and the clues have not exactly one answer. Cancellable through `stop` (returns nothing).
std::optional<TSheetPuzzle> MakeSheetPuzzle(
    std::string name, const TClueGrid& clues, bool withAnswer, std::stop_token stop = {});

// The level's name as the window says it: easy, normal, hard, expert, or 易しい, 普通, 難しい, 超難.
std::string LevelName(TRuleFamily level, TSheetLanguage language);

// The title over a puzzle: its name, its size (rows × columns) and its level when known,
// in UTF-8.
std::string SheetTitle(const TSheetPuzzle& puzzle, TSheetLanguage language);

// The headings of a booklet's pages of puzzles and of answers, and its page numbers
// ("Page 3 of 7").
std::string PuzzlesHeading(TSheetLanguage language);
std::string SolutionsHeading(TSheetLanguage language);
std::string PageNumberText(int page, int pages, TSheetLanguage language);

} // namespace quarvel
