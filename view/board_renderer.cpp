#include "board_renderer.h"

#include "board/game.h"
#include "board_geometry.h"
#include "surface/my_image2.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace quarvel {

namespace {

constexpr uint8_t kWipeWidth = 3; // wider than any edge drawn, so a wipe removes it whole
constexpr uint8_t kLineWidth = 3;
constexpr uint8_t kGridWidth = 1;

} // namespace

TBoardRenderer::TBoardRenderer(const TGame& game, TMyImage2* surface)
    : game_(game)
    , surface_(surface)
{
}

void TBoardRenderer::DrawElem(int row, int col)
{
    if (!surface_) return;
    const TGridElem& elem = game_.Board(row, col);
    surface_->SetBrushColor(clGreen);
    surface_->SetBrushStyle(bsSolid);
    switch (elem.Kind) {
    case gkMasu:
        DrawCell(elem, TBoardGeometry(game_).ElemPoint(row, col));
        break;
    case gkYoko:
    case gkTate:
        DrawEdge(row, col, elem);
        break;
    default: // dots and the border ring have nothing of their own
        break;
    }
}

void TBoardRenderer::DrawCell(const TGridElem& cell, const TWorldPoint& at)
{
    TMyImage2& s = *surface_;
    s.TextNear(at.X, at.Y, 0, 0, EraseText);
    s.SetFontColor(cell.Rest > 0 ? clYellow : clNavy);
    s.SetBrushStyle(bsClear);
    s.TextNear(at.X, at.Y, 0, 0, ClueLabel[CheckRange(cell.Value, 0, 9, "Clue label")]);
}

void TBoardRenderer::DrawEdge(int row, int col, const TGridElem& edge)
{
    const auto draw = edge.Kind == gkYoko ? &TBoardRenderer::DrawHorzEdge : &TBoardRenderer::DrawVertEdge;
    (this->*draw)(row, col, clGreen, kWipeWidth);
    const int8_t state = edge.EdgeState();
    if (state == esBlank)
        (this->*draw)(row, col, clLime, kGridWidth);
    else if (state > 0)
        (this->*draw)(row, col, game_.LineColor, kLineWidth);
}

void TBoardRenderer::DrawHorzEdge(int row, int col, TColor color, uint8_t width)
{
    if (!surface_) return;
    const TWorldPoint at = TBoardGeometry(game_).ElemPoint(row, col);
    surface_->SetPenColor(color);
    surface_->SetPenWidth(width);
    surface_->Line(at.X - 1, at.Y, at.X + 1, at.Y);
}

void TBoardRenderer::DrawVertEdge(int row, int col, TColor color, uint8_t width)
{
    if (!surface_) return;
    const TWorldPoint at = TBoardGeometry(game_).ElemPoint(row, col);
    surface_->SetPenColor(color);
    surface_->SetPenWidth(width);
    surface_->Line(at.X, at.Y - 1, at.X, at.Y + 1);
}

void TBoardRenderer::DrawFrame()
{
    if (!surface_) return;
    TMyImage2& s = *surface_;
    const int R = game_.RowCount, C = game_.ColCount;
    s.Clear(clGreen);
    s.SetPenWidth(3);
    s.SetPenColor(clBlack);
    s.SetBrushColor(clMaroon);
    s.FrameRectangle(-C - 1, C + 1, -R - 1, R + 1);
    // One unit left of the frame at mid height; off the canvas the outside stays green.
    s.FillAt(-C - 2, 0);
    s.SetPenWidth(kGridWidth);
    s.SetPenColor(clLime);
    for (int i = 0; i <= R; ++i)
        s.Line(-C, 2 * i - R, C, 2 * i - R);
    for (int j = 0; j <= C; ++j)
        s.Line(2 * j - C, -R, 2 * j - C, R);
}

void TBoardRenderer::DrawBoard()
{
    if (!surface_) return;
    DrawFrame();
    const int lastRow = static_cast<int>(CheckRange(2 * game_.RowCount + 1, kGridLow, kGridHigh, "Last row"));
    const int lastCol
        = static_cast<int>(CheckRange(2 * game_.ColCount + 1, kGridLow, kGridHigh, "Last column"));
    TSpan rows {0, lastRow}, cols {0, lastCol};
    NarrowToCanvas(rows, cols);
    // Elements off the canvas are skipped, except in the last two rows: those are drawn
    // whole (their off-canvas parts cost next to nothing) so that the canvas settings end
    // as a full pass leaves them, set by the last cell, the last edge and the last dot.
    for (int r = std::max(0, std::min(rows.First, lastRow - 1)); r <= lastRow; ++r) {
        const bool tail = r >= lastRow - 1;
        if (!tail && (r < rows.First || r > rows.Last)) continue;
        const TSpan span = tail ? TSpan {0, lastCol} : cols;
        for (int c = span.First; c <= span.Last; ++c)
            DrawElem(r, c);
    }
}

// Cuts the row and column spans of DrawBoard down to the elements that can touch the
// canvas. On a big board zoomed in, most of the lattice is off the canvas, and skipping it
// is most of the speed of a redraw.
void TBoardRenderer::NarrowToCanvas(TSpan& rows, TSpan& cols)
{
    TMyImage2& s = *surface_;
    const QSize size = s.Image().size();
    if (size.isEmpty()) {
        rows.Last = rows.First - 1;
        return;
    }
    const TMatrix23& m = s.Matrix;
    const double det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    if (s.Unit == 0 || det == 0 || !std::isfinite(det)) return; // no inverse: draw everything
    const int reach = DrawingReach();
    double xMin = HUGE_VAL, xMax = -HUGE_VAL, yMin = HUGE_VAL, yMax = -HUGE_VAL;
    try {
        for (const int sx : {-reach, size.width() - 1 + reach})
            for (const int sy : {-reach, size.height() - 1 + reach}) {
                const TWorldPoint corner = s.ToWorld(sx, sy);
                xMin = std::min(xMin, corner.X);
                xMax = std::max(xMax, corner.X);
                yMin = std::min(yMin, corner.Y);
                yMax = std::max(yMax, corner.Y);
            }
    } catch (const QuarvelError&) {
        return; // an origin at the end of the pixel range: draw everything
    }
    // Element (r, c) lies at (c - C - 1, r - R - 1) and an edge reaches one unit from it.
    auto narrow = [](TSpan& span, double lo, double hi) {
        const double limit = span.Last + 1.0;
        span.First = std::max(span.First, static_cast<int>(std::clamp(std::floor(lo), -1.0, limit)));
        span.Last = std::min(span.Last, static_cast<int>(std::clamp(std::ceil(hi), -1.0, limit)));
    };
    narrow(cols, xMin + game_.ColCount, xMax + game_.ColCount + 2);
    narrow(rows, yMin + game_.RowCount, yMax + game_.RowCount + 2);
}

// How many pixels from its element's pixel a drawing can reach: a label box and its ink,
// or a 3-pixel pen's round cap.
int TBoardRenderer::DrawingReach()
{
    int reach = kWipeWidth + 1;
    for (const QStringView text : ClueLabel)
        reach = std::max({reach, surface_->TextWidth(text) + 4, surface_->TextHeight(text) + 4});
    return std::max(reach, surface_->TextWidth(EraseText) + 4);
}

} // namespace quarvel
