#include "bench_window.h"

#include "refusing_dialogs.h"
#include "surface/myimageu.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace quarvel::bench {

std::unique_ptr<TFormMain> ShowMainWindow(QSize size)
{
    auto form = std::make_unique<TFormMain>(std::make_unique<TRefusingDialogs>());
    form->show();
    form->setWindowState(Qt::WindowNoState);
    form->resize(size);
    QElapsedTimer waited;
    waited.start();
    while (!form->Image() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!form->Image()) throw std::runtime_error("the window made no board surface");
    QCoreApplication::processEvents();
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
