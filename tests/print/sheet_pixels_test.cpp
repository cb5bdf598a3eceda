// Files of a known small puzzle, rendered back to pixels by other programs, show the clues
// and the answer where the board's geometry puts them, in both palettes.
#include "print_fixture.h"

#include "board/board_geometry.h"
#include "core/colors.h"
#include "print/puzzle_sheet.h"
#include "print/sheet_layout.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

namespace quarvel::test {
namespace {

struct TCase {
    TExportFormat Format;
    TBoardPalette Palette;
    bool WithAnswer;
    const char* Name;
};

const TCase kCases[] = {
    {TExportFormat::Png, kPlainPalette, true, "png plain answer"},
    {TExportFormat::Png, kClearPalette, true, "png clear answer"},
    {TExportFormat::Png, kPlainPalette, false, "png plain"},
    {TExportFormat::Png, kClearPalette, false, "png clear"},
    {TExportFormat::Svg, kPlainPalette, true, "svg plain answer"},
    {TExportFormat::Svg, kClearPalette, true, "svg clear answer"},
    {TExportFormat::Svg, kPlainPalette, false, "svg plain"},
    {TExportFormat::Pdf, kPlainPalette, true, "pdf plain answer"},
    {TExportFormat::Pdf, kClearPalette, true, "pdf clear answer"},
    {TExportFormat::Pdf, kClearPalette, false, "pdf clear"},
};

constexpr int kPdfDpi = 100;

// A picture and where a world point of the board lies on it.
struct TRendered {
    QImage Image;
    std::function<QPointF(double, double)> Pixel;
};

TRendered Render(const TSheetPuzzle& puzzle, const TCase& c, const std::string& folder)
{
    const QByteArray bytes = ExportPuzzle(puzzle, c.Format, {.Palette = c.Palette});
    if (c.Format == TExportFormat::Pdf) {
        const bool landscape = BoardWidthUnits(puzzle.Clues) > BoardHeightUnits(puzzle.Clues);
        const QPageLayout page = SheetPageLayout(landscape);
        const TSheetLayout layout
            = LayOutSheet(QRectF(QPointF(0, 0), page.paintRectPixels(kPdfResolution).size()), puzzle, {});
        const QPointF margin = page.paintRectPoints().topLeft();
        WriteBytes(folder + "/sheet.pdf", bytes.toStdString());
        return {PdfPage(folder + "/sheet.pdf", 1, kPdfDpi), [=](double x, double y) {
                    const QPointF device = layout.Centre + QPointF(x, y) * layout.Unit;
                    return (margin + device * 72.0 / kPdfResolution) * kPdfDpi / 72.0;
                }};
    }
    const TSheetPicture picture = SheetPicture(puzzle.Clues);
    const TSheetLayout layout = LayOutSheet(picture.Box, puzzle, {});
    const auto pixel = [=](double x, double y) { return layout.Centre + QPointF(x, y) * layout.Unit; };
    if (c.Format == TExportFormat::Png) {
        const QImage image = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(image.size(), picture.Size);
        return {image, pixel};
    }
    WriteBytes(folder + "/sheet.svg", bytes.toStdString());
    return {SvgPicture(folder + "/sheet.svg", picture.Size.width(), picture.Size.height()), pixel};
}

// Within a few steps of colour: the renderers smooth edges their own ways.
bool Near(QRgb pixel, TColor colour, int tolerance = 48)
{
    return std::abs(qRed(pixel) - RedOf(colour)) <= tolerance
        && std::abs(qGreen(pixel) - GreenOf(colour)) <= tolerance
        && std::abs(qBlue(pixel) - BlueOf(colour)) <= tolerance;
}

QRgb At(const TRendered& r, double x, double y)
{
    const QPointF p = r.Pixel(x, y);
    return r.Image.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

// Whether some pixel within `reach` world units of (x, y) has the colour.
bool InkAround(const TRendered& r, double x, double y, double reach, TColor colour)
{
    const QPointF a = r.Pixel(x - reach, y - reach), b = r.Pixel(x + reach, y + reach);
    for (int py = static_cast<int>(a.y()); py <= static_cast<int>(b.y()); ++py)
        for (int px = static_cast<int>(a.x()); px <= static_cast<int>(b.x()); ++px)
            if (Near(r.Image.pixel(px, py), colour, 24)) return true;
    return false;
}

TEST(SheetPixels, CluesAndAnswerWhereTheGeometryPutsThem)
{
    const std::string folder = ScratchFolder("pixels");
    const TClueGrid clues = OneAnswerClues();
    const int R = clues.Rows(), C = clues.Cols();
    const TBoardGeometry geometry(R, C);
    for (const TCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        const std::optional<TSheetPuzzle> puzzle = MakeSheetPuzzle("Sample", clues, c.WithAnswer);
        ASSERT_TRUE(puzzle);
        const TRendered r = Render(*puzzle, c, folder);
        ASSERT_FALSE(r.Image.isNull());
        std::set<std::pair<int, int>> lines;
        if (puzzle->Answer)
            for (const TEdgePos& edge : *puzzle->Answer)
                lines.insert({edge.Row, edge.Col});
        for (int row = 1; row <= 2 * R + 1; ++row)
            for (int col = 1; col <= 2 * C + 1; ++col) {
                if ((row + col) % 2 == 0) continue; // edges have one odd index and one even
                SCOPED_TRACE("edge " + std::to_string(row) + " " + std::to_string(col));
                const TWorldPoint at = geometry.ElemPoint(row, col);
                const TColor ink = lines.count({row, col}) ? c.Palette.Line : c.Palette.Grid;
                EXPECT_TRUE(Near(At(r, at.X, at.Y), ink)) << std::hex << At(r, at.X, at.Y);
            }
        for (int i = 1; i <= R; ++i)
            for (int j = 1; j <= C; ++j) {
                SCOPED_TRACE("cell " + std::to_string(i) + " " + std::to_string(j));
                const TWorldPoint at = geometry.ElemPoint(2 * i, 2 * j);
                const uint8_t clue = clues.Clue(i, j);
                if (clue == kNoClue) {
                    EXPECT_FALSE(InkAround(r, at.X, at.Y, 0.5, c.Palette.ClueOpen));
                    EXPECT_TRUE(Near(At(r, at.X, at.Y), c.Palette.Background));
                    continue;
                }
                // Every clue is met by the answer; on the puzzle's own sheet none is, a 0 neither.
                const bool met = c.WithAnswer;
                EXPECT_TRUE(InkAround(r, at.X, at.Y, 0.5, met ? c.Palette.ClueMet : c.Palette.ClueOpen));
            }
        // The frame one unit outside the outer dots, and a half unit further the outside.
        EXPECT_TRUE(Near(At(r, -C - 1, 0), clBlack));
        EXPECT_TRUE(Near(At(r, 0, R + 1), clBlack));
        EXPECT_TRUE(Near(At(r, -C - 1.5, 0), c.Palette == kPlainPalette ? clMaroon : clWhite));
    }
}

} // namespace
} // namespace quarvel::test
