// The mode selector, the command buttons of both panels and the play clock.
#include "form_main.h"

#include "core/checked_math.h"
#include "files/clue_report.h"
#include "files/clues_name.h"
#include "files/puzzle_text.h"
#include "surface/myimageu.h"

#include <QButtonGroup>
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

// The folder of a chosen file, named in full: the records file, the clue report and answer
// files live beside the puzzles.
std::string FolderOf(const QString& path)
{
    return QFileInfo(path).absolutePath().toStdString();
}

} // namespace

// A game left for the editing panel is paused and set aside, clock and moves as they were;
// the playing panel offers it again with Continue, unless the board has changed meanwhile.
void TFormMain::RadioGroupMenuClick()
{
    const int item = SelectedIndex(ui_.MenuItems);
    const bool leavingPlay = ui_.PanelPuzzle->isVisible();
    ui_.PanelMondai->setVisible(item == 0);
    ui_.PanelPuzzle->setVisible(item == 1);
    if (item == 0) model_.ChooseEditing(leavingPlay);
    if (item == 1) model_.ChoosePlaying();
    FollowHistory();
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
    LayOutBoard(model_.Game(), clues);
    model_.PuzzleReplaced();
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
    model_.Records().SetPuzzleName(model_.Game(),
        generated ? FreeCluesName(model_.Records().Folder, GeneratedNamePrefix(clues.Rows(), clues.Cols()), clues) : sizeName);
    ShowCaption();
    saveFilterIndex_ = size != SizeTable.end() ? static_cast<int>(size - SizeTable.begin()) + 1 : 1;
    CheckAnswers();
}

void TFormMain::ButtonSaveClick(int tag)
{
    const QString proposed
        = QString::fromStdString(model_.Records().PuzzleName) + (tag == kTagGame ? QStringLiteral("_") : QString());
    std::optional<QString> path;
    for (;;) {
        path = dialogs_->SaveFile(this, {FilterText(kSaveKinds), saveFilterIndex_, proposed, QStringLiteral("txt"),
                        QString::fromStdString(model_.Records().Folder)});
        if (!path) return;
        const QString refusal = ReservedNameRefusal(QFileInfo(*path).fileName(), tag != kTagGame);
        if (refusal.isEmpty()) break;
        dialogs_->ShowMessage(this, refusal);
    }
    const std::string file = path->toStdString();
    // The puzzle takes the name of its file: a name that cannot be taken refuses the save
    // before anything is written.
    if (tag != kTagGame) TRecords::CheckedName(file);
    SaveToFile(model_.Game(), file, tag == kTagGame);
    model_.Records().Folder = FolderOf(*path); // records follow the files
    model_.SetModified(false);
    if (tag == kTagGame) {
        if (model_.HintUsed()) HintedGames().Add(PuzzleFileText(model_.Game(), true));
        return;
    }
    model_.Records().SetPuzzleName(model_.Game(), file);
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
        this, {FilterText(kOpenKinds), 1, QStringLiteral("Quarvel*"), QStringLiteral("txt"),
                  QString::fromStdString(model_.Records().Folder)});
    if (!path) return;
    ReadPuzzle(*path, tag == kTagGame);
}

// Everything that can refuse the file runs before the board changes: the name, the file
// itself, the records of its folder and the text. A refusal leaves the board, the name and
// the records as they were.
void TFormMain::ReadPuzzle(const QString& path, bool withMoves)
{
    const std::string file = path.toStdString();
    TRecords::CheckedName(file);
    TLineList text;
    text.LoadFromFile(file);
    TRecords records; // this folder's; naming the puzzle below fills in the rest
    records.LoadRecords(FolderOf(path));
    const bool hinted = withMoves && WasHinted(text);
    const TReadResult read = ReadOntoBoard(text, withMoves);
    model_.HintUsedBefore(hinted && read.HasMoves);
    model_.Records() = std::move(records);
    FollowOpened(std::move(text), file);
}

// A puzzle just read onto the board: its text kept, nothing unsaved, its answers counted
// afresh, and its name, from `path`, in the caption.
void TFormMain::FollowOpened(TLineList&& text, const std::string& path)
{
    memoMondai_ = std::move(text);
    model_.SetModified(false);
    ui_.RadioGroupNumber->hide();
    CheckAnswers();
    // A damaged records line of this puzzle stops the lookup with an error; the caption
    // then shows the new name without a best time rather than the previous puzzle's.
    try {
        model_.Records().SetPuzzleName(model_.Game(), path);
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
    const TReadResult read = LoadFromMemo(model_.Game(), text, withMoves, ShowReading());
    model_.PuzzleReplaced();
    FollowRead(read, withMoves);
    return read;
}

void TFormMain::ButtonStartClick()
{
    if (model_.Game().HistoryCount > 0 && !MayDiscard(tr(kRestartQuestion))) return;
    model_.Start();
    DrawBoard();
}

void TFormMain::ButtonPauseClick()
{
    model_.Pause();
}

void TFormMain::ButtonContinueClick()
{
    model_.Continue();
}

// A move, or a whole cross-all.
void TFormMain::ButtonUndoClick()
{
    if (model_.Game().HistoryCount == 0) return;
    HideHint();
    model_.Undo();
}

void TFormMain::ButtonRedoClick()
{
    if (model_.Mode() != mdPlay || !model_.Game().CanRedo()) return;
    HideHint();
    model_.Redo();
}

// Undo is there while a game is played and has moves to take back; Redo while there is
// something to make again. The code of the clues is there whenever they are edited.
void TFormMain::FollowHistory()
{
    const bool playing = model_.Mode() == mdPlay;
    ui_.ButtonUndo->setEnabled(playing && model_.Game().HistoryCount > 0);
    ui_.ButtonRedo->setEnabled(playing && model_.Game().CanRedo());
    ui_.ButtonHint->setEnabled(playing);
    ui_.ButtonDisplay->setEnabled(playing);
    ui_.ButtonCode->setEnabled(model_.Mode() == mdEdit);
    if (!playing) HideHint();
    RefreshMarks();
}

void TFormMain::TimerTimer()
{
    model_.Tick();
}

} // namespace quarvel
