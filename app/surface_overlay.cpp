#include "surface_overlay.h"

#include "board/board_geometry.h"
#include "board/game.h"
#include "surface/my_image2.h"

#include <QEvent>

#include <algorithm>
#include <cstdlib>

namespace quarvel {

TSurfaceOverlay::TSurfaceOverlay(TMyImage2* surface, const TGame& game)
    : QWidget(surface)
    , surface_(surface)
    , game_(game)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(surface->rect());
    surface->installEventFilter(this);
    hide();
}

bool TSurfaceOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}

QRect TSurfaceOverlay::CellBox(TCellPos cell, int margin) const
{
    const TWorldPoint centre = TBoardGeometry(game_).ElemPoint(2 * cell.I, 2 * cell.J);
    const TPixel p = surface_->ToScreen(centre.X, centre.Y);
    const int inset = std::max(1, std::abs(surface_->Unit) - margin);
    return QRect(QPoint(p.X - inset, p.Y - inset), QPoint(p.X + inset, p.Y + inset));
}

} // namespace quarvel
