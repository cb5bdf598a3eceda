#include "bench_window.h"

#include "refusing_dialogs.h"
#include "surface/myimageu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace quarvel::bench {

// The window reads the records of the current folder as it starts and writes none; what it
// would write later goes to a folder of its own, which lasts as long as the program.
const QTemporaryDir& Scratch()
{
    static QTemporaryDir scratch;
    if (!scratch.isValid())
        throw std::runtime_error("no temporary folder for the window: " + scratch.errorString().toStdString());
    return scratch;
}

// The defaults, whatever the machine's player chose; a kept game goes there too.
void UseScratchSettings()
{
    const QTemporaryDir& scratch = Scratch();
    QSettings::setPath(
        QSettings::IniFormat, QSettings::UserScope, scratch.filePath(QStringLiteral("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("data"))));
}

std::unique_ptr<TFormMain> ShowMainWindow(QSize size)
{
    const QTemporaryDir& scratch = Scratch();
    UseScratchSettings();
    auto form = std::make_unique<TFormMain>(std::make_unique<TRefusingDialogs>());
    form->show();
    form->setWindowState(Qt::WindowNoState);
    form->resize(size);
    QElapsedTimer waited;
    waited.start();
    while (!form->Image() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    if (!form->Image()) throw std::runtime_error("the window made no board surface");
    form->Records().Folder = scratch.path().toStdString();
    return form;
}

long ProcessMemoryKb(const char* field)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long kb = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0 && line[length] == ':')
            kb = std::strtol(line + length + 1, nullptr, 10);
    std::fclose(status);
    return kb;
}

} // namespace quarvel::bench
