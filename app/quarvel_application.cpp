#include "quarvel_application.h"

#include "error_dispatch.h"

namespace quarvel {

bool QuarvelApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace quarvel
