#include "symmetry_marks.h"

#include "board/board_geometry.h"
#include "board/game.h"
#include "surface/my_image2.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace quarvel {

TSymmetryMarks::TSymmetryMarks(TMyImage2* surface, const TGame& game)
    : TSurfaceOverlay(surface, game)
{
}

void TSymmetryMarks::Show(TSymmetry symmetry, bool editing, TColor colour)
{
    const TSymmetry shown = editing ? symmetry : syNone;
    if (shown == symmetry_ && colour == colour_ && isVisible() == (shown != syNone)) return;
    symmetry_ = shown;
    colour_ = colour;
    setVisible(shown != syNone);
    raise();
    update();
}

std::vector<TCellPos> TSymmetryMarks::Unpaired() const
{
    std::vector<TCellPos> cells;
    const int rows = game_.RowCount, cols = game_.ColCount;
    if (symmetry_ == syNone || !SymmetryFits(symmetry_, rows, cols)) return cells;
    const auto clued = [&](TCellPos c) { return game_.Board(2 * c.I, 2 * c.J).Value < kNoClue; };
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            if (clued({i, j})) continue;
            const std::vector<TCellPos> orbit = SymmetryOrbit(symmetry_, rows, cols, {i, j});
            if (std::any_of(orbit.begin() + 1, orbit.end(), clued)) cells.push_back({i, j});
        }
    return cells;
}

void TSymmetryMarks::paintEvent(QPaintEvent* event)
{
    if (surface_->Unit == 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(RedOf(colour_), GreenOf(colour_), BlueOf(colour_)));
    const int width = std::abs(surface_->Unit) >= 10 ? 2 : 1;
    for (const TCellPos& cell : Unpaired()) {
        const QRect box = CellBox(cell, 3); // clear of the edges' strokes
        if (!box.intersects(event->rect())) continue;
        // Four bars, as the cursor's frame.
        painter.drawRect(QRect(box.left(), box.top(), box.width(), width));
        painter.drawRect(QRect(box.left(), box.bottom() + 1 - width, box.width(), width));
        painter.drawRect(QRect(box.left(), box.top(), width, box.height()));
        painter.drawRect(QRect(box.right() + 1 - width, box.top(), width, box.height()));
    }
}

} // namespace quarvel
