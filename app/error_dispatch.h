#pragma once

#include "error_text.h"

#include <QString>

#include <exception>
#include <functional>

namespace quarvel {

// Where a failed check ends up: by default an error box. Tests install their own sink.
void ReportError(const QString& message);
void SetErrorSink(std::function<void(const QString&)> sink);

// Runs one event handler; whatever it throws is reported in the user's words and the program
// goes on.
template <typename Handler> void Guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ReportError(TErrorText::Of(e));
    }
}

} // namespace quarvel
