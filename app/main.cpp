#include "command_line.h"
#include "quarvel_application.h"

#include "quarvelringu.h"
#include <QIcon>

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace quarvel;
    QuarvelApplication app(argc, argv);
    // The command line's own messages speak the system's language.
    const TLocaleVariables locale = LocaleVariablesOfProcess();
    const TLanguage system = ChooseLanguage(locale);
    UseLanguage(system);
    const TCommandLine line = TCommandLine::Read(QCoreApplication::arguments());
    if (!line.Error.isEmpty()) {
        std::fprintf(
            stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(line.Error));
        return 2;
    }
    if (const TLanguage chosen = ChooseLanguage(locale, line.Language); chosen != system) UseLanguage(chosen);
    if (line.Help) {
        std::fputs(qPrintable(TCommandLine::HelpText()), stdout);
        return 0;
    }
    // Lets the desktop tie the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quarvel.Quarvel"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.quarvel.Quarvel")));
    TFormMain form;
    form.show();
    return app.exec();
}
