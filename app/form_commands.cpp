// The mode selector, the command buttons of both panels and the play clock.
#include "form_main.h"

#include "core/checked_math.h"
#include "files/clue_report.h"
#include "files/clues_name.h"
#include "files/puzzle_text.h"
#include "surface/myimageu.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <span>

namespace quarvel {

namespace {

struct TSize {
    int rows, cols;
    const char* letter;
};
constexpr std::array<TSize, 4> SizeTable {{{10, 10, ""}, {15, 25, "G"}, {31, 45, "H"}, {50, 64, "S"}}};

// A file dialog's filter. Only the names of the kinds are translated: the patterns are
// the names the files have.
struct TFileKind {
    const char* name;
    const char* pattern;
};
constexpr TFileKind kOpenKinds[] = {
    {QT_TRANSLATE_NOOP("quarvel::TFormMain", "クォーベルワ問題"), "Quarvel*.txt"},
    {QT_TRANSLATE_NOOP("quarvel::TFormMain", "クォーベルワ問題（中）"), "QuarvelG*.txt"},
    {QT_TRANSLATE_NOOP("quarvel::TFormMain", "クォーベルワ問題（大）"), "QuarvelH*.txt"},
    {QT_TRANSLATE_NOOP("quarvel::TFormMain", "クォーベルワ問題（特大）"), "QuarvelS*.txt"},
    {QT_TRANSLATE_NOOP("quarvel::TFormMain", "すべてのファイル"), "*.*"},
};
constexpr TFileKind kSaveKinds[] = {
    {QT_TRANSLATE_NOOP("quarvel::TFormMain", "クォーベルワ問題"), "Quarvel*.txt"},
    {QT_TRANSLATE_NOOP("quarvel::TFormMain", "クォーベルワ問題(中)"), "QuarvelG*.txt"},
    {QT_TRANSLATE_NOOP("quarvel::TFormMain", "クォーベルワ問題(大)"), "QuarvelH*.txt"},
    {QT_TRANSLATE_NOOP("quarvel::TFormMain", "クォーベルワ問題(特大)"), "QuarvelS*.txt"},
    {QT_TRANSLATE_NOOP("quarvel::TFormMain", "すべて"), "*.*"},
};
const char* const kOpenQuestion
    = QT_TRANSLATE_NOOP("quarvel::TFormMain", "保存してませんが，新しい問題を開きますか ? ");
const char* const kRestartQuestion = QT_TRANSLATE_NOOP("quarvel::TFormMain", "最初からやり直しますか ? ");
const char* const kNewQuestion
    = QT_TRANSLATE_NOOP("quarvel::TFormMain", "保存してませんが，新しい問題を作りますか ? ");

QString FilterText(std::span<const TFileKind> kinds)
{
    QStringList parts;
    for (const TFileKind& kind : kinds)
        parts << TFormMain::tr(kind.name) << QString::fromLatin1(kind.pattern);
    return parts.join(QLatin1Char('|'));
}

// The chosen file's folder becomes the current folder: the records file, the clue report
// and answer files live beside the puzzles. A command that fails after entering it goes
// back to the folder it came from, so its records stay the ones in use.
class TFolderSwitch {
public:
    explicit TFolderSwitch(const QString& path)
        : previous_(QDir::currentPath())
    {
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir::setCurrent(folder))
            throw FileError({.Kind = TErrorKind::FolderNotEntered, .Path = folder.toStdString()},
                "Cannot enter the folder " + folder.toStdString());
    }
    ~TFolderSwitch()
    {
        if (!kept_) QDir::setCurrent(previous_);
    }
    TFolderSwitch(const TFolderSwitch&) = delete;
    TFolderSwitch& operator=(const TFolderSwitch&) = delete;
    void Keep() { kept_ = true; }

private:
    QString previous_;
    bool kept_ = false;
};

} // namespace

// A game left for the editing panel is paused and set aside, clock and moves as they were;
// the playing panel offers it again with Continue, unless the board has changed meanwhile.
void TFormMain::RadioGroupMenuClick()
{
    const int item = SelectedIndex(ui_.MenuItems);
    if (item != 1 && ui_.PanelPuzzle->isVisible()) SetGameAside();
    ui_.PanelMondai->setVisible(item == 0);
    ui_.PanelPuzzle->setVisible(item == 1);
    if (item == 0) {
        SetButtons(kMaskEditing);
        mode_ = mdEdit;
    } else if (item == 1) {
        SetButtons(gameAsideMask_ != 0 ? gameAsideMask_ : kMaskPlayPanel);
        gameAsideMask_ = 0;
        mode_ = mdIdle;
    }
    FollowHistory();
}

void TFormMain::SetGameAside()
{
    if (mode_ == mdPlay) ButtonPauseClick();
    gameAsideMask_ = buttonsMask_ & bbContinue ? buttonsMask_ : 0;
}

void TFormMain::ButtonNewClick()
{
    SetSelectedIndex(ui_.SizeItems, -1);
    ui_.RadioGroupSize->show();
}

// A new board starts with every edge blank and nothing in its history, whatever the board
// before it held.
void TFormMain::RadioGroupSizeClick(int item)
{
    const TSize& size = SizeTable.at(item);
    ui_.RadioGroupSize->hide();
    if (!MayStartNew()) return;
    PlaceNewPuzzle(TClueGrid(size.rows, size.cols), false);
}

bool TFormMain::MayStartNew()
{
    return MayDiscard(tr(kNewQuestion));
}

// A new puzzle, empty or made by the program, named and saved as the size chooser's size
// it has, or as a plain puzzle.
void TFormMain::PlaceNewPuzzle(const TClueGrid& clues, bool generated)
{
    const auto size = std::find_if(SizeTable.begin(), SizeTable.end(),
        [&](const TSize& s) { return s.rows == clues.Rows() && s.cols == clues.Cols(); });
    LayOutBoard(*game_, clues);
    hintUsed_ = false;
    gameAsideMask_ = 0;
    ResetView();
    bool anyClue = false;
    for (int i = 1; i <= clues.Rows() && !anyClue; ++i)
        for (int j = 1; j <= clues.Cols() && !anyClue; ++j)
            anyClue = clues.Clue(i, j) != kNoClue;
    if (anyClue)
        DrawBoard();
    else
        renderer_.DrawFrame();
    // A new board is the size's own; a made puzzle is named after its clues, so that it
    // never takes over the record or answer file of another.
    const std::string sizeName = std::string("Quarvel") + (size != SizeTable.end() ? size->letter : "");
    records_.SetPuzzleName(*game_,
        generated ? FreeCluesName(records_.Folder, GeneratedNamePrefix(clues.Rows(), clues.Cols()), clues) : sizeName);
    ShowCaption();
    saveFilterIndex_ = size != SizeTable.end() ? static_cast<int>(size - SizeTable.begin()) + 1 : 1;
    CheckAnswers();
}

void TFormMain::ButtonSaveClick(int tag)
{
    const QString proposed
        = QString::fromStdString(records_.PuzzleName) + (tag == 2 ? QStringLiteral("_") : QString());
    std::optional<QString> path;
    for (;;) {
        path = dialogs_->SaveFile(this, {FilterText(kSaveKinds), saveFilterIndex_, proposed, QStringLiteral("txt")});
        if (!path) return;
        const QString refusal = ReservedNameRefusal(QFileInfo(*path).fileName(), tag != 2);
        if (refusal.isEmpty()) break;
        dialogs_->ShowMessage(this, refusal);
    }
    const std::string file = path->toStdString();
    // The puzzle takes the name of its file: a name that cannot be taken refuses the save
    // before anything is written.
    if (tag != 2) TRecords::CheckedName(file);
    TFolderSwitch folder(*path);
    SaveToFile(*game_, file, tag == 2);
    folder.Keep();
    records_.Folder = QFileInfo(*path).absolutePath().toStdString(); // records follow the files
    modified_ = false;
    if (tag == 2) {
        if (hintUsed_) HintedGames().Add(PuzzleFileText(*game_, true));
        return;
    }
    records_.SetPuzzleName(*game_, file);
    ShowCaption();
}

// The program's own files keep their names: a save over the records or the clue report
// would lose them, and a puzzle saved as an answer file would be overwritten by the next
// solve of the puzzle of that name.
QString TFormMain::ReservedNameRefusal(const QString& fileName, bool puzzle) const
{
    if (fileName == QLatin1String(kRecordFileName))
        return tr("%1 は記録のファイルなので，この名前では保存できません．別の名前を付けてください．").arg(fileName);
    if (fileName == QLatin1String(kClueReportName))
        return tr("%1 は数字の集計のファイルなので，この名前では保存できません．別の名前を付けてください．").arg(fileName);
    if (puzzle && fileName.endsWith(QLatin1String(kAnswerFileSuffix)))
        return tr("%1 は解答のファイルの名前なので，問題はこの名前では保存できません．別の名前を付けてください．").arg(fileName);
    return {};
}

bool TFormMain::MayOpenAnother()
{
    return MayDiscard(tr(kOpenQuestion));
}

void TFormMain::ButtonOpenClick(int tag)
{
    if (!MayOpenAnother()) return;
    const auto path = dialogs_->OpenFile(
        this, {FilterText(kOpenKinds), 1, QStringLiteral("Quarvel*"), QStringLiteral("txt")});
    if (!path) return;
    ReadPuzzle(*path, tag == 2);
}

// Everything that can refuse the file runs before the board changes: the name, the file
// itself, the records of its folder and the text. A refusal leaves the board, the name,
// the records and the current folder as they were.
void TFormMain::ReadPuzzle(const QString& path, bool withMoves)
{
    const std::string file = path.toStdString();
    TRecords::CheckedName(file);
    TLineList text;
    text.LoadFromFile(file);
    TFolderSwitch folder(path);
    TRecords records; // this folder's; naming the puzzle below fills in the rest
    records.LoadRecords();
    const bool hinted = withMoves && WasHinted(text);
    const TReadResult read = ReadOntoBoard(text, withMoves);
    hintUsed_ = hinted && read.HasMoves;
    folder.Keep();
    records_ = std::move(records);
    FollowOpened(std::move(text), file);
}

// A puzzle just read onto the board: its text kept, nothing unsaved, its answers counted
// afresh, and its name, from `path`, in the caption.
void TFormMain::FollowOpened(TLineList&& text, const std::string& path)
{
    memoMondai_ = std::move(text);
    modified_ = false;
    ui_.RadioGroupNumber->hide();
    CheckAnswers();
    // A damaged records line of this puzzle stops the lookup with an error; the caption
    // then shows the new name without a best time rather than the previous puzzle's.
    try {
        records_.SetPuzzleName(*game_, path);
    } catch (const QuarvelError&) {
        ShowCaption();
        throw;
    }
    ShowCaption();
}

// The new board is drawn as soon as it is laid out; a long replay then repaints as it goes.
TReadProgress TFormMain::ShowReading()
{
    return [this](int done, int) {
        if (done == 0) {
            ResetView();
            DrawBoard();
        }
        ProcessMessages();
    };
}

// Read without moves (the editing panel's Open) the puzzle waits for Start; a saved game
// waits for Continue. A puzzle read with moves leaves the buttons as they were.
void TFormMain::FollowRead(const TReadResult& read, bool withMoves)
{
    if (!withMoves) {
        SetButtons(kButtonsPuzzleRead);
    } else if (read.HasMoves) {
        SetButtons(kButtonsGameRead);
        ShowTime(read.Seconds);
    }
}

TReadResult TFormMain::ReadOntoBoard(const TLineList& text, bool withMoves)
{
    const TReadResult read = LoadFromMemo(*game_, text, withMoves, ShowReading());
    hintUsed_ = false;
    gameAsideMask_ = 0;
    FollowRead(read, withMoves);
    return read;
}

// The count of clues is taken afresh, so a puzzle edited and then played is judged by its
// own clues.
void TFormMain::ButtonStartClick()
{
    if (game_->HistoryCount > 0 && !MayDiscard(tr(kRestartQuestion))) return;
    game_->ClueCount = game_->CountClues();
    game_->ResetPlay();
    hintUsed_ = false;
    DrawBoard();
    StartClock();
    SetButtons(kMaskPlaying);
}

void TFormMain::ButtonPauseClick()
{
    mode_ = mdIdle;
    timer_.stop();
    game_->BaseSeconds = game_->ElapsedSeconds;
    SetButtons(kMaskPaused);
}

void TFormMain::ButtonContinueClick()
{
    StartClock();
    SetButtons(kMaskPlaying);
    ui_.ButtonUndo->setEnabled(game_->HistoryCount > 0);
}

// A move, or a whole cross-all.
void TFormMain::ButtonUndoClick()
{
    if (game_->HistoryCount == 0) return;
    HideHint();
    game_->UndoStep();
    modified_ = true; // as Redo does: the position undone to is not the one saved
    ui_.ButtonUndo->setEnabled(false);
    ui_.ButtonUndo->setEnabled(game_->HistoryCount > 0);
    FollowHistory();
}

// The step Undo took back last, made again through the move rules; it may finish the loop.
void TFormMain::ButtonRedoClick()
{
    if (mode_ != mdPlay || !game_->CanRedo()) return;
    HideHint();
    game_->ClearTrace(); // as a click's release does: the solved test traces afresh
    game_->RedoStep();
    ui_.ButtonUndo->setEnabled(game_->HistoryCount > 0);
    modified_ = true;
    FollowHistory();
    CheckSolved();
}

// Redo takes no part in the button masks: it is there while a puzzle is played and there is
// something to make again. The code of the clues is there whenever they are edited.
void TFormMain::FollowHistory()
{
    ui_.ButtonRedo->setEnabled(mode_ == mdPlay && game_->CanRedo());
    ui_.ButtonHint->setEnabled(mode_ == mdPlay);
    ui_.ButtonDisplay->setEnabled(mode_ == mdPlay);
    ui_.ButtonCode->setEnabled(mode_ == mdEdit);
    if (mode_ != mdPlay) HideHint();
    RefreshMarks();
}

// Until the first tick the clock reads the time it starts from, so a solve within the
// first second is not judged by the time of an earlier game.
void TFormMain::StartClock()
{
    mode_ = mdPlay;
    game_->ElapsedSeconds = game_->BaseSeconds;
    startTime_.start();
    timer_.start();
}

void TFormMain::TimerTimer()
{
    const int32_t seconds = RoundToInt32(startTime_.elapsed() / 1000.0, "Play time");
    game_->ElapsedSeconds = CheckedAdd<int32_t>(game_->BaseSeconds, seconds, "Play time");
    ShowTime(game_->ElapsedSeconds);
}

} // namespace quarvel
