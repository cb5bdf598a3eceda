// The play model's puzzle files: reading, saving and new puzzles, with the records of the
// folder each file is in.
#include "play_model.h"

#include "core/checked_math.h"
#include "files/atomic_file.h"
#include "files/clue_report.h"
#include "files/clues_name.h"
#include "files/hinted_games.h"
#include "kept_game.h"

#include <algorithm>
#include <filesystem>

namespace quarvel {

namespace {

// The folder of a file, named in full: the records file, the clue report and answer files
// live beside the puzzles.
std::string FolderOf(const std::string& path)
{
    return std::filesystem::absolute(std::filesystem::path(path)).lexically_normal().parent_path().string();
}

} // namespace

// The program's own files keep their names: a save over the records or the clue report
// would lose them, and a puzzle saved as an answer file would be overwritten by the next
// solve of the puzzle of that name.
TReservedName ReservedName(const std::string& fileName, bool puzzle)
{
    if (fileName == kRecordFileName) return TReservedName::Records;
    if (fileName == kClueReportName) return TReservedName::ClueReport;
    if (puzzle && fileName.ends_with(kAnswerFileSuffix)) return TReservedName::AnswerFile;
    return TReservedName::None;
}

// The records of the starting folder matter only at a solve: a folder whose records cannot
// be read still shows the sample, and then says why.
void TPlayModel::OpenSample(const TReadProgress& progress)
{
    SetButtons(kButtonsPuzzleRead);
    std::exception_ptr recordsError;
    try {
        records_.LoadRecords();
    } catch (const QuarvelError&) {
        recordsError = std::current_exception();
    }
    FollowRead(LoadSample(*game_, memoMondai_, records_, progress), true);
    MarkSaved();
    if (recordsError) std::rethrow_exception(recordsError);
}

void TPlayModel::OpenPuzzle(const std::string& path, bool withMoves, const TReadProgress& progress)
{
    TRecords::CheckedName(path);
    TLineList text;
    text.LoadFromFile(path);
    TRecords records; // this folder's; naming the puzzle below fills in the rest
    records.LoadRecords(FolderOf(path));
    const bool hinted = withMoves && WasHinted(text);
    const TReadResult read = ReadOntoBoard(text, withMoves, progress);
    hintUsed_ = hinted && read.HasMoves;
    records_ = std::move(records);
    FollowOpened(std::move(text), path);
}

// Named after its clues, unless this folder already keeps other clues under that name.
void TPlayModel::OpenClues(const TClueGrid& clues, bool withMoves, const TReadProgress& progress)
{
    TGame laidOut;
    LayOutBoard(laidOut, clues);
    const std::string name = FreeCluesName(records_.Folder, kPastedNamePrefix, clues);
    TLineList text;
    text.SetText(PuzzleFileText(laidOut, false), name);
    ReadOntoBoard(text, withMoves, progress);
    saveFilterIndex_ = 1;
    FollowOpened(std::move(text), name);
}

TReadResult TPlayModel::ReadOntoBoard(const TLineList& text, bool withMoves, const TReadProgress& progress)
{
    const TReadResult read = LoadFromMemo(*game_, text, withMoves, progress);
    PuzzleReplaced();
    FollowRead(read, withMoves);
    return read;
}

// Read without moves (the editing panel's Open) the puzzle waits for Start; a saved game
// waits for Continue. A puzzle read with moves leaves the buttons as they were.
void TPlayModel::FollowRead(const TReadResult& read, bool withMoves)
{
    if (!withMoves) {
        SetButtons(kButtonsPuzzleRead);
    } else if (read.HasMoves) {
        SetButtons(kButtonsGameRead);
        listener_.ShowTime(read.Seconds);
    }
}

void TPlayModel::FollowOpened(TLineList&& text, const std::string& name)
{
    memoMondai_ = std::move(text);
    MarkSaved();
    listener_.Opened();
    NameAfter([&] { records_.SetPuzzleName(*game_, name); });
}

// A damaged records line of this puzzle stops the lookup with an error; the caption then
// shows the new name without a best time rather than the previous puzzle's.
void TPlayModel::NameAfter(const std::function<void()>& lookUp)
{
    try {
        lookUp();
    } catch (const QuarvelError&) {
        listener_.NameChanged();
        throw;
    }
    listener_.NameChanged();
}

// The puzzle takes the name of its file: a name that cannot be taken refuses the save
// before anything is written, as do records of the folder that cannot be read. The best
// time is then that folder's, where the solve will be recorded. A game saved after a hint
// is remembered as helped.
void TPlayModel::SavePuzzle(const std::string& path, bool withMoves)
{
    const std::string name = withMoves ? records_.PuzzleName : TRecords::CheckedName(path);
    TRecords records;
    records.LoadRecords(FolderOf(path));
    std::string gameText;
    if (withMoves) {
        gameText = OrdinaryGameText();
        WriteFileAtomically(path, gameText);
    } else
        SaveToFile(*game_, path, false);
    records.PuzzleName = name;
    records_ = std::move(records);
    MarkSaved();
    if (withMoves && hintUsed_) THintedGames(hintedGames_).Add(gameText);
    game_->BestSeconds = kNoRecordSeconds;
    NameAfter([this] { records_.LookupRecord(*game_); });
}

// A list that cannot be read keeps no game from opening: the list only adds to what the
// game itself says.
bool TPlayModel::WasHinted(const TLineList& gameText) const
{
    try {
        return THintedGames(hintedGames_).Contains(gameText.Text());
    } catch (const FileError&) {
        return false;
    }
}

bool TPlayModel::GameInProgress() const
{
    return mode_ == mdPlay || (buttons_ & bbContinue) || gameAside_ != 0;
}

void TPlayModel::KeepGame(const std::string& path)
{
    if (mode_ == mdPlay) Pause();
    std::error_code failed;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::filesystem::create_directories(folder, failed);
    if (failed)
        throw FileError(
            {.Kind = TErrorKind::FolderNotMade, .Path = folder.string(), .SystemError = failed.value()},
            "cannot make the folder \"" + folder.string() + "\": " + failed.message());
    const std::vector<int> trials(game_->TrialStarts.begin(), game_->TrialStarts.end());
    WriteFileAtomically(path,
        KeptGameText(
            {records_.PuzzleName, records_.Folder, hintUsed_, PuzzleFileText(*game_, true), trials}));
}

// Everything that can refuse the game runs before the board changes: the file, its heading,
// the records of its folder and the text.
void TPlayModel::ResumeGame(const std::string& path, const TReadProgress& progress)
{
    TLineList file;
    file.LoadFromFile(path); // the checks of every file the program reads
    const TKeptGame kept = ParseKeptGame(file.Text(), path);
    TLineList text;
    text.SetText(kept.GameText, path);
    TRecords records;
    records.LoadRecords(kept.Folder);
    const TReadResult read = ReadOntoBoard(text, true, progress);
    hintUsed_ = kept.Hinted && read.HasMoves;
    records_ = std::move(records);
    FollowOpened(std::move(text), kept.Name);
    game_->OpenTrialsAt(kept.Trials);
    if (game_->HistoryCount > 0) SetModified(true); // its moves are saved nowhere else
}

// A new board starts with every edge blank and nothing in its history, whatever the board
// before it held; it is named and saved as the size chooser's size it has, or as a plain
// puzzle.
void TPlayModel::NewPuzzle(const TClueGrid& clues, bool generated)
{
    const auto size = std::find_if(SizeTable.begin(), SizeTable.end(),
        [&](const TPuzzleSize& s) { return s.Rows == clues.Rows() && s.Cols == clues.Cols(); });
    game_->BaseSeconds = game_->ElapsedSeconds = 0; // as a read starts its puzzle
    LayOutBoard(*game_, clues);
    PuzzleReplaced();
    const std::string sizeName = std::string("Quarvel") + (size != SizeTable.end() ? size->Letter : "");
    records_.SetPuzzleName(*game_,
        generated ? FreeCluesName(records_.Folder, GeneratedNamePrefix(clues.Rows(), clues.Cols()), clues)
                  : sizeName);
    saveFilterIndex_ = size != SizeTable.end() ? static_cast<int>(size - SizeTable.begin()) + 1 : 1;
    if (generated) MarkSaved(); // made again as easily: nothing to lose yet
    listener_.NameChanged();
}

void TPlayModel::OfferSave()
{
    modified_ = true;
    saveOffered_ = true;
    listener_.ButtonsChanged();
}

// A clue a cell already has changes no puzzle: a game set aside stays.
bool TPlayModel::SetClues(const std::vector<TClueEdit>& edits)
{
    for (const TClueEdit& edit : edits) {
        CheckRange(edit.Row, 1, game_->RowCount, "Clue row");
        CheckRange(edit.Col, 1, game_->ColCount, "Clue column");
        CheckRange(edit.Clue, 0, kNoClue, "Clue");
    }
    TClueHistory::TStep step;
    for (const TClueEdit& edit : edits) {
        uint8_t& value = game_->Board(2 * edit.Row, 2 * edit.Col).Value;
        if (value == edit.Clue) continue;
        step.push_back({edit.Row, edit.Col, value, static_cast<uint8_t>(edit.Clue)});
        value = static_cast<uint8_t>(edit.Clue);
    }
    if (step.empty()) return false;
    // The clues last saved lay beyond this step: no undo or redo reaches them now.
    if (savedAt_ && *savedAt_ > clueHistory_.Depth()) savedAt_.reset();
    clueHistory_.Add(step);
    CluesEdited();
    for (const TClueHistory::TChange& change : step)
        listener_.DrawElem(2 * change.Row, 2 * change.Col);
    listener_.ButtonsChanged();
    return true;
}

void TPlayModel::UndoClues()
{
    if (!clueHistory_.CanUndo()) return;
    ApplyClueStep(clueHistory_.Undo(), true);
}

void TPlayModel::RedoClues()
{
    if (!clueHistory_.CanRedo()) return;
    ApplyClueStep(clueHistory_.Redo(), false);
}

// Back in reverse order, so a cell set twice in one step gets its first value again.
void TPlayModel::ApplyClueStep(const TClueHistory::TStep& step, bool undo)
{
    const auto apply = [&](const TClueHistory::TChange& change) {
        game_->Board(2 * change.Row, 2 * change.Col).Value = undo ? change.Before : change.After;
        listener_.DrawElem(2 * change.Row, 2 * change.Col);
    };
    if (undo)
        std::for_each(step.rbegin(), step.rend(), apply);
    else
        std::for_each(step.begin(), step.end(), apply);
    CluesEdited();
    if (savedAt_ == clueHistory_.Depth()) modified_ = false;
    listener_.ButtonsChanged();
}

} // namespace quarvel
