#include "assist_marks.h"

#include "board/board_geometry.h"
#include "board/game.h"
#include "surface/my_image2.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace quarvel {

TAssistMarks::TAssistMarks(TMyImage2* surface, const TGame& game)
    : TSurfaceOverlay(surface, game)
{
}

void TAssistMarks::Show(std::vector<TMark> marks, TStyle style, TColor colour)
{
    marks_ = std::move(marks);
    style_ = style;
    colour_ = colour;
    setVisible(editing_ && !marks_.empty());
    raise();
    update();
}

void TAssistMarks::FollowMode(bool editing)
{
    editing_ = editing;
    setVisible(editing_ && !marks_.empty());
}

void TAssistMarks::paintEvent(QPaintEvent* event)
{
    const int unit = std::abs(surface_->Unit);
    if (unit == 0) return;
    QPainter painter(this);
    const QColor colour(RedOf(colour_), GreenOf(colour_), BlueOf(colour_));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(6, unit * 3 / 2));
    painter.setFont(font);
    QPen pen(colour, unit >= 10 ? 2 : 1);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const TMark& mark : marks_) {
        // A little inside the symmetry guide's frame, so that both show on one cell.
        const QRect box = CellBox(mark.Cell, 5);
        if (!box.intersects(event->rect())) continue;
        if (style_ == asAdd) {
            painter.drawText(box, Qt::AlignCenter, QString::number(mark.Clue));
            continue;
        }
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        if (style_ == asRemove) painter.drawLine(box.bottomLeft(), box.topRight());
    }
}

} // namespace quarvel
