#pragma once

#include "sheet_puzzle.h"

#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace quarvel {

// Where a sheet's parts go in its box: the board's world point (0, 0) at Centre, one world
// unit Unit painter units, the title's em size and its box's centre above the board.
struct TSheetLayout {
    double Unit = 0;
    QPointF Centre;
    double TitleSize = 0;
    QPointF TitleCentre;
};

// The board's extent in world units: the frame one unit outside the outer dots, and one
// unit more of the outside around it.
double BoardWidthUnits(const TClueGrid& clues);
double BoardHeightUnits(const TClueGrid& clues);

// The title's em size by its box (before it shrinks to fit the title's width), and the
// height the title takes above the board, in ems.
inline constexpr double kTitleShare = 0.04;
inline constexpr double kTitleBlockEms = 1.8;

TSheetLayout LayOutSheet(const QRectF& box, const TSheetPuzzle& puzzle, const TSheetStyle& style);

// The box in which a sheet's board gets exactly `unit` painter units a world unit.
QSizeF SheetSizeForUnit(const TClueGrid& clues, double unit);

// A PNG's or an SVG's size in pixels, and the box its sheet is drawn in.
struct TSheetPicture {
    QSize Size;
    QRectF Box;
};
TSheetPicture SheetPicture(const TClueGrid& clues);

// The pages of PDFs: A4 with margins of 15 mm, at kPdfResolution device units an inch.
inline constexpr int kPdfResolution = 1200;
QPageLayout SheetPageLayout(bool landscape);

} // namespace quarvel
