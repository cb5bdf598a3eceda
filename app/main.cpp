#include "command_line.h"
#include "preferences.h"
#include "quarvel_application.h"

#include "quarvelringu.h"
#include <QIcon>

#include <cstdio>
#include <variant>

namespace {

// The command line is answered before any window exists, so --help and a wrong option need
// no display. The language it chose, or the exit code when there is nothing more to do.
std::variant<quarvel::TLanguage, int> ReadCommandLine(int& argc, char* argv[])
{
    using namespace quarvel;
    const QCoreApplication core(argc, argv);
    // The command line's own messages speak the system's language.
    const TLocaleVariables locale = LocaleVariablesOfProcess();
    UseLanguage(ChooseLanguage(locale));
    const TCommandLine line = TCommandLine::Read(QCoreApplication::arguments());
    if (!line.Error.isEmpty()) {
        std::fprintf(
            stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(line.Error));
        return 2;
    }
    // --lang holds for this run alone; otherwise the language chosen in the window.
    const TLanguage chosen = ChooseLanguage(locale, line.Language ? line.Language : Preferences::Language());
    if (line.Help) {
        UseLanguage(chosen);
        std::fputs(qPrintable(TCommandLine::HelpText()), stdout);
        return 0;
    }
    return chosen;
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace quarvel;
    const std::variant<TLanguage, int> read = ReadCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&read)) return *exitCode;
    QuarvelApplication app(argc, argv);
    UseLanguage(std::get<TLanguage>(read));
    // Lets the desktop tie the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quarvel.Quarvel"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.quarvel.Quarvel")));
    TFormMain form;
    form.show();
    return app.exec();
}
