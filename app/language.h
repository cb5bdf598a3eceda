#pragma once

#include <QString>

#include <optional>

namespace quarvel {

enum class TLanguage { Japanese, English };

// The locale variables that name the language of messages, strongest first as POSIX ranks
// them.
struct TLocaleVariables {
    QString LcAll;
    QString LcMessages;
    QString Lang;
};
TLocaleVariables LocaleVariablesOfProcess();

// The window's language: the one asked for on the command line, else the system's: Japanese
// where the messages' locale is Japanese or none is set (unset, C, POSIX), English for any
// other.
TLanguage ChooseLanguage(const TLocaleVariables& locale, std::optional<TLanguage> asked = std::nullopt);

// "ja" or "en", as the command line names them.
std::optional<TLanguage> LanguageNamed(const QString& name);

// Installs the window's texts and Qt's own (dialog buttons, the file dialog) in `language`,
// in place of those of an earlier call, and makes its locale the default one. The window
// makes its texts when it is built, so this comes first.
void UseLanguage(TLanguage language);
TLanguage LanguageInUse(); // the last one UseLanguage installed

} // namespace quarvel
