#include "cursor_mark.h"

#include <QPainter>

namespace quarvel {

namespace {
// Apart from every colour of both palettes' boards, and wide enough to see at any zoom.
const QColor kCursorColour(255, 140, 0);
constexpr int kFrameWidth = 2;
} // namespace

TCursorMark::TCursorMark(QWidget* surface)
    : QWidget(surface)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(surface->rect());
    hide();
}

// Asked after every paint of the surface: an unchanged frame is left alone, or its own
// repaint, which the surface under it shares, would ask again without end.
void TCursorMark::Frame(const QRect& box)
{
    if (box == box_ && isVisible() == !box.isEmpty() && geometry() == parentWidget()->rect()) return;
    const QRect before = box_.adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth);
    box_ = box;
    if (parentWidget()) setGeometry(parentWidget()->rect());
    setVisible(!box.isEmpty());
    update(before);
    update(box_.adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth));
    raise();
}

void TCursorMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCursorColour);
    const QRect outer = box_.adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth);
    // Four bars, without antialiasing, as every line of the board.
    painter.drawRect(QRect(outer.left(), outer.top(), outer.width(), kFrameWidth));
    painter.drawRect(QRect(outer.left(), box_.bottom() + 1, outer.width(), kFrameWidth));
    painter.drawRect(QRect(outer.left(), box_.top(), kFrameWidth, box_.height()));
    painter.drawRect(QRect(box_.right() + 1, box_.top(), kFrameWidth, box_.height()));
}

} // namespace quarvel
