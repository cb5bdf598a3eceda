#include "file_commands.h"

#include "board_display.h"
#include "command_actions.h"
#include "dialogs.h"
#include "error_dispatch.h"
#include "files/loopy_description.h"
#include "files/puzzle_url.h"
#include "files/regular_file.h"
#include "main_controls.h"
#include "play/play_model.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

#include <span>

namespace quarvel {

namespace {

// A file dialog's filter. Only the names of the kinds are translated: the patterns are
// the names the files have.
struct TFileKind {
    const char* name;
    const char* pattern;
};
constexpr TFileKind kOpenKinds[] = {
    {QT_TRANSLATE_NOOP("quarvel::TFileCommands", "クォーベルワ問題"), "Quarvel*.txt"},
    {QT_TRANSLATE_NOOP("quarvel::TFileCommands", "クォーベルワ問題（中）"), "QuarvelG*.txt"},
    {QT_TRANSLATE_NOOP("quarvel::TFileCommands", "クォーベルワ問題（大）"), "QuarvelH*.txt"},
    {QT_TRANSLATE_NOOP("quarvel::TFileCommands", "クォーベルワ問題（特大）"), "QuarvelS*.txt"},
    // Saved games and puzzles named by hand need not start with Quarvel.
    {QT_TRANSLATE_NOOP("quarvel::TFileCommands", "すべての問題ファイル"), "*.txt"},
    {QT_TRANSLATE_NOOP("quarvel::TFileCommands", "すべてのファイル"), "*.*"},
};
constexpr TFileKind kSaveKinds[] = {
    {QT_TRANSLATE_NOOP("quarvel::TFileCommands", "クォーベルワ問題"), "Quarvel*.txt"},
    {QT_TRANSLATE_NOOP("quarvel::TFileCommands", "クォーベルワ問題(中)"), "QuarvelG*.txt"},
    {QT_TRANSLATE_NOOP("quarvel::TFileCommands", "クォーベルワ問題(大)"), "QuarvelH*.txt"},
    {QT_TRANSLATE_NOOP("quarvel::TFileCommands", "クォーベルワ問題(特大)"), "QuarvelS*.txt"},
    {QT_TRANSLATE_NOOP("quarvel::TFileCommands", "すべて"), "*.*"},
};
const char* const kOpenQuestion
    = QT_TRANSLATE_NOOP("quarvel::TFileCommands", "保存してませんが，新しい問題を開きますか ? ");

// A file larger than this is no code; it may still be a puzzle with a long game.
constexpr size_t kLargestCodeFile = 64 * 1024;

QString FilterText(std::span<const TFileKind> kinds)
{
    QStringList parts;
    for (const TFileKind& kind : kinds)
        parts << TFileCommands::tr(kind.name) << QString::fromLatin1(kind.pattern);
    return parts.join(QLatin1Char('|'));
}

// The one local file a drag or the clipboard carries, if that is what it carries.
std::optional<QString> OneLocalFile(const QMimeData* data)
{
    if (!data || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    return urls.front().toLocalFile();
}

std::optional<std::string> CodeText(const QMimeData* data)
{
    if (!data || !data->hasText()) return std::nullopt;
    std::string text = data->text().toStdString();
    if (!LooksLikePuzzleCode(text)) return std::nullopt;
    return text;
}

// The code a file holds, when it holds nothing else; a puzzle or saved game holds more.
// Only a small regular file is read here, and a pipe is never waited on: anything else goes
// on to the puzzle reader, which refuses it with its reason.
std::optional<std::string> CodeInFile(const QString& path)
{
    std::optional<std::string> text = ReadSmallRegularFile(path.toStdString(), kLargestCodeFile);
    if (!text || !LooksLikePuzzleCode(*text)) return std::nullopt;
    return text;
}

} // namespace

bool MayDiscard(TDialogs& dialogs, QWidget* window, const TPlayModel& model, const QString& question)
{
    return !model.Modified() || dialogs.AskYesCancel(window, question);
}

TFileCommands::TFileCommands(QWidget* window, TDialogs& dialogs, TPlayModel& model, TBoardDisplay& board,
    const TCommandActions& commands)
    : window_(window)
    , dialogs_(dialogs)
    , model_(model)
    , board_(board)
    , commands_(commands)
{
}

// Each dialog opens where it last was, or else in the folder of the records.
QString TFileCommands::DialogFolder(Preferences::TDialogKind kind) const
{
    return Preferences::Folder(kind).value_or(QString::fromStdString(model_.Records().Folder));
}

bool TFileCommands::MayOpenAnother()
{
    return MayDiscard(dialogs_, window_, model_, tr(kOpenQuestion));
}

void TFileCommands::ButtonOpenClick(int tag)
{
    if (!MayOpenAnother()) return;
    const auto path = dialogs_.OpenFile(window_,
        {FilterText(kOpenKinds), 1, QStringLiteral("Quarvel*"), QStringLiteral("txt"),
            DialogFolder(Preferences::TDialogKind::Open)});
    if (!path) return;
    Preferences::SetFolder(Preferences::TDialogKind::Open, QFileInfo(*path).absolutePath());
    ReadPuzzle(*path, tag == kTagGame);
}

void TFileCommands::ReadPuzzle(const QString& path, bool withMoves)
{
    model_.OpenPuzzle(path.toStdString(), withMoves, board_.ShowReading(window_));
}

void TFileCommands::ButtonSaveClick(int tag)
{
    const QString proposed = QString::fromStdString(model_.Records().PuzzleName)
        + (tag == kTagGame ? QStringLiteral("_") : QString());
    std::optional<bool> keepTrials;
    if (tag == kTagGame && model_.Game().TrialDepth() > 0) {
        keepTrials = dialogs_.AskKeepTrials(window_,
            tr("保存するゲームには仮定の手は入りません．仮定を確定して保存しますか，破棄して保存しますか？"),
            tr("確定して保存"), tr("破棄して保存"));
        if (!keepTrials) return;
    }
    std::optional<QString> path;
    for (;;) {
        path = dialogs_.SaveFile(window_,
            {FilterText(kSaveKinds), model_.SaveFilterIndex(), proposed, QStringLiteral("txt"),
                DialogFolder(Preferences::TDialogKind::Save)});
        if (!path) return;
        Preferences::SetFolder(Preferences::TDialogKind::Save, QFileInfo(*path).absolutePath());
        const QString refusal = ReservedNameRefusal(QFileInfo(*path).fileName(), tag != kTagGame);
        if (refusal.isEmpty()) break;
        dialogs_.ShowMessage(window_, refusal);
    }
    if (keepTrials) model_.EndTrials(*keepTrials);
    model_.SavePuzzle(path->toStdString(), tag == kTagGame);
}

QString TFileCommands::ReservedNameRefusal(const QString& fileName, bool puzzle) const
{
    switch (ReservedName(fileName.toStdString(), puzzle)) {
    case TReservedName::Records:
        return tr("%1 は記録のファイルなので，この名前では保存できません．別の名前を付けてください．")
            .arg(fileName);
    case TReservedName::ClueReport:
        return tr("%1 は数字の集計のファイルなので，この名前では保存できません．別の名前を付けてください．")
            .arg(fileName);
    case TReservedName::AnswerFile:
        return tr(
            "%1 は解答のファイルの名前なので，問題はこの名前では保存できません．別の名前を付けてください．")
            .arg(fileName);
    case TReservedName::None:
        break;
    }
    return {};
}

// The clipboard holds a code, or a file copied in a file manager.
void TFileCommands::ButtonPasteClick(int tag)
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (const std::optional<QString> file = OneLocalFile(data)) {
        OpenFileOrCode(*file, tag == kTagGame);
        return;
    }
    if (const std::optional<std::string> code = CodeText(data)) {
        OpenCode(*code, tag == kTagGame);
        return;
    }
    dialogs_.ShowMessage(window_,
        tr("クリップボードにパズルのコードがありません．\n"
           "URL（https://puzz.link/p?slither/"
           "…）かゲームID（10x10t0:…）をコピーしてから貼り付けてください．"));
}

// Read in full before the question, so that a faulty code costs nothing; it opens as the
// panel's Open would open its file.
void TFileCommands::OpenCode(const std::string& code, bool withMoves)
{
    const TCodeRead read = ReadPuzzleCode(code);
    if (!MayOpenAnother()) return;
    model_.OpenClues(read.Clues, withMoves, board_.ShowReading(window_));
    if (read.HiddenClues > 0)
        dialogs_.ShowMessage(window_,
            tr("数字の伏せられたマスが %n 個あり，数字のないマスとして読み込みました．", "",
                read.HiddenClues));
}

// A file holding a code, or a puzzle or saved game of the program's own.
void TFileCommands::OpenFileOrCode(const QString& path, bool withMoves)
{
    if (const std::optional<std::string> code = CodeInFile(path)) {
        try {
            OpenCode(*code, withMoves);
        } catch (const QuarvelError& error) {
            throw ConvertError(
                {.Kind = TErrorKind::InFile, .Path = path.toStdString(), .Cause = error.SharedInfo()},
                "\"" + path.toStdString() + "\": " + error.what());
        }
        return;
    }
    if (!MayOpenAnother()) return;
    ReadPuzzle(path, withMoves);
}

// The URL goes to the clipboard at once; the dialog shows both codes to copy from.
void TFileCommands::ButtonCodeClick()
{
    const TClueGrid clues = CluesOf(model_.Game());
    const QString url = QString::fromStdString(PuzzleUrl(clues));
    QApplication::clipboard()->setText(url);
    dialogs_.ShowCode(window_, url, QString::fromStdString(LoopyDescription(clues)));
}

std::optional<bool> TFileCommands::ShownOpen() const
{
    if (QApplication::activeModalWidget()) return std::nullopt;
    for (const TCommand open : {TCommand::Open, TCommand::OpenAll})
        if (commands_.Available(open)) return open == TCommand::OpenAll;
    return std::nullopt;
}

// A drop is only ever taken as a copy: a source that was told Move could remove the file.
void TFileCommands::DragEnter(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!ShownOpen() || !(event->possibleActions() & Qt::CopyAction)) return;
    if (!OneLocalFile(data) && !CodeText(data)) return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// The file or code is opened once the drop has returned: its questions and error boxes
// would otherwise keep the drag's source waiting.
void TFileCommands::Drop(QDropEvent* event)
{
    const std::optional<bool> withMoves = ShownOpen();
    if (!withMoves || !(event->possibleActions() & Qt::CopyAction)) return;
    const QMimeData* data = event->mimeData();
    const std::optional<QString> file = OneLocalFile(data);
    const std::optional<std::string> code = file ? std::nullopt : CodeText(data);
    if (!file && !code) return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QMetaObject::invokeMethod(
        this,
        [this, file, code, moves = *withMoves] {
            if (!ShownOpen()) return; // something else began meanwhile
            Guarded([&] { file ? OpenFileOrCode(*file, moves) : OpenCode(*code, moves); });
        },
        Qt::QueuedConnection);
}

} // namespace quarvel
