#include "error_dispatch.h"

#include "display_text.h"

#include <QApplication>
#include <QMessageBox>

namespace quarvel {

namespace {

void ShowErrorBox(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, TDisplayText::ProgramName(), message, QMessageBox::Ok,
        QApplication::activeWindow());
    box.exec();
}

std::function<void(const QString&)>& Sink()
{
    static std::function<void(const QString&)> sink = ShowErrorBox;
    return sink;
}

} // namespace

void ReportError(const QString& message)
{
    Sink()(message);
}

void SetErrorSink(std::function<void(const QString&)> sink)
{
    Sink() = sink ? std::move(sink) : ShowErrorBox;
}

} // namespace quarvel
