#include "surface_overlay.h"

#include <QEvent>

namespace quarvel {

TSurfaceOverlay::TSurfaceOverlay(QWidget* surface)
    : QWidget(surface)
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

} // namespace quarvel
