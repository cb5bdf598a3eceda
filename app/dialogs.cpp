#include "dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace quarvel {

namespace {

const QString kTitle = QStringLiteral("ゾルテパズル　クォーベルワ");

std::optional<QString> RunFileDialog(QWidget* parent, const FileRequest& request, bool saving)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDirectory(QDir::currentPath());
    const QStringList filters = QtNameFilters(request.filter);
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

QStringList QtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int k = 0; k + 1 < parts.size(); k += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[k], parts[k + 1]);
    return filters;
}

bool TQtDialogs::AskYesCancel(QWidget* parent, const QString& question)
{
    QMessageBox box(QMessageBox::Warning, kTitle, question, QMessageBox::Yes | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Yes;
}

void TQtDialogs::ShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QString> TQtDialogs::OpenFile(QWidget* parent, const FileRequest& request)
{
    return RunFileDialog(parent, request, false);
}

std::optional<QString> TQtDialogs::SaveFile(QWidget* parent, const FileRequest& request)
{
    return RunFileDialog(parent, request, true);
}

} // namespace quarvel
