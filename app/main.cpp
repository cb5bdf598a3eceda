#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ゾルテパズル　クォーベルワ"));
    window.showMaximized();
    return app.exec();
}
