#pragma once

#include "core/errors.h"

#include <QCoreApplication>
#include <QString>

#include <exception>

namespace quarvel {

// The words of an error in the window's language. The code below the window raises an
// error kind with its data (core/errors.h); its what() is English for the command line and
// the logs, and the window never shows it: every error the user reads goes through here.
class TErrorText {
    Q_DECLARE_TR_FUNCTIONS(TErrorText)

public:
    // The kind worded with its data: the file in full, the line, the cause, the numbers.
    static QString Of(const TErrorInfo& info);
    // A QuarvelError by its kind; lack of memory as such; any other exception, which the
    // program has no words for, as unexpected with its own text.
    static QString Of(const std::exception& error);
    // The same for an exception caught elsewhere; empty for one that is no std::exception.
    static QString Of(const std::exception_ptr& error);
    // The system's reason for errno `error`: the common ones in the window's language, the
    // others as the system words them, with their number.
    static QString SystemReason(int error);

private:
    static QString AtLine(const QString& path, int line, const QString& fault);
    static QString FileText(const TErrorInfo& info);
    static QString NameText(const TErrorInfo& info);
    static QString PuzzleLineText(const TErrorInfo& info);
    static QString CodeText(const TErrorInfo& info);
    static QString CheckText(const TErrorInfo& info);
};

} // namespace quarvel
