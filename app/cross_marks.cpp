#include "cross_marks.h"

#include "board/game.h"
#include "surface/my_image2.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quarvel {

namespace {

QColor ToQColor(TColor colour)
{
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// A cross reaches this share of a world unit (half a cell) from its centre.
constexpr double kReach = 0.3;
constexpr double kEmphasisedReach = 0.42;

} // namespace

TCrossMarks::TCrossMarks(TMyImage2* surface, const TGame& game)
    : TSurfaceOverlay(surface, game)
{
}

void TCrossMarks::ShowAll(bool shown, TColor colour)
{
    if (shown == all_ && colour == colour_) return;
    all_ = shown;
    colour_ = colour;
    Refresh();
}

void TCrossMarks::Emphasise(const std::vector<TLatticePos>& edges, TColor colour)
{
    emphasised_ = edges;
    emphasis_ = colour;
    Refresh();
}

void TCrossMarks::ClearEmphasis()
{
    if (emphasised_.empty()) return;
    emphasised_.clear();
    Refresh();
}

void TCrossMarks::Refresh()
{
    setVisible(all_ || !emphasised_.empty());
    raise();
    update();
}

// Two diagonals, without antialiasing, as every line of the board.
void PaintCross(QPainter& painter, QPoint centre, int unit, bool emphasised, TColor colour)
{
    const int reach
        = std::max(1, static_cast<int>(std::lround(unit * (emphasised ? kEmphasisedReach : kReach))));
    const int width = (unit >= 12 ? 2 : 1) + (emphasised ? 1 : 0);
    painter.setPen(QPen(ToQColor(colour), width, Qt::SolidLine, Qt::FlatCap));
    const QPoint down(reach, reach), up(reach, -reach);
    painter.drawLine(centre - down, centre + down);
    painter.drawLine(centre - up, centre + up);
}

void TCrossMarks::Paint(QPainter& painter, TLatticePos edge, bool emphasised, TColor colour) const
{
    const TWorldPoint at = TBoardGeometry(game_).ElemPoint(edge.Row, edge.Col);
    const TPixel centre = surface_->ToScreen(at.X, at.Y);
    PaintCross(painter, QPoint(centre.X, centre.Y), std::abs(surface_->Unit), emphasised, colour);
}

// The crossed edges whose crosses may reach into `pixels`: the lattice rows and columns
// under it, and one more each way.
void TCrossMarks::PaintAll(QPainter& painter, const QRect& pixels) const
{
    const TWorldPoint a = surface_->ToWorld(pixels.left(), pixels.top());
    const TWorldPoint b = surface_->ToWorld(pixels.right(), pixels.bottom());
    const int rows = game_.RowCount, cols = game_.ColCount;
    const auto span = [](double from, double to, int count) {
        const double low = std::min(from, to) + count + 1, high = std::max(from, to) + count + 1;
        return std::pair {static_cast<int>(std::clamp(std::floor(low) - 1, 0.0, 2.0 * count + 2)),
            static_cast<int>(std::clamp(std::ceil(high) + 1, 0.0, 2.0 * count + 2))};
    };
    const auto [firstRow, lastRow] = span(a.Y, b.Y, rows);
    const auto [firstCol, lastCol] = span(a.X, b.X, cols);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstCol + (firstCol + row + 1) % 2; col <= lastCol; col += 2)
            if (game_.IsEdgeOfPuzzle(row, col) && game_.Board.Unchecked(row, col).EdgeState() < 0)
                Paint(painter, {row, col}, false, colour_);
}

void TCrossMarks::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (all_ && surface_->Unit != 0) PaintAll(painter, event->rect());
    for (const TLatticePos& edge : emphasised_)
        Paint(painter, edge, true, emphasis_);
}

} // namespace quarvel
