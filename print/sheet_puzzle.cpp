#include "sheet_puzzle.h"

#include "core/errors.h"
#include "solver/level_solver.h"

#include <utility>

namespace quarvel {

std::optional<TSheetPuzzle> MakeSheetPuzzle(
    std::string name, const TClueGrid& clues, bool withAnswer, std::stop_token stop)
{
    TSheetPuzzle puzzle {.Name = std::move(name), .Clues = clues};
    if (withAnswer) {
        TSolveResult result = CountSolutions(clues, stop);
        if (result.Cancelled || stop.stop_requested()) return std::nullopt;
        if (result.Count != scOne) {
            const long long answers = result.Count == scNone ? 0 : 2;
            throw QuarvelError(
                {.Kind = TErrorKind::NotOneAnswer, .Texts = {puzzle.Name}, .Numbers = {answers}},
                "\"" + puzzle.Name + "\" has " + (answers == 0 ? "no answer" : "two or more answers")
                    + ": only a puzzle of exactly one answer is printed with its solution");
        }
        puzzle.Answer = std::move(result.Solutions.front());
    }
    puzzle.Level = LevelOf(clues, stop);
    if (stop.stop_requested()) return std::nullopt;
    return puzzle;
}

std::string LevelName(TRuleFamily level, TSheetLanguage language)
{
    static const char* const kEnglish[] = {"easy", "normal", "hard", "expert"};
    static const char* const kJapanese[] = {"易しい", "普通", "難しい", "超難"};
    const auto k = static_cast<size_t>(CheckRange(level, rfEasy, rfExpert, "Level"));
    return language == TSheetLanguage::Japanese ? kJapanese[k] : kEnglish[k];
}

// The parts apart by an em dash in English, by a full-width space in Japanese, as titles
// are set in each.
std::string SheetTitle(const TSheetPuzzle& puzzle, TSheetLanguage language)
{
    const bool japanese = language == TSheetLanguage::Japanese;
    const std::string gap = japanese ? "　" : " — ";
    std::string title = puzzle.Name + gap + std::to_string(puzzle.Clues.Rows()) + (japanese ? "×" : " × ")
        + std::to_string(puzzle.Clues.Cols());
    if (puzzle.Level) title += gap + LevelName(*puzzle.Level, language);
    return title;
}

std::string PuzzlesHeading(TSheetLanguage language)
{
    return language == TSheetLanguage::Japanese ? "問題" : "Puzzles";
}

std::string SolutionsHeading(TSheetLanguage language)
{
    return language == TSheetLanguage::Japanese ? "解答" : "Solutions";
}

std::string PageNumberText(int page, int pages, TSheetLanguage language)
{
    const std::string number = std::to_string(page), count = std::to_string(pages);
    return language == TSheetLanguage::Japanese ? number + " / " + count : "Page " + number + " of " + count;
}

} // namespace quarvel
