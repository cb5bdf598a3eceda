#pragma once

#include "sheet_puzzle.h"

#include <QByteArray>
#include <QRectF>

#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace quarvel {

// Puzzles on paper and in pictures, for any QPainter: a window's printer and preview, a
// PDF, an SVG, a PNG. The board is drawn by the screen's geometry (board/board_geometry.h):
// a cell is 2 x 2 world units, the grid runs through the dots, the frame one unit outside
// the outer dots; a sheet only scales it. Fonts: IPAGothic for the clues, IPAPGothic for
// titles. Qt Gui must run (a QGuiApplication; see TPrintApplication in sheet_files.h for a
// program without a window). ExportPuzzle and PuzzlesPdf paint only on images, SVG and PDF
// writers of their own, which Qt lets a worker thread do: a window may run them in a
// background job; a QPrinter stays on the window's thread.

// Draws the title and the board, fitted and centred in `box` (painter units). On an SVG
// painter the text goes as glyph outlines, so that the picture needs no font to show.
void DrawPuzzleSheet(
    QPainter& painter, const QRectF& box, const TSheetPuzzle& puzzle, const TSheetStyle& style);

// The picture as the bytes of a file of that format: a PNG and an SVG just hold the sheet,
// a PDF is one page of A4 (landscape for a board wider than tall).
QByteArray ExportPuzzle(const TSheetPuzzle& puzzle, TExportFormat format, const TSheetStyle& style);

// Pages on any paged device (a QPdfWriter, or a QPrinter that the window sets up): perPage
// puzzles a page, then with `solutions` their answers in the same order, each page
// numbered. perPage is 1..kMostPerPage (RangeError otherwise); a puzzle of the solutions
// without its Answer is drawn without a loop. No puzzles, no pages.
void PrintPuzzles(QPagedPaintDevice& device, const std::vector<TSheetPuzzle>& puzzles, int perPage,
    bool solutions, const TSheetStyle& style);

// The same as the bytes of a PDF of A4 pages, its title `title`.
QByteArray PuzzlesPdf(const std::vector<TSheetPuzzle>& puzzles, int perPage, bool solutions,
    const TSheetStyle& style, const std::string& title = {});

} // namespace quarvel
