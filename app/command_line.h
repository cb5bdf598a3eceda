#pragma once

#include "language.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace quarvel {

// What the window's command line asks for: `--lang ja|en` and `--help`.
struct TCommandLine {
    Q_DECLARE_TR_FUNCTIONS(TCommandLine)

public:
    std::optional<TLanguage> Language;
    bool Help = false;
    QString Error; // what is wrong with the line, for standard error; empty when nothing is

    // `arguments` as QCoreApplication::arguments() gives them, the program first.
    static TCommandLine Read(const QStringList& arguments);
    static QString HelpText(); // in the language of the installed translation
};

} // namespace quarvel
