#include "print_commands.h"

#include "error_dispatch.h"
#include "files/atomic_file.h"
#include "language.h"
#include "play/play_model.h"
#include "preferences.h"
#include "print/puzzle_sheet.h"

#include <QFileInfo>
#include <QPrinter>
#include <QProgressDialog>

namespace quarvel {

namespace {

struct TImageKind {
    const char* Name;
    const char* Suffix;
    TExportFormat Format;
};
constexpr TImageKind kImageKinds[] = {
    {QT_TRANSLATE_NOOP("quarvel::TPrintCommands", "PNG 画像"), "png", TExportFormat::Png},
    {QT_TRANSLATE_NOOP("quarvel::TPrintCommands", "SVG 画像"), "svg", TExportFormat::Svg},
    {QT_TRANSLATE_NOOP("quarvel::TPrintCommands", "PDF 文書"), "pdf", TExportFormat::Pdf},
};

// A quick export never shows its box; a slow one does, and can be cancelled.
constexpr int kProgressShownAfterMs = 300;

// What the worker makes: the puzzle ready to draw, and for an image its file's bytes.
struct TSheetMade {
    TSheetPuzzle Puzzle;
    QByteArray Bytes;
};

TSheetStyle StyleOf(const TSheetChoice& choice)
{
    return {choice.ClearColours ? kClearPalette : kPlainPalette,
        LanguageInUse() == TLanguage::English ? TSheetLanguage::English : TSheetLanguage::Japanese};
}

} // namespace

TPrintCommands::TPrintCommands(
    QWidget* window, TDialogs& dialogs, TPlayModel& model, std::function<void(const QString&)> tell)
    : window_(window)
    , dialogs_(dialogs)
    , model_(model)
    , tell_(std::move(tell))
{
    connect(&job_, &TBackgroundJob::Finished, this,
        [this](const QVariant& result) { Guarded([&] { Finished(result); }); });
    connect(&job_, &TBackgroundJob::Failed, this,
        [this](const QString& reason) { Guarded([&] { Failed(reason); }); });
}

TPrintCommands::~TPrintCommands() = default;

std::optional<TExportFormat> TPrintCommands::FormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const TImageKind& kind : kImageKinds)
        if (suffix == QLatin1String(kind.Suffix)) return kind.Format;
    return std::nullopt;
}

std::optional<TSheetChoice> TPrintCommands::AskChoice(TSheetUse use)
{
    const std::optional<TSheetChoice> choice
        = dialogs_.AskSheet(window_, use, Preferences::SheetChoice().value_or(TSheetChoice {}));
    if (choice) Preferences::SetSheetChoice(*choice);
    return choice;
}

void TPrintCommands::PrintClick()
{
    if (Busy()) return;
    const std::optional<TSheetChoice> choice = AskChoice(TSheetUse::Print);
    if (!choice) return;
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(QString::fromStdString(model_.Records().PuzzleName));
    if (!dialogs_.AskPrinter(window_, *printer_)) return;
    Run({TSheetUse::Print, *choice, {}, model_.Records().PuzzleName, CluesOf(model_.Game())});
}

void TPrintCommands::ExportClick()
{
    if (Busy()) return;
    const std::optional<TSheetChoice> choice = AskChoice(TSheetUse::Export);
    if (!choice) return;
    const std::optional<QString> path = AskImageFile();
    if (!path) return;
    Run({TSheetUse::Export, *choice, *path, model_.Records().PuzzleName, CluesOf(model_.Game())});
}

// The kind is the file name's suffix, which the kind chosen in the dialog gives a name typed
// without one. Another suffix is refused, which also keeps the program's own files out of reach.
std::optional<QString> TPrintCommands::AskImageFile()
{
    QStringList parts;
    int index = 1;
    const QString lastSuffix = Preferences::ExportSuffix().value_or(QStringLiteral("png"));
    for (const TImageKind& kind : kImageKinds) {
        parts << tr(kind.Name) << QStringLiteral("*.%1").arg(QLatin1String(kind.Suffix));
        if (lastSuffix == QLatin1String(kind.Suffix)) index = static_cast<int>(parts.size() / 2);
    }
    const QString folder = Preferences::Folder(Preferences::TDialogKind::Export)
                               .value_or(QString::fromStdString(model_.Records().Folder));
    const FileRequest request {parts.join(QLatin1Char('|')), index,
        QString::fromStdString(model_.Records().PuzzleName) + QLatin1Char('.') + lastSuffix, lastSuffix,
        folder};
    for (;;) {
        const std::optional<QString> path = dialogs_.SaveFile(window_, request);
        if (!path) return std::nullopt;
        Preferences::SetFolder(Preferences::TDialogKind::Export, QFileInfo(*path).absolutePath());
        if (FormatOf(*path)) return path;
        dialogs_.ShowMessage(window_,
            tr("%1 には書き出せません．画像の名前は .png，.svg か .pdf で終えてください．")
                .arg(QFileInfo(*path).fileName()));
    }
}

// The worker gets copies of the clues and the name, so the board may change meanwhile; an
// image is drawn there too, and only the file is written by the window, so that a cancel
// leaves no file.
void TPrintCommands::Run(TOrder order)
{
    order_ = std::move(order);
    ShowProgress();
    const TSheetStyle style = StyleOf(order_.Choice);
    const std::optional<TExportFormat> format = FormatOf(order_.Path);
    job_.Restart([name = order_.Name, clues = order_.Clues, answer = order_.Choice.WithAnswer, style, format](
                     std::stop_token stop, const TProgressReport&) -> QVariant {
        std::optional<TSheetPuzzle> puzzle = MakeSheetPuzzle(name, clues, answer, stop);
        if (!puzzle) return {};
        auto made = std::make_shared<TSheetMade>();
        made->Puzzle = std::move(*puzzle);
        if (format) made->Bytes = ExportPuzzle(made->Puzzle, *format, style);
        return QVariant::fromValue(std::shared_ptr<const TSheetMade>(std::move(made)));
    });
}

void TPrintCommands::ShowProgress()
{
    const bool answer = order_.Choice.WithAnswer;
    progress_ = new QProgressDialog(
        answer ? tr("答えを探しています…") : tr("問題のレベルを調べています…"), tr("中止"), 0, 0, window_);
    progress_->setWindowTitle(order_.Use == TSheetUse::Print ? tr("印刷") : tr("画像に書き出す"));
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(kProgressShownAfterMs);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this, [this] { Guarded([this] { Cancel(); }); });
}

// Whatever else happens, the box goes first: an error box must not stand behind it.
void TPrintCommands::Finished(const QVariant& result)
{
    CloseProgress();
    const auto made = result.value<std::shared_ptr<const TSheetMade>>();
    if (!made) return; // stopped
    if (order_.Use == TSheetUse::Print) {
        // On paper the answer has a page of its own, after the puzzle's, to be solved first.
        PrintPuzzles(*printer_, {made->Puzzle}, 1, order_.Choice.WithAnswer, StyleOf(order_.Choice));
        tell_(tr("「%1」を印刷しました．").arg(QString::fromStdString(order_.Name)));
    } else {
        WriteFileAtomically(order_.Path.toStdString(), made->Bytes.toStdString());
        Preferences::SetExportSuffix(QFileInfo(order_.Path).suffix().toLower());
        tell_(tr("%1 に書き出しました．").arg(order_.Path));
    }
    // The answer seen helps the game in progress as a hint does.
    if (order_.Choice.WithAnswer && model_.GameInProgress()) model_.HintShown();
}

void TPrintCommands::Failed(const QString& reason)
{
    CloseProgress();
    dialogs_.ShowMessage(window_, Failure(reason));
}

QString TPrintCommands::Failure(const QString& reason) const
{
    return order_.Use == TSheetUse::Print ? tr("印刷できませんでした：%1").arg(reason)
                                          : tr("画像を書き出せませんでした：%1").arg(reason);
}

void TPrintCommands::Cancel()
{
    job_.Cancel();
    CloseProgress();
}

void TPrintCommands::CloseProgress()
{
    if (!progress_) return;
    QProgressDialog* progress = progress_;
    progress_ = nullptr;
    progress->hide();
    progress->deleteLater();
}

} // namespace quarvel
