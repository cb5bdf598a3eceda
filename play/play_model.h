#pragma once

#include "board/clue_grid.h"
#include "board/game.h"
#include "clue_history.h"
#include "files/line_list.h"
#include "files/puzzle_text.h"
#include "files/records.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarvel {

constexpr uint8_t mdIdle = 0;
constexpr uint8_t mdEdit = 1;
constexpr uint8_t mdPlay = 2;

// The command buttons by their bit in a mask: bit i enables ButtonTable[i].
enum TButtonBit : int {
    bbOpen = 1 << 0,
    bbNew = 1 << 1,
    bbSave = 1 << 2,
    bbStart = 1 << 3,
    bbUndo = 1 << 4,
    bbPause = 1 << 5,
    bbContinue = 1 << 6,
    bbSaveAll = 1 << 7,
    bbOpenAll = 1 << 8,
};

// The masks of the situations of the application.
constexpr int kMaskEditing = bbOpen | bbNew | bbSave;
constexpr int kMaskPlaying = bbPause;
constexpr int kMaskPlayPanel = bbStart | bbSaveAll | bbOpenAll;
constexpr int kMaskSolved = bbOpen | bbNew | bbStart | bbSaveAll | bbOpenAll;
constexpr int kMaskPaused = kMaskSolved | bbContinue;
static_assert(kMaskEditing == 7 && kMaskPlaying == 32 && kMaskPlayPanel == 392 && kMaskSolved == 395
    && kMaskPaused == 459);
// After a read: a puzzle in the editing panel, and a saved game ready to Continue.
constexpr int kButtonsPuzzleRead = bbOpen | bbNew | bbStart | bbOpenAll;
constexpr int kButtonsGameRead = kButtonsPuzzleRead | bbContinue;
static_assert(kButtonsPuzzleRead == 267 && kButtonsGameRead == 331);

// The sizes a new empty puzzle can have, as the size chooser lists them; the letter goes
// into the name of a new puzzle of that size.
struct TPuzzleSize {
    int Rows, Cols;
    const char* Letter;
};
constexpr std::array<TPuzzleSize, 4> SizeTable {{{10, 10, ""}, {15, 25, "G"}, {31, 45, "H"}, {50, 64, "S"}}};

// Names of the program's own files, which no save may take.
enum class TReservedName { None, Records, ClueReport, AnswerFile };
TReservedName ReservedName(const std::string& fileName, bool puzzle);

// A monotonic clock in milliseconds: the window's, or one a test moves by hand.
class TTimeSource {
public:
    virtual ~TTimeSource() = default;
    virtual int64_t NowMs() const = 0;
};

// What a solve came to, for the front end to tell.
struct TSolveOutcome {
    bool HintUsed = false; // congratulated, but no record is kept
    bool Best = false; // the record and the answer file were written
    // Why neither the record nor the answer file could be written, or why the answer file
    // could not be after the record was; empty when all went well.
    std::shared_ptr<const TErrorInfo> RecordError;
    std::shared_ptr<const TErrorInfo> AnswerError;
};

// What the play model tells its front end, besides the engine's drawing.
class TPlayListener : public BoardListener {
public:
    virtual void ButtonsChanged() { } // the mask, the mode or the history changed
    virtual void NameChanged() { } // the puzzle's name or its best time
    virtual void Opened() { } // a puzzle or game read onto the board, before it is named
    virtual void ClockRunning(bool running) = 0; // tick once a second while running
    virtual void Solved(const TSolveOutcome& outcome) = 0;
    // A loop that would solve the puzzle closed inside a trial: it counts once kept.
    virtual void LoopClosedInTrial() { }
};

// The play without a window: the game, the mode and the flags, the puzzle's name and
// folder with its records, and the clock. Every move goes one way, through AfterMove:
// the unsaved flag, the solved check, the record and answer file, and the news to the
// front end. The front end turns events into these calls and the news into widgets.
class TPlayModel {
public:
    // `today` gives the date a record is written with, as the user writes dates;
    // `hintedGames` names the list of saved games a hint helped.
    TPlayModel(TPlayListener& listener, const TTimeSource& time, std::function<std::string()> today,
        std::string hintedGames);

    TGame& Game() { return *game_; }
    const TGame& Game() const { return *game_; }
    TRecords& Records() { return records_; }
    const TRecords& Records() const { return records_; }
    uint8_t Mode() const { return mode_; }
    bool Modified() const { return modified_; }
    bool HintUsed() const { return hintUsed_; }
    int Buttons() const { return buttons_; }
    bool SaveOffered() const { return saveOffered_; } // a clue is being entered
    TLineList& MemoMondai() { return memoMondai_; } // the text last read onto the board
    int SaveFilterIndex() const { return saveFilterIndex_; } // the save dialog's kind, from 1

    void SetButtons(int mask);
    void SetModified(bool modified);

    // The puzzle files. Everything that can refuse a file runs before the board changes:
    // its name, the file itself, the records of its folder and the text; a refusal leaves
    // board, name and records as they were. A read lays the board out and then reports
    // through `progress` as LoadFromMemo does. The records follow the files: the folder
    // of the file last opened or saved is the folder of the records.
    void OpenSample(const TReadProgress& progress); // the records of the starting folder
    void OpenPuzzle(const std::string& path, bool withMoves, const TReadProgress& progress);
    void OpenClues(const TClueGrid& clues, bool withMoves, const TReadProgress& progress); // from a code
    TReadResult ReadOntoBoard(const TLineList& text, bool withMoves, const TReadProgress& progress);
    void SavePuzzle(const std::string& path, bool withMoves);
    // A new puzzle, empty or made by the program. A made puzzle is named after its clues,
    // so that it never takes over the record or answer file of another.
    void NewPuzzle(const TClueGrid& clues, bool generated);

    // The clue chooser opened on a cell offers Save; the clue chosen changes the puzzle.
    void OfferSave();
    void SetClue(int row, int col, int clue) { SetClues({{row, col, clue}}); }
    // Clues set together, as one step of the editor's history, each changed cell redrawn
    // through the listener. Every edit is checked before any is made; false when no clue
    // changed, which leaves the history as it was.
    bool SetClues(const std::vector<TClueEdit>& edits);
    // The editor's undo and redo of clue steps, each cell of the step redrawn. The history
    // starts afresh with every puzzle placed on the board; a step back to the clues last
    // saved or opened leaves the puzzle saved again.
    bool CanUndoClues() const { return clueHistory_.CanUndo(); }
    bool CanRedoClues() const { return clueHistory_.CanRedo(); }
    void UndoClues();
    void RedoClues();

    // The author's assistant's proposal for the clues as they are: clues to set (additions)
    // or to clear (removals), placed as one step by ApplyProposal, never before. Any change
    // of the clues makes it stale, and it is dropped. `revision` is the ClueRevision the
    // proposal was found for; one found for clues since changed is not taken.
    uint64_t ClueRevision() const { return clueRevision_; }
    void Propose(uint64_t revision, std::vector<TClueEdit> clues);
    const std::vector<TClueEdit>& Proposal() const { return proposal_; }
    bool ApplyProposal();

    // The mode selector. A game left for the editing panel is paused and set aside, clock
    // and moves as they were; the playing panel offers it again with Continue, unless the
    // board has changed meanwhile.
    void ChooseEditing(bool leavingPlay);
    void ChoosePlaying();

    // The clock: Start begins the puzzle afresh, Pause and Continue keep its moves; Tick
    // brings the seconds up to date.
    void Start();
    void Pause();
    void Continue();
    void Tick();

    // Moves through the rules, each followed by the same steps. Undo takes back a step
    // (a move, or a whole cross-all), Redo makes it again.
    void Raise(int row, int col);
    void Lower(int row, int col);
    void CrossAll();
    // A move of a stroke of the mouse: a line (`raise`) or a cross on a blank edge, joined
    // to the step before when `join`. False when nothing changed (a refusal).
    bool StrokeMove(int row, int col, bool raise, bool join);
    void Undo();
    void Redo();
    // Trials, while playing: a guess opened, its moves kept (joining the level around it)
    // or thrown away as one step. A loop closed inside a trial is solved only once every
    // trial around it is kept. False when nothing was open to keep or throw away.
    void StartTrial();
    bool KeepTrial();
    bool ThrowAwayTrial();
    // Every open trial at once, kept or thrown away, as saving with the moves asks.
    void EndTrials(bool keep);
    // Takes back the moves after the last position that agrees with `answer`, the puzzle's
    // one answer, as one step that Redo gives back: how many. Help, as a hint is, when it
    // takes any back; nothing changes when none disagree, or while a trial is open.
    int Rewind(const TAnswerLines& answer);
    // A hint that showed a move or the mistakes is help: the solve keeps no record.
    void HintShown() { hintUsed_ = true; }
    void HintUsedBefore(bool used) { hintUsed_ = used; } // a game opened that a hint helped

    // A game started and not solved: playing, paused, set aside for the editing panel, or
    // read from a saved game and not yet continued.
    bool GameInProgress() const;
    // Writes the game in progress to `path` (its folder made if need be) as a saved game
    // with its name, records folder, hint flag and open trials, stopping its clock first. Nothing of the
    // model changes but the clock.
    void KeepGame(const std::string& path);
    // Reads a game that KeepGame wrote: the board, history and clock as a saved game's, the
    // name, records folder and trials it had, ready for Continue. A refusal leaves the board as it was.
    void ResumeGame(const std::string& path, const TReadProgress& progress);

    // The board holds another puzzle or new clues: no game of the old one goes on.
    void PuzzleReplaced();
    void CluesEdited();

private:
    std::string OrdinaryGameText() const;
    void FollowRead(const TReadResult& read, bool withMoves);
    void FollowOpened(TLineList&& text, const std::string& name);
    void NameAfter(const std::function<void()>& lookUp); // tells the name however the lookup ends
    bool WasHinted(const TLineList& gameText) const;
    void StartClock();
    void AfterMove(bool changed);
    void ApplyClueStep(const TClueHistory::TStep& step, bool undo);
    void MarkSaved();
    void CheckSolved();
    TSolveOutcome KeepSolve();

    TPlayListener& listener_;
    const TTimeSource& time_;
    std::function<std::string()> today_;
    std::string hintedGames_;
    std::unique_ptr<TGame> game_;
    TRecords records_;
    TLineList memoMondai_;
    uint8_t mode_ = mdIdle;
    bool modified_ = false;
    bool hintUsed_ = false;
    int buttons_ = 0;
    bool saveOffered_ = false; // Save enabled beside the mask, until the next mask
    int saveFilterIndex_ = 1;
    TClueHistory clueHistory_;
    uint64_t clueRevision_ = 0; // one more with every change of the clues or the puzzle
    std::vector<TClueEdit> proposal_;
    // The history's depth whose clues are those of the file last opened or saved, with
    // nothing else unsaved; none when no step leads back there.
    std::optional<size_t> savedAt_;
    int gameAside_ = 0; // the buttons of a game set aside for the editing panel, or 0
    int64_t startedMs_ = 0; // when the clock last started, less the time carried
    int64_t carriedMs_ = 0; // played before the last pause beyond its whole seconds; may be negative
};

} // namespace quarvel
