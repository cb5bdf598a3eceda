#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <string>

namespace quarvel {

// The texts the window makes from the engine's numbers, in the user's language.
class TDisplayText {
    Q_DECLARE_TR_FUNCTIONS(TDisplayText)

public:
    // The program's name: the window's title before a puzzle is named, and every box's.
    static QString ProgramName();
    // The clock of the time panel: minutes right-aligned in 4 columns, seconds in 2.
    static QString TimeText(int32_t seconds);
    // The window caption: the program, the puzzle's name and its best time, or that it has
    // none yet.
    static QString CaptionText(const std::string& puzzleName, int32_t bestSeconds);
    // The tip of a failed answer count: what failed, and the reason when there is one.
    static QString CountFailedTip(const QString& reason);
};

} // namespace quarvel
