#include "dialogs.h"

#include "code_dialog.h"
#include "display_text.h"
#include "generate_dialog.h"
#include "sheet_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpacerItem>

namespace quarvel {

namespace {

std::optional<QString> RunFileDialog(QWidget* parent, const FileRequest& request, bool saving)
{
    const auto dialog = MakeFileDialog(parent, request, saving);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    return dialog->selectedFiles().first();
}

} // namespace

// Qt's own dialog: the same on every desktop, its texts from Qt's translations.
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const FileRequest& request, bool saving)
{
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setDirectory(request.folder.isEmpty() ? QDir::currentPath() : request.folder);
    const QStringList filters = QtNameFilters(request.filter);
    dialog->setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog->selectNameFilter(filters[request.filterIndex - 1]);
    dialog->setDefaultSuffix(request.defaultSuffix);
    // A name typed without a suffix takes the one of the kind chosen, when it names one.
    const QStringList parts = request.filter.split(QLatin1Char('|'));
    QObject::connect(dialog.get(), &QFileDialog::filterSelected, dialog.get(),
        [box = dialog.get(), filters, parts](const QString& chosen) {
            const qsizetype k = filters.indexOf(chosen);
            if (k < 0 || 2 * k + 1 >= parts.size()) return;
            const QString suffix = parts[2 * k + 1].section(QLatin1Char('.'), -1);
            if (!suffix.isEmpty() && !suffix.contains(QLatin1Char('*'))) box->setDefaultSuffix(suffix);
        });
    dialog->selectFile(request.fileName);
    return dialog;
}

// A puzzle takes a page, and its answer the next: there is no range to choose.
std::unique_ptr<QPrintDialog> MakePrintDialog(QWidget* parent, QPrinter& printer)
{
    auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
        | QAbstractPrintDialog::PrintCollateCopies);
    return dialog;
}

QStringList QtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int k = 0; k + 1 < parts.size(); k += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[k], parts[k + 1]);
    return filters;
}

// A box as narrow as a short message leaves its title bar too short for the title, which
// the desktop then cuts down to a letter or two: the box is kept wide enough for it, with
// room for the title bar's buttons.
std::unique_ptr<QMessageBox> WithWholeTitle(std::unique_ptr<QMessageBox> box)
{
    constexpr int kTitleBarButtons = 160;
    QFont titleFont = box->font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle()) + kTitleBarButtons;
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
            0, 1, grid->columnCount());
    return box;
}

std::unique_ptr<QMessageBox> MakeQuestionBox(QWidget* parent, const QString& question)
{
    return WithWholeTitle(std::make_unique<QMessageBox>(QMessageBox::Warning, TDisplayText::ProgramName(),
        question, QMessageBox::Yes | QMessageBox::Cancel, parent));
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text)
{
    return WithWholeTitle(std::make_unique<QMessageBox>(
        QMessageBox::NoIcon, TDisplayText::ProgramName(), text, QMessageBox::Ok, parent));
}

bool TQtDialogs::AskYesCancel(QWidget* parent, const QString& question)
{
    return MakeQuestionBox(parent, question)->exec() == QMessageBox::Yes;
}

TResumeAnswer TQtDialogs::AskResume(QWidget* parent, const QString& question, const QString& always)
{
    const auto box = WithWholeTitle(std::make_unique<QMessageBox>(QMessageBox::Question,
        TDisplayText::ProgramName(), question, QMessageBox::Yes | QMessageBox::No, parent));
    box->setDefaultButton(QMessageBox::Yes);
    box->setCheckBox(new QCheckBox(always, box.get()));
    const bool resume = box->exec() == QMessageBox::Yes;
    return {resume, resume && box->checkBox()->isChecked()};
}

std::optional<bool> TQtDialogs::AskKeepTrials(
    QWidget* parent, const QString& question, const QString& keep, const QString& throwAway)
{
    const auto box = WithWholeTitle(std::make_unique<QMessageBox>(
        QMessageBox::Question, TDisplayText::ProgramName(), question, QMessageBox::Cancel, parent));
    QPushButton* keepButton = box->addButton(keep, QMessageBox::AcceptRole);
    QPushButton* throwButton = box->addButton(throwAway, QMessageBox::DestructiveRole);
    box->setDefaultButton(keepButton);
    box->exec();
    if (box->clickedButton() == static_cast<QAbstractButton*>(keepButton)) return true;
    if (box->clickedButton() == static_cast<QAbstractButton*>(throwButton)) return false;
    return std::nullopt;
}

void TQtDialogs::ShowMessage(QWidget* parent, const QString& text)
{
    MakeMessageBox(parent, text)->exec();
}

std::optional<QString> TQtDialogs::OpenFile(QWidget* parent, const FileRequest& request)
{
    return RunFileDialog(parent, request, false);
}

std::optional<QString> TQtDialogs::SaveFile(QWidget* parent, const FileRequest& request)
{
    return RunFileDialog(parent, request, true);
}

std::optional<TGenerateChoice> TQtDialogs::AskGenerate(QWidget* parent, const TGenerateChoice& proposed)
{
    TGenerateDialog dialog(parent, proposed);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}

std::optional<TGenerateChoice> TQtDialogs::AskBoardSize(QWidget* parent, const TGenerateChoice& proposed)
{
    TGenerateDialog dialog(parent, proposed, false);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}

void TQtDialogs::ShowCode(QWidget* parent, const QString& url, const QString& gameId)
{
    TCodeDialog dialog(parent, url, gameId);
    dialog.exec();
}

std::optional<TSheetChoice> TQtDialogs::AskSheet(QWidget* parent, TSheetUse use, const TSheetChoice& proposed)
{
    TSheetDialog dialog(parent, use, proposed);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}

bool TQtDialogs::AskPrinter(QWidget* parent, QPrinter& printer)
{
    return MakePrintDialog(parent, printer)->exec() == QDialog::Accepted;
}

} // namespace quarvel
