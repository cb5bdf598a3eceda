// Shows the main window at its design size in one language, plays a few moves of the
// built-in sample with a traced chain held, and writes the window as a PNG: the README's
// screenshots; with a second file, the help window on its keys page too.
// Usage: window_picture ja|en OUT.png [HELP.png]
#include "app/help_window.h"
#include "app/language.h"
#include "app/quarvelringu.h"
#include "surface/myimageu.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace quarvel;

namespace {

QPoint ElemPixel(TFormMain& form, int row, int col)
{
    const TGame& game = form.Game();
    const TPixel p = form.Image()->ToScreen(col - game.ColCount - 1, row - game.RowCount - 1);
    return {p.X, p.Y};
}

// The loop around the two 3s at the left of the sample's third row, the edge between them
// crossed out, and the loop traced in red as while the button is held on it.
void PlaySomeMoves(TFormMain& form)
{
    form.Controls().MenuItems->button(1)->click();
    form.Controls().ButtonStart->click();
    for (const QPoint edge :
        {QPoint(6, 1), QPoint(5, 2), QPoint(5, 4), QPoint(6, 5), QPoint(7, 4), QPoint(7, 2)})
        QTest::mouseClick(form.Image(), Qt::LeftButton, {}, ElemPixel(form, edge.x(), edge.y()));
    QTest::mouseClick(form.Image(), Qt::RightButton, {}, ElemPixel(form, 6, 3));
    QTest::mousePress(form.Image(), Qt::LeftButton, {}, ElemPixel(form, 5, 2));
    QTest::mouseMove(form.Image(), ElemPixel(form, 4, 4));
    form.ShowTime(125);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto language
        = argc == 3 || argc == 4 ? LanguageNamed(QString::fromLocal8Bit(argv[1])) : std::nullopt;
    if (!language) {
        std::fprintf(stderr, "usage: window_picture ja|en OUT.png [HELP.png]\n");
        return 2;
    }
    UseLanguage(*language);
    const QTemporaryDir scratch; // the default preferences, whatever the machine's player chose
    QSettings::setPath(
        QSettings::IniFormat, QSettings::UserScope, scratch.filePath(QStringLiteral("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("data"))));
    TFormMain form;
    form.showNormal();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    form.resize(form.DesignClientSize());
    QTest::qWait(50);
    PlaySomeMoves(form);
    if (!form.grab().save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    if (argc == 4) {
        form.Commands().Trigger(TCommand::Help);
        THelpWindow* help = form.HelpWindow();
        if (!help || !QTest::qWaitForWindowExposed(help)) return 1;
        help->ShowPage(2); // the keys
        QTest::qWait(50);
        if (!help->grab().save(QString::fromLocal8Bit(argv[3]))) {
            std::fprintf(stderr, "cannot write %s\n", argv[3]);
            return 1;
        }
    }
    return 0;
}
