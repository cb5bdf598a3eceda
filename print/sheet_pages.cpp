#include "puzzle_sheet.h"
#include "sheet_layout.h"
#include "sheet_text.h"

#include "core/errors.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace quarvel {

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kPageNumberPoints = 9;
constexpr double kHeadingPoints = 14;
// The space kept free around each puzzle, as a share of its place's smaller side.
constexpr double kGapShare = 0.04;

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Columns and rows of puzzles on a page: whichever gives the largest board that fits each
// place, the widest and the tallest board of the booklet taken together; on a tie the one
// with fewer empty places.
struct TGrid {
    int Cols = 1;
    int Rows = 1;
};

TGrid GridFor(int perPage, const QSizeF& area, const std::vector<TSheetPuzzle>& puzzles)
{
    double width = 0, height = 0;
    for (const TSheetPuzzle& puzzle : puzzles) {
        width = std::max(width, BoardWidthUnits(puzzle.Clues));
        height = std::max(height, BoardHeightUnits(puzzle.Clues) / (1 - kTitleBlockEms * kTitleShare));
    }
    TGrid best;
    double bestUnit = -1;
    int bestEmpty = 0;
    for (int cols = 1; cols <= perPage; ++cols) {
        const int rows = (perPage + cols - 1) / cols;
        const double unit = std::min(area.width() / cols / width, area.height() / rows / height);
        const int empty = cols * rows - perPage;
        if (unit > bestUnit * 1.0001 || (unit > bestUnit * 0.9999 && empty < bestEmpty)) {
            best = {cols, rows};
            bestUnit = unit;
            bestEmpty = empty;
        }
    }
    return best;
}

struct TPageParts {
    QRectF Area; // the puzzles' places
    double Point = 1; // painter units a typographic point
    QRectF Page;
};

void DrawPage(QPainter& painter, const TPageParts& parts, const std::vector<TSheetPuzzle>& puzzles,
    size_t first, int perPage, bool solutions, const TSheetStyle& style)
{
    const TGrid grid = GridFor(perPage, parts.Area.size(), puzzles);
    const double w = parts.Area.width() / grid.Cols, h = parts.Area.height() / grid.Rows;
    const double gap = kGapShare * std::min(w, h);
    for (int k = 0; k < perPage && first + k < puzzles.size(); ++k) {
        const QRectF place(
            parts.Area.left() + (k % grid.Cols) * w, parts.Area.top() + (k / grid.Cols) * h, w, h);
        TSheetPuzzle puzzle = puzzles[first + k];
        if (!solutions) puzzle.Answer.reset();
        DrawPuzzleSheet(painter, place.adjusted(gap, gap, -gap, -gap), puzzle, style);
    }
}

void DrawPageFurniture(
    QPainter& painter, const TPageParts& parts, int page, int pages, bool solutions, const TSheetStyle& style)
{
    const TSheetText text = TSheetText::Titles();
    const double numberSize = kPageNumberPoints * parts.Point;
    text.DrawCentred(painter,
        QPointF(parts.Page.center().x(), parts.Page.bottom() - text.Height(numberSize) / 2),
        Utf8(PageNumberText(page, pages, style.Language)), numberSize, Qt::black, false);
    const double headingSize = kHeadingPoints * parts.Point;
    TSheetText::Titles(true).DrawCentred(painter,
        QPointF(parts.Page.center().x(), parts.Page.top() + TSheetText::Titles(true).Height(headingSize) / 2),
        Utf8(solutions ? SolutionsHeading(style.Language) : PuzzlesHeading(style.Language)), headingSize,
        Qt::black, false);
}

} // namespace

void PrintPuzzles(QPagedPaintDevice& device, const std::vector<TSheetPuzzle>& puzzles, int perPage,
    bool solutions, const TSheetStyle& style)
{
    CheckRange(perPage, 1, kMostPerPage, "Puzzles a page");
    if (puzzles.empty()) return;
    const int sheets = static_cast<int>((puzzles.size() + perPage - 1) / perPage);
    const int pages = solutions ? 2 * sheets : sheets;
    QPainter painter(&device);
    TPageParts parts;
    parts.Page = QRectF(0, 0, device.width(), device.height());
    parts.Point = device.logicalDpiY() / kPointsPerInch;
    const TSheetText text = TSheetText::Titles(true);
    const double footer = 2 * text.Height(kPageNumberPoints * parts.Point);
    const double header = 2 * text.Height(kHeadingPoints * parts.Point);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) device.newPage();
        const bool answers = page >= sheets;
        parts.Area = parts.Page.adjusted(0, header, 0, -footer);
        const size_t first = static_cast<size_t>(answers ? page - sheets : page) * perPage;
        DrawPage(painter, parts, puzzles, first, perPage, answers, style);
        DrawPageFurniture(painter, parts, page + 1, pages, answers, style);
    }
}

} // namespace quarvel
