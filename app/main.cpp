#include "quarvel_application.h"

#include "quarvelringu.h"
#include <QIcon>

int main(int argc, char* argv[])
{
    quarvel::QuarvelApplication app(argc, argv);
    // Lets the desktop tie the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quarvel.Quarvel"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.quarvel.Quarvel")));
    quarvel::TFormMain form;
    form.show();
    return app.exec();
}
