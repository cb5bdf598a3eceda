// Puzzles that come as codes, from the clipboard or a dropped file, and the puzzle given
// out as a code; files dropped on the window.
#include "form_main.h"

#include "error_dispatch.h"
#include "files/clues_name.h"
#include "files/loopy_description.h"
#include "files/puzzle_url.h"
#include "files/regular_file.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGroupBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace quarvel {

namespace {

// A file larger than this is no code; it may still be a puzzle with a long game.
constexpr size_t kLargestCodeFile = 64 * 1024;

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

// The Open button of the panel shown, when it can be pressed: the one whose work paste and
// drop do.
QPushButton* TFormMain::ShownOpenButton() const
{
    QPushButton* open = ui_.PanelMondai->isVisible() ? ui_.ButtonOpen : ui_.ButtonOpenAll;
    const bool free = open->isVisible() && open->isEnabled() && !QApplication::activeModalWidget();
    return free ? open : nullptr;
}

// The clipboard holds a code, or a file copied in a file manager.
void TFormMain::ButtonPasteClick(int tag)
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
    dialogs_->ShowMessage(this,
        tr("クリップボードにパズルのコードがありません．\n"
           "URL（https://puzz.link/p?slither/…）かゲームID（10x10t0:…）をコピーしてから貼り付けてください．"));
}

// Read in full before the question, so that a faulty code costs nothing; it opens as the
// panel's Open would open its file.
void TFormMain::OpenCode(const std::string& code, bool withMoves)
{
    const TCodeRead read = ReadPuzzleCode(code);
    if (!MayOpenAnother()) return;
    auto game = std::make_unique<TGame>();
    LayOutBoard(*game, read.Clues);
    // Named after its clues, unless this folder already keeps other clues under that name.
    const std::string name = FreeCluesName(model_.Records().Folder, kPastedNamePrefix, read.Clues);
    TLineList text;
    text.SetText(PuzzleFileText(*game, false), name);
    ReadOntoBoard(text, withMoves);
    saveFilterIndex_ = 1;
    FollowOpened(std::move(text), name);
    if (read.HiddenClues > 0)
        dialogs_->ShowMessage(this,
            tr("数字の伏せられたマスが %n 個あり，数字のないマスとして読み込みました．", "", read.HiddenClues));
}

// A file holding a code, or a puzzle or saved game of the program's own.
void TFormMain::OpenFileOrCode(const QString& path, bool withMoves)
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
void TFormMain::ButtonCodeClick()
{
    const TClueGrid clues = CluesOf(model_.Game());
    const QString url = QString::fromStdString(PuzzleUrl(clues));
    QApplication::clipboard()->setText(url);
    dialogs_->ShowCode(this, url, QString::fromStdString(LoopyDescription(clues)));
}

// A drop is only ever taken as a copy: a source that was told Move could remove the file.
void TFormMain::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!ShownOpenButton() || !(event->possibleActions() & Qt::CopyAction)) return;
    if (!OneLocalFile(data) && !CodeText(data)) return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// The file or code is opened once the drop has returned: its questions and error boxes
// would otherwise keep the drag's source waiting.
void TFormMain::dropEvent(QDropEvent* event)
{
    QPushButton* open = ShownOpenButton();
    if (!open || !(event->possibleActions() & Qt::CopyAction)) return;
    const bool withMoves = open == ui_.ButtonOpenAll;
    const QMimeData* data = event->mimeData();
    const std::optional<QString> file = OneLocalFile(data);
    const std::optional<std::string> code = file ? std::nullopt : CodeText(data);
    if (!file && !code) return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QMetaObject::invokeMethod(
        this,
        [this, file, code, withMoves] {
            if (!ShownOpenButton()) return; // something else began meanwhile
            Guarded([&] { file ? OpenFileOrCode(*file, withMoves) : OpenCode(*code, withMoves); });
        },
        Qt::QueuedConnection);
}

} // namespace quarvel
