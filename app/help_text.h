#pragma once

#include <QCoreApplication>
#include <QString>

namespace quarvel {

// Shown over the board while the help button is held down.
class THelpText {
    Q_DECLARE_TR_FUNCTIONS(THelpText)

public:
    static constexpr int kLineCount = 30;
    static QString Text(); // its lines in the user's language, one per line
};

} // namespace quarvel
