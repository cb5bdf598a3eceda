#pragma once

#include "board/game.h"
#include "files/records.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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
    virtual void ClockRunning(bool running) = 0; // tick once a second while running
    virtual void Solved(const TSolveOutcome& outcome) = 0;
};

// The play without a window: the game, the mode and the flags, the puzzle's name and
// folder with its records, and the clock. Every move goes one way, through AfterMove:
// the unsaved flag, the solved check, the record and answer file, and the news to the
// front end. The front end turns events into these calls and the news into widgets.
class TPlayModel {
public:
    // `today` gives the date a record is written with, as the user writes dates.
    TPlayModel(TPlayListener& listener, const TTimeSource& time, std::function<std::string()> today);

    TGame& Game() { return *game_; }
    const TGame& Game() const { return *game_; }
    TRecords& Records() { return records_; }
    const TRecords& Records() const { return records_; }
    uint8_t Mode() const { return mode_; }
    bool Modified() const { return modified_; }
    bool HintUsed() const { return hintUsed_; }
    int Buttons() const { return buttons_; }

    void SetButtons(int mask);
    void SetModified(bool modified) { modified_ = modified; }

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
    void Undo();
    void Redo();
    // A hint that showed a move or the mistakes is help: the solve keeps no record.
    void HintShown() { hintUsed_ = true; }
    void HintUsedBefore(bool used) { hintUsed_ = used; } // a game opened that a hint helped

    // The board holds another puzzle or new clues: no game of the old one goes on.
    void PuzzleReplaced();
    void CluesEdited();

private:
    void StartClock();
    void AfterMove(bool changed);
    void CheckSolved();
    TSolveOutcome KeepSolve();

    TPlayListener& listener_;
    const TTimeSource& time_;
    std::function<std::string()> today_;
    std::unique_ptr<TGame> game_;
    TRecords records_;
    uint8_t mode_ = mdIdle;
    bool modified_ = false;
    bool hintUsed_ = false;
    int buttons_ = 0;
    int gameAside_ = 0; // the buttons of a game set aside for the editing panel, or 0
    int64_t startedMs_ = 0; // when the clock last started
};

} // namespace quarvel
