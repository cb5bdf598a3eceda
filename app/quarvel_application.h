#pragma once

#include <QApplication>

namespace quarvel {

// The last line of defence: an exception that escapes an event handler is reported here
// instead of ending the program.
class QuarvelApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace quarvel
