#include "board_renderer.h"

#include "board/board_geometry.h"
#include "board/game.h"
#include "surface/my_image2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace quarvel {

namespace {

constexpr uint8_t kWipeWidth = 3; // wider than any edge drawn, so a wipe removes it whole
constexpr uint8_t kLineWidth = 3;
constexpr uint8_t kGridWidth = 1;

constexpr TMatrix23 kBoardMatrix {{{1, 0, 0}, {0, -1, 0}}};

} // namespace

// ToScreen for the whole-numbered points of the lattice under the board's matrix, where
// nothing needs rounding; false beyond 2^30 pixels, so that a few pixels more or less
// stay in range. Inline: every edge of a redraw asks it twice.
inline bool TBoardRenderer::PixelOf(double x, double y, QPoint& pixel) const
{
    constexpr long long kFar = 1LL << 30;
    const TMyImage2& s = *surface_;
    const long long px = s.Origin.X + static_cast<long long>(s.Unit) * static_cast<long long>(x);
    const long long py = s.Origin.Y + static_cast<long long>(s.Unit) * static_cast<long long>(y);
    if (px < -kFar || px > kFar || py < -kFar || py > kFar) return false;
    pixel = QPoint(static_cast<int>(px), static_cast<int>(py));
    return true;
}

TBoardRenderer::TBoardRenderer(const TGame& game, TMyImage2* surface)
    : game_(game)
    , surface_(surface)
{
}

void TBoardRenderer::ShowMarks(TPlayMarks marks)
{
    followedInStep_ = 0;
    stale_ = false;
    const bool whole = !(marks.Choice() == marks_.Choice()) || !marks.SameShape(marks_);
    const TPlayMarks old = std::exchange(marks_, std::move(marks));
    if (!surface_) return;
    if (whole) {
        DrawBoard();
        return;
    }
    for (int r = 0; r < marks_.Rows(); ++r)
        for (int c = 0; c < marks_.Cols(); ++c)
            if (old.At(r, c) != marks_.At(r, c)) RedrawMarked(r, c);
    surface_->CompleteCanvas();
}

// Called as each edge changes, before the engine redraws the 3 x 3 elements around it,
// which then show the new marks: only what the marks change outside that block is redrawn
// here, and a dot's, whose mark lies on its edges beyond the block too. Past a number of
// edges in one step (a cross-all, its undo) the marks wait for the end of the step and
// are then worked out afresh, which costs less than edge by edge.
void TBoardRenderer::EdgeChanged(TLatticePos edge)
{
    if (marks_.Empty() || stale_) return;
    if (++followedInStep_ > kFollowAtOnce || marks_.Rows() != 2 * game_.RowCount + 3
        || marks_.Cols() != 2 * game_.ColCount + 3) {
        stale_ = true;
        return;
    }
    touched_.clear();
    const TLatticePos changed[] = {edge};
    marks_.Follow(game_, changed, touched_);
    if (!surface_) return;
    for (const TLatticePos& at : touched_) {
        const bool inBlock = std::abs(at.Row - edge.Row) <= 1 && std::abs(at.Col - edge.Col) <= 1;
        if (!inBlock || game_.Board(at.Row, at.Col).Kind == gkDot) RedrawMarked(at.Row, at.Col);
    }
}

void TBoardRenderer::EndStep()
{
    const bool stale = stale_;
    followedInStep_ = 0;
    stale_ = false;
    if (stale) ShowMarks(TPlayMarks(game_, marks_.Choice()));
}

// A dot's mark lies on its edges' strokes: they take it away, and put back a new one.
void TBoardRenderer::RedrawMarked(int row, int col)
{
    if (game_.Board(row, col).Kind != gkDot) {
        DrawElem(row, col);
        return;
    }
    for (const auto& [dr, dc] : {std::pair {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        if (game_.IsEdgeOfPuzzle(row + dr, col + dc)) DrawElem(row + dr, col + dc);
}

void TBoardRenderer::DrawElem(int row, int col)
{
    if (surface_) DrawElemOf(game_.Board(row, col), row, col);
}

void TBoardRenderer::DrawElemOf(const TGridElem& elem, int row, int col)
{
    surface_->SetBrushColor(palette_.Background);
    surface_->SetBrushStyle(bsSolid);
    switch (elem.Kind) {
    case gkMasu:
        DrawCell(elem, row, col);
        break;
    case gkYoko:
    case gkTate:
        DrawEdge(row, col, elem);
        break;
    default: // dots and the border ring have nothing of their own
        return;
    }
    if (marks_.Empty()) return;
    // A wrong dot's mark lies on the strokes of its edges, and a wide label may cover it:
    // whatever draws there puts it back on top.
    if (elem.Kind == gkMasu) {
        for (const int dr : {-1, 1})
            for (const int dc : {-1, 1})
                MarkDot(row + dr, col + dc);
    } else if (elem.Kind == gkYoko) {
        MarkDot(row, col - 1);
        MarkDot(row, col + 1);
    } else {
        MarkDot(row - 1, col);
        MarkDot(row + 1, col);
    }
}

void TBoardRenderer::DrawCell(const TGridElem& cell, int row, int col)
{
    TMyImage2& s = *surface_;
    const TWorldPoint at = TBoardGeometry(game_).ElemPoint(row, col);
    const uint8_t marks = marks_.At(row, col);
    // A cell's side tints its label's box, which every redraw of the cell writes anyway:
    // the display costs a move no pixel more.
    if (marks & (mkInside | mkOutside)) s.SetBrushColor(marks & mkInside ? palette_.Inside : palette_.Outside);
    // In a deferring pass the whole lattice lies within PixelOf's range under the board's
    // matrix, where PixelOf is ToScreen without its floating point.
    QPoint pixel;
    const bool exact = pass_.Deferring && PixelOf(at.X, at.Y, pixel);
    const TColor ink = marks & mkWrongClue ? palette_.Mistake
        : cell.Rest > 0                    ? palette_.ClueOpen
                                           : palette_.ClueMet;
    // A deferring pass has no clue out of range (CanDefer), so no error can come between
    // the erase the plain order starts with and the label.
    if (exact && pass_.LabelsInCells && !(marks & (mkInside | mkOutside))) {
        // The label's place still holds the background the frame drew: no wipe, and the
        // label is copied onto it.
        s.SetFontColor(ink);
        s.SetBrushStyle(bsClear);
        if (cell.Value < kNoClue)
            s.TextOnColourPixel({pixel.x(), pixel.y()}, ClueLabel[cell.Value], palette_.Background);
        return;
    }
    const auto text = [&](QStringView label) {
        if (exact)
            s.TextNearPixel({pixel.x(), pixel.y()}, 0, 0, label);
        else
            s.TextNear(at.X, at.Y, 0, 0, label);
    };
    text(EraseText);
    s.SetFontColor(ink);
    s.SetBrushStyle(bsClear);
    const uint8_t value
        = cell.Value <= 9 ? cell.Value : static_cast<uint8_t>(CheckRange(cell.Value, 0, 9, "Clue label"));
    // Without a clue the label is a space drawn with a clear brush: no pixel to change, unless
    // the font draws lines through it. Most cells of a big puzzle have no clue.
    if (value >= kNoClue && !(s.FontStyle() & (fsUnderline | fsStrikeOut))) return;
    text(ClueLabel[value]);
}

void TBoardRenderer::DrawEdge(int row, int col, const TGridElem& edge)
{
    const TWorldPoint at = TBoardGeometry(game_).ElemPoint(row, col);
    const bool horizontal = edge.Kind == gkYoko;
    const int8_t state = edge.EdgeState();
    // The pass defers only while the grid still shows, and its elements change no view.
    if ((pass_.Deferring || GridStillShown()) && DrawEdgeOnGrid(row, col, at, horizontal, state)) return;
    StrokeEdge(at, horizontal, palette_.Background, kWipeWidth);
    if (state == esBlank)
        StrokeEdge(at, horizontal, palette_.Grid, kGridWidth);
    else if (state > 0)
        StrokeEdge(at, horizontal, LineInk(row, col), kLineWidth);
}

// The engine colours a line blue, or red while the solved test follows it; a line of a
// loop shown as wrong takes the mistakes' colour, and one drawn in a trial its level's shade.
TColor TBoardRenderer::LineInk(int row, int col) const
{
    if (marks_.At(row, col) & mkWrongLoop) return palette_.Mistake;
    if (game_.TrialDepth() > 0 && game_.LineColor != clRed)
        if (const int level = game_.TrialLevelOf(row, col); level > 0)
            return palette_.TrialShades[static_cast<size_t>(level - 1) % palette_.TrialShades.size()];
    if (gameLineColours_) return game_.LineColor;
    return game_.LineColor == clRed ? palette_.Traced : palette_.Line;
}

// A wrong dot as a cross of three-pixel bars over the dot and along each of its edges,
// within the strokes of those edges, so that redrawing them takes it away.
void TBoardRenderer::MarkDot(int row, int col)
{
    if (!(marks_.At(row, col) & mkWrongDot)) return;
    TMyImage2& s = *surface_;
    QPoint dot;
    if (s.Matrix != kBoardMatrix) return;
    const TWorldPoint at = TBoardGeometry(game_).ElemPoint(row, col);
    if (!PixelOf(at.X, at.Y, dot)) return;
    const int arm = std::min(3, s.Unit - 1);
    QRect bars[5] = {QRect(dot - QPoint(1, 1), dot + QPoint(1, 1))};
    int count = 1;
    // Up the screen is the edge above the dot, one row less on the lattice.
    if (game_.IsEdgeOfPuzzle(row - 1, col)) bars[count++] = QRect(dot + QPoint(-1, -arm), dot + QPoint(1, -2));
    if (game_.IsEdgeOfPuzzle(row + 1, col)) bars[count++] = QRect(dot + QPoint(-1, 2), dot + QPoint(1, arm));
    if (game_.IsEdgeOfPuzzle(row, col - 1)) bars[count++] = QRect(dot + QPoint(-arm, -1), dot + QPoint(-2, 1));
    if (game_.IsEdgeOfPuzzle(row, col + 1)) bars[count++] = QRect(dot + QPoint(2, -1), dot + QPoint(arm, 1));
    for (int k = 0; k < count; ++k)
        s.FillPixelRect(bars[k], palette_.Mistake);
}

// The pixels of an edge's strokes, written as three parts: a 3 x 3 block around each dot,
// which the strokes of the edges meeting there share, and the middle between them, which
// belongs to this edge alone. The wipe and a line cover all three parts, the grid line the
// middle row of each. A blank edge leaves its middle as DrawFrame drew it, the grid line
// with green on either side, and `frameLike_` keeps track of which middles still look so:
// one that nothing else has been drawn on since need not be wiped and redrawn, and most
// edges of a board drawn whole are blank or crossed. The canvas settings end as the
// strokes leave them. False, with nothing drawn, for an edge left to the strokes: one
// outside the board the frame was drawn for, or one so far off the canvas that its
// pixels would need more than 31 bits.
bool TBoardRenderer::DrawEdgeOnGrid(int row, int col, const TWorldPoint& at, bool horizontal, int8_t state)
{
    TMyImage2& s = *surface_;
    const TWorldPoint end = horizontal ? TWorldPoint {at.X + 1, at.Y} : TWorldPoint {at.X, at.Y + 1};
    QPoint a, b;
    if (row < 0 || col < 0 || row > 2 * grid_.Rows + 1 || col > 2 * grid_.Cols + 1
        || !PixelOf(horizontal ? at.X - 1 : at.X, horizontal ? at.Y : at.Y - 1, a)
        || !PixelOf(end.X, end.Y, b))
        return false;
    const QPoint along = horizontal ? QPoint(1, 0) : QPoint(0, 1),
                 across = horizontal ? QPoint(0, 1) : QPoint(1, 0);
    const QPoint corner(1, 1);
    uint8_t& frameLike = frameLike_[FrameLikeIndex(row, col)];
    const bool asFramed
        = state <= 0 && frameLike && s.Untouched(QRect(a + 2 * along - across, b - 2 * along + across));
    const TColor colour = state > 0 ? LineInk(row, col) : palette_.Background;

    std::array<TMyImage2::TPixelFill, 5> fills;
    size_t count = 0;
    if (asFramed) { // only around the dots, and the grid line of a crossed edge
        const bool aLater = horizontal && LeftForLater(row, col - 1);
        const bool bLater = horizontal ? LeftForLater(row, col + 1) : LeftForLater(row + 1, col);
        if (!aLater) fills[count++] = {QRect(a - corner, a + corner), colour};
        if (!bLater) fills[count++] = {QRect(b - corner, b + corner), colour};
        if (state < 0) fills[count++] = {QRect(a + 2 * along, b - 2 * along), palette_.Background};
        if (state == esBlank && !aLater) fills[count++] = {QRect(a, a + along), palette_.Grid};
        if (state == esBlank && !bLater) fills[count++] = {QRect(b - along, b), palette_.Grid};
    } else {
        fills[count++] = {QRect(a - corner, b + corner), colour}; // the wipe, or the line
        if (state == esBlank) fills[count++] = {QRect(a, b), palette_.Grid};
    }
    s.FillOwnPixels(std::span(fills.data(), count));
    frameLike = state == esBlank;

    s.SetPenColor(state == esBlank ? palette_.Grid : colour);
    s.SetPenWidth(state == esBlank ? kGridWidth : kWipeWidth);
    s.SetPenPos({b.x(), b.y()}); // where the stroke to `end` leaves the pen
    return true;
}

// Whether DrawBoard's pass will still draw the vertical edge below the dot, through
// DrawEdgeOnGrid, which then writes the dot's block whole. Only the last write of a block
// shows; what is drawn over it in between (a wide label) is overwritten with it, and the
// pixels outside it do not depend on it. What the surface knows of its tiles stays true,
// as the block keeps what it held until then.
bool TBoardRenderer::LeftForLater(int dotRow, int dotCol) const
{
    return pass_.Deferring && dotRow + 1 <= pass_.Rows.Last && dotCol >= pass_.Cols.First
        && dotCol <= pass_.Cols.Last && game_.Board.Unchecked(dotRow + 1, dotCol).Kind == gkTate;
}

// Whether every label, and the box that wipes one, keeps inside its cell clear of the
// strokes of the cell's edges, which reach a pixel either side of the grid line, as do the
// marks of wrong dots. Then in a deferring pass nothing but the cell itself draws where its
// label goes, which still holds the background that the frame drew there.
bool TBoardRenderer::LabelsInCells()
{
    TMyImage2& s = *surface_;
    if (s.FontStyle() & (fsUnderline | fsStrikeOut)) return false;
    const int inner = s.Unit - 2; // from the cell's middle pixel
    const QRect cell(QPoint(-inner, -inner), QPoint(inner, inner));
    return std::all_of(ClueLabel.begin(), ClueLabel.end(), [&](QStringView label) {
        return cell.contains(s.TextReach(label));
    }) && cell.contains(s.TextReach(EraseText));
}

// Whether DrawBoard may leave dot blocks for later: the grid still shows, so that every edge
// goes through DrawEdgeOnGrid; all of the pass's lattice, and one unit around it, lies
// within PixelOf's range; and no cell can stop the pass with a range error half way,
// leaving blocks unwritten that the plain order would have written.
bool TBoardRenderer::CanDefer(const TSpan& rows, const TSpan& cols) const
{
    if (!GridStillShown() || rows.First > rows.Last || cols.First > cols.Last) return false;
    const TBoardGeometry geometry(game_);
    const TWorldPoint first = geometry.ElemPoint(rows.First, cols.First),
                      last = geometry.ElemPoint(rows.Last, cols.Last);
    QPoint pixel;
    if (!PixelOf(first.X - 1, first.Y - 1, pixel) || !PixelOf(last.X + 1, last.Y + 1, pixel)) return false;
    for (int r = rows.First; r <= rows.Last; ++r)
        for (int c = cols.First; c <= cols.Last; ++c)
            if (const TGridElem& e = game_.Board.Unchecked(r, c); e.Kind == gkMasu && e.Value > 9)
                return false;
    return true;
}

// Whether the canvas still shows, where nothing else was drawn, the frame and grid that
// DrawFrame drew for this board and view. From 3 pixels per unit on, the grid keeps clear
// of the frame's stroke and the fill outside it, and the dots lie far enough apart for an
// edge's middle to keep clear of every other edge's strokes.
bool TBoardRenderer::GridStillShown() const
{
    const TMyImage2& s = *surface_;
    return grid_.Marked && !s.PlainDrawing() && s.Unit == grid_.Unit && s.Origin == grid_.Origin
        && s.Matrix == kBoardMatrix && game_.RowCount == grid_.Rows && game_.ColCount == grid_.Cols;
}

size_t TBoardRenderer::FrameLikeIndex(int row, int col) const
{
    return static_cast<size_t>(row) * (2 * grid_.Cols + 3) + static_cast<size_t>(col);
}

void TBoardRenderer::DrawHorzEdge(int row, int col, TColor color, uint8_t width)
{
    if (surface_) StrokeEdge(TBoardGeometry(game_).ElemPoint(row, col), true, color, width);
}

void TBoardRenderer::DrawVertEdge(int row, int col, TColor color, uint8_t width)
{
    if (surface_) StrokeEdge(TBoardGeometry(game_).ElemPoint(row, col), false, color, width);
}

void TBoardRenderer::HighlightCell(int row, int col, TColor color)
{
    if (!surface_) return;
    TMyImage2& s = *surface_;
    const TWorldPoint at = TBoardGeometry(game_).ElemPoint(row, col);
    constexpr double kInset = 0.7; // inside the edges' strokes, outside the label at most zooms
    s.SetPenColor(color);
    s.SetPenWidth(2);
    s.FrameRectangle(at.X - kInset, at.X + kInset, at.Y - kInset, at.Y + kInset);
}

void TBoardRenderer::HighlightDot(int row, int col, TColor color)
{
    if (!surface_) return;
    const TWorldPoint at = TBoardGeometry(game_).ElemPoint(row, col);
    const TPixel pixel = surface_->ToScreen(at.X, at.Y);
    surface_->FillPixelRect(QRect(QPoint(pixel.X - 3, pixel.Y - 3), QPoint(pixel.X + 3, pixel.Y + 3)), color);
}

void TBoardRenderer::StrokeEdge(const TWorldPoint& at, bool horizontal, TColor color, uint8_t width)
{
    surface_->SetPenColor(color);
    surface_->SetPenWidth(width);
    if (horizontal)
        surface_->Line(at.X - 1, at.Y, at.X + 1, at.Y);
    else
        surface_->Line(at.X, at.Y - 1, at.X, at.Y + 1);
}

void TBoardRenderer::DrawFrame()
{
    if (!surface_) return;
    DrawFrameLeavingRows();
    surface_->CompleteCanvas();
}

// DrawFrame, where the surface may leave rows of the canvas and grid to be written just
// before the elements are drawn on them.
void TBoardRenderer::DrawFrameLeavingRows()
{
    TMyImage2& s = *surface_;
    const int R = game_.RowCount, C = game_.ColCount;
    // The grid through the rows of dots, then through the columns.
    gridLines_.clear();
    for (int i = 0; i <= R; ++i)
        gridLines_.push_back({{-1.0 * C, 2.0 * i - R}, {1.0 * C, 2.0 * i - R}});
    for (int j = 0; j <= C; ++j)
        gridLines_.push_back({{2.0 * j - C, -1.0 * R}, {2.0 * j - C, 1.0 * R}});
    if (GridClearOfFrame())
        DrawGridFirst();
    else
        DrawFrameInOrder();
    grid_ = {};
    if (!s.PlainDrawing() && s.Unit >= 3 && s.Matrix == kBoardMatrix) {
        s.MarkUntouched();
        grid_ = {true, s.Unit, s.Origin, R, C};
        frameLike_.assign(static_cast<size_t>(2 * R + 3) * (2 * C + 3), 1);
    }
}

void TBoardRenderer::DrawFrameAndOutside()
{
    TMyImage2& s = *surface_;
    const int R = game_.RowCount, C = game_.ColCount;
    s.SetPenWidth(3);
    s.SetPenColor(clBlack);
    s.SetBrushColor(clMaroon);
    s.FrameRectangle(-C - 1, C + 1, -R - 1, R + 1);
    FillOutside();
}

// The outside is filled from one pixel of each strip of the canvas beyond the frame's
// stroke (left, right, above and below it), so that it is maroon wherever the frame lies:
// scrolled to a corner, only some of the strips are on the canvas, and they need not meet.
// The 3-pixel stroke covers one pixel either side of the frame's lines, and its ring keeps
// every fill out of the board.
void TBoardRenderer::FillOutside()
{
    TMyImage2& s = *surface_;
    const QSize size = s.CanvasSize();
    if (size.isEmpty()) return;
    const int R = game_.RowCount, C = game_.ColCount;
    const TPixel a = s.ToScreen(-C - 1, -R - 1), b = s.ToScreen(C + 1, R + 1);
    const long long left = std::min(a.X, b.X) - 2LL, right = std::max(a.X, b.X) + 2LL;
    const long long top = std::min(a.Y, b.Y) - 2LL, bottom = std::max(a.Y, b.Y) + 2LL;
    const long long lastX = size.width() - 1, lastY = size.height() - 1;
    const auto pixel = [](long long x, long long y) {
        return TPixel {static_cast<int32_t>(x), static_cast<int32_t>(y)};
    };
    const long long midX = std::clamp((left + right) / 2, 0LL, lastX);
    const long long midY = std::clamp((top + bottom) / 2, 0LL, lastY);
    if (left >= 0) s.FillAtPixel(pixel(std::min(left, lastX), midY));
    if (right <= lastX) s.FillAtPixel(pixel(std::max(right, 0LL), midY));
    if (top >= 0) s.FillAtPixel(pixel(midX, std::min(top, lastY)));
    if (bottom <= lastY) s.FillAtPixel(pixel(midX, std::max(bottom, 0LL)));
}

void TBoardRenderer::DrawFrameInOrder()
{
    TMyImage2& s = *surface_;
    s.Clear(palette_.Background);
    DrawFrameAndOutside();
    s.SetPenWidth(kGridWidth);
    s.SetPenColor(palette_.Grid);
    s.Lines(gridLines_);
}

// Whether the grid can be drawn before the frame and the fill outside it with the same
// pixels: from 3 pixels per unit on, the grid keeps clear of the frame's stroke, and the
// fill, which starts outside the frame, cannot cross the stroke to reach it. The frame's
// lattice must lie well within the pixel range, so that no step raises a range error that
// the order would bring forward.
bool TBoardRenderer::GridClearOfFrame() const
{
    const TMyImage2& s = *surface_;
    const int R = game_.RowCount, C = game_.ColCount;
    QPoint corner;
    return !s.PlainDrawing() && s.Unit >= 3 && s.Matrix == kBoardMatrix && PixelOf(-C - 2, -R - 1, corner)
        && PixelOf(C + 1, R + 1, corner);
}

// The canvas and the grid in one pass, then the frame and the fill outside it: the plain
// order writes the whole canvas twice where the grid's columns cross it. The canvas
// settings end as the plain order leaves them.
void TBoardRenderer::DrawGridFirst()
{
    TMyImage2& s = *surface_;
    s.SetPenWidth(kGridWidth);
    s.SetPenColor(palette_.Grid);
    s.ClearAndLines(palette_.Background, gridLines_);
    DrawFrameAndOutside();
    s.SetPenWidth(kGridWidth);
    s.SetPenColor(palette_.Grid);
    s.MoveTo(gridLines_.back().To.X, gridLines_.back().To.Y);
}

void TBoardRenderer::DrawBoard()
{
    if (!surface_) return;
    DrawFrameLeavingRows();
    const int lastRow = static_cast<int>(CheckRange(2 * game_.RowCount + 1, kGridLow, kGridHigh, "Last row"));
    const int lastCol
        = static_cast<int>(CheckRange(2 * game_.ColCount + 1, kGridLow, kGridHigh, "Last column"));
    TSpan rows {0, lastRow}, cols {0, lastCol};
    NarrowToCanvas(rows, cols);
    // Both spans lie within 0..last, which the checks above keep inside the lattice.
    {
        struct TPassEnd { // also when an error stops the pass: later single elements defer nothing
            TPass& Pass;
            ~TPassEnd() { Pass = {}; }
        } end {pass_};
        const bool deferring = CanDefer(rows, cols);
        pass_ = {deferring, rows, cols, deferring && LabelsInCells()};
        for (int r = rows.First; r <= rows.Last; ++r)
            for (int c = cols.First; c <= cols.Last; ++c)
                DrawElemOf(game_.Board.Unchecked(r, c), r, c);
    }
    // Elements off the canvas are skipped, yet the canvas settings must end as a full pass
    // leaves them: the font colour set by the last cell, the pen by the last edge, the
    // brush by the last element, a dot. Those of the three that were skipped are drawn now,
    // which changes no pixel, and the dot last of all.
    const auto skipped
        = [&](int r, int c) { return r < rows.First || r > rows.Last || c < cols.First || c > cols.Last; };
    if (skipped(lastRow - 1, lastCol - 1)) DrawElem(lastRow - 1, lastCol - 1);
    if (skipped(lastRow, lastCol - 1)) DrawElem(lastRow, lastCol - 1);
    DrawElem(lastRow, lastCol);
    surface_->CompleteCanvas();
}

// Cuts the row and column spans of DrawBoard down to the elements that can touch the
// canvas. On a big board zoomed in, most of the lattice is off the canvas, and skipping it
// is most of the speed of a redraw.
void TBoardRenderer::NarrowToCanvas(TSpan& rows, TSpan& cols)
{
    TMyImage2& s = *surface_;
    const QSize size = s.CanvasSize();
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
