#pragma once

#include "answer_panel.h"
#include "assist_panel.h"
#include "board/board_geometry.h"
#include "board_display.h"
#include "command_actions.h"
#include "dialogs.h"
#include "file_commands.h"
#include "generate_command.h"
#include "hint_panel.h"
#include "main_controls.h"
#include "play/key_cursor.h"
#include "play/play_model.h"
#include "print_commands.h"
#include "record_date.h"

#include <QElapsedTimer>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <memory>

class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace quarvel {

class TCursorMark;
class THelpWindow;
class TTechniqueWindow;
class TMyImage;

// The main window, a front end to the play model: it turns clicks, keys and drops into the
// model's calls and commands, and the model's news into drawing and widget states. Its
// handlers are named after their control and event; the panels of the board, the answer
// count, the hint, the generator and the files each have a part of their own.
class TFormMain : public QWidget, public TPlayListener {
    Q_OBJECT

public:
    // The board panel and the command column when the window is not maximised; the menu
    // bar comes on top.
    static constexpr QSize kDesignClient {910, 458};
    QSize DesignClientSize() const;
    // Where a game in progress is kept when the window closes.
    static QString KeptGamePath();

    explicit TFormMain(std::unique_ptr<TDialogs> dialogs = nullptr);
    ~TFormMain() override;

    // The engine's requests to the window
    void DrawElem(int row, int col) override;
    void EdgeChanged(int row, int col) override;
    void Beep() override;
    void Refused(const TRefusal& refusal) override;
    void ShowTime(int32_t seconds) override;
    // The play model's news
    void ButtonsChanged() override;
    void NameChanged() override;
    void Opened() override;
    void ClockRunning(bool running) override;
    void Solved(const TSolveOutcome& outcome) override;
    void LoopClosedInTrial() override;

    void ResetView() { board_.ResetView(); } // fit the view to a board of a new size
    void DrawBoard() { board_.DrawBoard(); }
    void SetButtons(int mask) { model_.SetButtons(mask); }
    // Reads `text` onto the board, drawn as it goes, and sets the buttons that follow a read.
    TReadResult ReadOntoBoard(const TLineList& text, bool withMoves)
    {
        return model_.ReadOntoBoard(text, withMoves, board_.ShowReading(this));
    }

    // State, open to the window's tests
    TGame& Game() { return model_.Game(); }
    TRecords& Records() { return model_.Records(); }
    TPlayModel& Model() { return model_; }
    TLineList& MemoMondai() { return model_.MemoMondai(); }
    TMainControls& Controls() { return ui_; }
    const TCommandActions& Commands() const { return commands_; }
    TMyImage* Image() const { return board_.Image(); }
    TBoardDisplay& Display() { return board_; }
    TViewNavigator& View() { return board_.View(); }
    uint8_t Mode() const { return model_.Mode(); }
    bool Modified() const { return model_.Modified(); }
    const QTimer& Timer() const { return clock_.Ticks; }
    int SaveFilterIndex() const { return model_.SaveFilterIndex(); }
    TSolutionWatch& SolutionWatch() { return answers_.SolutionWatch(); }
    bool Generating() const { return generator_.Generating(); }
    bool FindingHint() const { return hints_.Finding(); }
    int HintChainShown() const { return hints_.ChainShown(); }
    TAssistPanel& Assistant() { return assist_; }
    QProgressDialog* GenerateProgress() const { return generator_.GenerateProgress(); }
    bool Printing() const { return sheets_.Busy(); } // printing or exporting
    QProgressDialog* PrintProgress() const { return sheets_.Progress(); }
    void SetGenerateSeed(uint64_t seed) { generator_.SetGenerateSeed(seed); }
    const TKeyCursor& KeyCursor() const { return keyCursor_; }
    THelpWindow* HelpWindow() const { return helpWindow_; } // null until first asked for
    TTechniqueWindow* TechniqueWindow() const { return techniqueWindow_; } // null until first asked for
    THintPanel& Hints() { return hints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override { files_.DragEnter(event); }
    void dropEvent(QDropEvent* event) override { files_.Drop(event); }

private:
    void ConnectControls();
    void ApplyPreferences();
    void ApplyKeptZoom();
    void KeepPreferences();
    void KeepWindowPlace();
    bool MayQuit();
    void OfferKeptGame();
    void SetKeptGameAside(const QString& path, const QuarvelError& error);
    void ConnectCommands();
    void FillGameMenu();
    void NameMenuCommands();
    void ConnectAssistant();
    void AssistClick();
    void FollowColumn();
    void ConnectSurface(TMyImage* image);

    // Start-up and the window's own commands
    void FormResize();
    void PlaceAtDesignSize();
    void PlaceOnceShownNormal();
    void ButtonSetsumeiMouseDown();
    void CloseClueChooserOutside(QObject* watched, const QMouseEvent* press);
    void ButtonSetsumeiMouseUp();
    void ButtonSetsumeiClick();
    void ShowHelpWindow();
    void ShowTechniqueWindow(std::string_view id = {}); // at that technique's page, if any
    void ButtonCloseClick();
    bool MayDiscard(const QString& question);
    bool CommandKey(const QKeyEvent& key);

    // Modes, new puzzles and the clock
    void RadioGroupMenuClick();
    void ButtonNewClick();
    void GenerateClick();
    void NewSizedClick();
    void NewGameClick();
    void SheetClick(TSheetUse use);
    void RadioGroupSizeClick(int item);
    bool MayStartNew();
    void PlaceNewPuzzle(const TClueGrid& clues, bool generated);
    void PlaceGenerated(const TClueGrid& clues);
    void ButtonStartClick();
    void ButtonPauseClick();
    void ButtonContinueClick();
    void ButtonUndoClick();
    void RedoClick();
    void TrialClick(TCommand command); // open, keep or throw away a trial
    void TakeStep(void (TPlayModel::*inGame)(), void (TPlayModel::*inEditor)());
    void FollowHistory();

    // The board under the mouse
    void ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void ImageMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void ImageMouseUp(int x, int y);
    void StrokeTo(int x, int y);
    bool BoardKey(const QKeyEvent& key);
    bool PlayKey(const QKeyEvent& key);
    bool EditKey(const QKeyEvent& key);
    void TraceFrom(TLatticePos edge);
    void ShowKeyCursor(bool editing);
    void HideKeyCursor();
    QRect KeyCursorBox() const;
    void DrawKeyCursor();
    void FollowKeyCursor();
    void BoardWheel(const QWheelEvent& wheel);
    void PlayMove(Qt::MouseButton button, int row, int col);
    void TellHowToPlay();
    void ClearCellPanel();
    void ForgetBoardPlaces();
    void ShowStatus(const QString& text); // for a few seconds
    bool SaveGameKey(const QKeyEvent& key);
    bool ModeKey(const QKeyEvent& key);
    bool FocusKey(const QKeyEvent& key) const;
    void ChooseMode(int item);
    void OpenClueChooser(int row, int col);
    void RadioGroupNumberClick(int item);

    std::unique_ptr<TDialogs> dialogs_;
    // The window's monotonic clock, so that a change of the system clock leaves play time
    // alone, and its ticks once a second while a game runs.
    struct TWindowClock : TTimeSource {
        QElapsedTimer Since;
        QTimer Ticks;
        TWindowClock() { Since.start(); }
        int64_t NowMs() const override { return Since.elapsed(); }
    } clock_;
    TPlayModel model_;
    TMainControls ui_;
    TCommandActions commands_;
    TBoardDisplay board_;
    TAnswerPanel answers_;
    TAssistPanel assist_;
    THintPanel hints_;
    TGenerateCommand generator_;
    TFileCommands files_;
    TPrintCommands sheets_;

    bool closeConfirmed_ = false;
    bool placed_ = false; // at the design size, now that the frame is known
    int menuIndex_ = -1;
    bool newGameForPlay_ = false; // the puzzle being made is a new game, not the editor's
    TLatticePos editCell_ {}; // the cell the clue chooser is open on
    QPoint wheelRest_; // what the wheel turned short of a whole notch
    struct TStroke {
        bool Active = false; // a button pressed on an edge is held
        bool Draws = true; // lines with the left button, crosses with the right
        bool Moved = false; // the stroke has made a move, which the next ones join
        TLatticePos Last; // the edge the pointer was last on
        QPoint Pixel; // where the pointer was
    } stroke_;
    TKeyCursor keyCursor_;
    TCursorMark* cursorMark_ = nullptr; // made with the surface
    THelpWindow* helpWindow_ = nullptr;
    TTechniqueWindow* techniqueWindow_ = nullptr;
    QElapsedTimer helpHeld_; // since the help button was pressed
    bool helpWasHeld_ = false; // its release ends a look at the short help, not a click
    std::optional<TLatticePos> hoverCell_; // the editor's cell under the mouse
    bool arrowsScroll_ = false; // Escape gave the arrows back to scrolling, until the next game
    QTimer statusShown_; // until the status line goes
    QTimer flashShown_; // until a refused move's flash goes
};

} // namespace quarvel
