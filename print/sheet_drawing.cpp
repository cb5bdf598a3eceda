#include "puzzle_sheet.h"
#include "sheet_layout.h"
#include "sheet_text.h"

#include "board/board_geometry.h"
#include "board/lattice.h"

#include <QPageSize>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarvel {

namespace {

// Line widths in world units, where a cell is 2 units wide. They follow the board's scale,
// so that a sheet looks the same at any size, as the screen does at any zoom. The answer's
// line is the boldest, a seventh of the cell, to read at a glance; the frame a fourteenth, the
// grid a thirtieth: thin enough to leave the clues and the loop in front, thick enough to
// survive a photocopy. Below a tenth of a millimetre a laser printer loses a line, so the
// grid never gets thinner than that on the device.
constexpr double kLineWidth = 0.28;
constexpr double kFrameWidth = 0.14;
constexpr double kGridWidth = 0.066;
constexpr double kThinnestMillimetres = 0.1;
// The clues' em size: a full-width digit takes a little more than half its cell, as large
// as it can be while leaving the loop's lines around it clear.
constexpr double kClueSize = 1.25;

QColor Colour(TColor colour)
{
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// An SVG painter gets its text as outlines: the picture then shows the same on a machine
// without the fonts.
bool WantsOutlines(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::SVG;
}

// Painter units per millimetre on the painter's device, through the painter's transform.
double PainterUnitsPerMillimetre(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    const double dpi = device ? device->logicalDpiX() : 96;
    const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    return dpi / 25.4 / (scale > 0 ? scale : 1);
}

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct TBoardDrawing {
    QPainter& Painter;
    const TSheetPuzzle& Puzzle;
    const TBoardPalette& Palette;
    TSheetLayout Layout;

    QPointF At(const TWorldPoint& world) const
    {
        return Layout.Centre + QPointF(world.X * Layout.Unit, world.Y * Layout.Unit);
    }
    QPen Pen(TColor colour, double worldWidth, Qt::PenCapStyle cap) const
    {
        QPen pen(Colour(colour), worldWidth * Layout.Unit, Qt::SolidLine, cap, Qt::MiterJoin);
        return pen;
    }
    void Fields() const;
    void Grid() const;
    void Frame() const;
    void Answer() const;
    void Clues() const;
};

// The outside of the plain palette is the screen's maroon, in a band one unit wide; the
// clear palette leaves it to the paper.
void TBoardDrawing::Fields() const
{
    const int R = Puzzle.Clues.Rows(), C = Puzzle.Clues.Cols();
    Painter.setPen(Qt::NoPen);
    if (Palette == kPlainPalette) {
        Painter.setBrush(Colour(clMaroon));
        Painter.drawRect(QRectF(At({-C - 2.0, -R - 2.0}), At({C + 2.0, R + 2.0})));
    }
    Painter.setBrush(Colour(Palette.Background));
    Painter.drawRect(QRectF(At({-C - 1.0, -R - 1.0}), At({C + 1.0, R + 1.0})));
    Painter.setBrush(Qt::NoBrush);
}

void TBoardDrawing::Grid() const
{
    const int R = Puzzle.Clues.Rows(), C = Puzzle.Clues.Cols();
    QPen pen = Pen(Palette.Grid, kGridWidth, Qt::FlatCap);
    pen.setWidthF(std::max(pen.widthF(), kThinnestMillimetres * PainterUnitsPerMillimetre(Painter)));
    Painter.setPen(pen);
    std::vector<QLineF> lines;
    for (int i = 0; i <= R; ++i)
        lines.emplace_back(At({-1.0 * C, 2.0 * i - R}), At({1.0 * C, 2.0 * i - R}));
    for (int j = 0; j <= C; ++j)
        lines.emplace_back(At({2.0 * j - C, -1.0 * R}), At({2.0 * j - C, 1.0 * R}));
    Painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void TBoardDrawing::Frame() const
{
    const int R = Puzzle.Clues.Rows(), C = Puzzle.Clues.Cols();
    Painter.setPen(Pen(clBlack, kFrameWidth, Qt::SquareCap));
    Painter.drawRect(QRectF(At({-C - 1.0, -R - 1.0}), At({C + 1.0, R + 1.0})));
}

// Each line from dot to dot, as the screen draws an edge; round ends make the corners of
// the loop whole.
void TBoardDrawing::Answer() const
{
    if (!Puzzle.Answer) return;
    const TBoardGeometry geometry(Puzzle.Clues.Rows(), Puzzle.Clues.Cols());
    Painter.setPen(Pen(Palette.Line, kLineWidth, Qt::RoundCap));
    std::vector<QLineF> lines;
    lines.reserve(Puzzle.Answer->size());
    for (const TEdgePos& edge : *Puzzle.Answer) {
        const TWorldPoint at = geometry.ElemPoint(edge.Row, edge.Col);
        const bool horizontal = edge.Row % 2 != 0;
        if (horizontal)
            lines.emplace_back(At({at.X - 1, at.Y}), At({at.X + 1, at.Y}));
        else
            lines.emplace_back(At({at.X, at.Y - 1}), At({at.X, at.Y + 1}));
    }
    Painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

// A puzzle on paper has not been played: every clue is drawn as one still to meet, a 0 too
// (the screen shows a fresh 0 as met, which on paper only reads as a fainter clue). On the
// answer's sheet every clue is met.
void TBoardDrawing::Clues() const
{
    const TClueGrid& clues = Puzzle.Clues;
    const TColor ink = Puzzle.Answer ? Palette.ClueMet : Palette.ClueOpen;
    const TSheetText font = TSheetText::Clues();
    const bool outlines = WantsOutlines(Painter);
    const TBoardGeometry geometry(clues.Rows(), clues.Cols());
    for (int i = 1; i <= clues.Rows(); ++i)
        for (int j = 1; j <= clues.Cols(); ++j) {
            const uint8_t clue = clues.Clue(i, j);
            if (clue >= kNoClue) continue;
            font.DrawCentred(Painter, At(geometry.ElemPoint(2 * i, 2 * j)), QString(QChar(0xFF10 + clue)),
                kClueSize * Layout.Unit, Colour(ink), outlines);
        }
}

} // namespace

double BoardWidthUnits(const TClueGrid& clues)
{
    return 2.0 * clues.Cols() + 4;
}

double BoardHeightUnits(const TClueGrid& clues)
{
    return 2.0 * clues.Rows() + 4;
}

TSheetLayout LayOutSheet(const QRectF& box, const TSheetPuzzle& puzzle, const TSheetStyle& style)
{
    const QString title = Utf8(SheetTitle(puzzle, style.Language));
    double titleSize = kTitleShare * std::min(box.width(), box.height());
    const double titleWidth = TSheetText::Titles().Width(title, titleSize);
    if (titleWidth > box.width() && titleWidth > 0) titleSize *= box.width() / titleWidth;
    const double block = kTitleBlockEms * titleSize;
    const double width = BoardWidthUnits(puzzle.Clues), height = BoardHeightUnits(puzzle.Clues);
    const double unit = std::max(0.0, std::min(box.width() / width, (box.height() - block) / height));
    const double top = box.top() + (box.height() - block - unit * height) / 2;
    return {.Unit = unit,
        .Centre = QPointF(box.center().x(), top + block + unit * height / 2),
        .TitleSize = titleSize,
        .TitleCentre = QPointF(box.center().x(), top + block / 2)};
}

QSizeF SheetSizeForUnit(const TClueGrid& clues, double unit)
{
    const double width = BoardWidthUnits(clues) * unit, height = BoardHeightUnits(clues) * unit;
    // The title's size goes by the box's smaller side, which the title itself lengthens.
    const double tall = height + kTitleBlockEms * kTitleShare * width;
    if (width <= tall) return {width, tall};
    return {width, height / (1 - kTitleBlockEms * kTitleShare)};
}

// A picture's world unit in pixels: a cell of 48 pixels shows the clues as sharp as the
// screen at its largest usual zoom; a large board gets fewer, so that no picture is wider
// or taller than about 4000 pixels (64 MB of memory while it is drawn). Sized for a whole
// unit, the lines fall on whole pixels; a unit of paper goes around the sheet.
TSheetPicture SheetPicture(const TClueGrid& clues)
{
    constexpr int kPictureUnit = 24, kLeastPictureUnit = 4;
    constexpr double kMostPictureUnits = 4000;
    const double units = std::max(BoardWidthUnits(clues), BoardHeightUnits(clues));
    const int unit = std::clamp(static_cast<int>(kMostPictureUnits / units), kLeastPictureUnit, kPictureUnit);
    const QSizeF sheet = SheetSizeForUnit(clues, unit);
    const QSize size(static_cast<int>(std::ceil(sheet.width())) + 2 * unit,
        static_cast<int>(std::ceil(sheet.height())) + 2 * unit);
    return {size, QRectF(QPointF(unit, unit), sheet)};
}

QPageLayout SheetPageLayout(bool landscape)
{
    constexpr double kMargin = 15;
    return QPageLayout(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
}

void DrawPuzzleSheet(
    QPainter& painter, const QRectF& box, const TSheetPuzzle& puzzle, const TSheetStyle& style)
{
    const TSheetLayout layout = LayOutSheet(box, puzzle, style);
    painter.save();
    TSheetText::Titles().DrawCentred(painter, layout.TitleCentre, Utf8(SheetTitle(puzzle, style.Language)),
        layout.TitleSize, Qt::black, WantsOutlines(painter));
    if (layout.Unit > 0) {
        const TBoardDrawing board {painter, puzzle, style.Palette, layout};
        board.Fields();
        board.Grid();
        board.Frame();
        board.Answer();
        board.Clues();
    }
    painter.restore();
}

} // namespace quarvel
