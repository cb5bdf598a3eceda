#pragma once

#include "background_job.h"
#include "board/game.h"
#include "dialogs.h"
#include "files/hinted_games.h"
#include "files/line_list.h"
#include "files/puzzle_text.h"
#include "files/records.h"
#include "play/play_model.h"
#include "main_controls.h"
#include "solution_watch.h"
#include "solver/hint.h"
#include "view/board_renderer.h"
#include "view/view_navigator.h"
#include "view_bar_controls.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class QDate;
class QDragEnterEvent;
class QDropEvent;
class QLocale;
class QMouseEvent;
class QPushButton;

namespace quarvel {

class TMyImage;

// The date of a record as the records file holds it: the short date of `locale`, or
// yyyy/MM/dd when that has characters the file's code page lacks.
std::string RecordDate(const QLocale& locale, const QDate& date);

// The main window: owns the game, the files, the board surface and every control, and is
// the one place where they meet. Its handlers are named after their control and event.
class TFormMain : public QWidget, public TPlayListener {
    Q_OBJECT

public:
    static constexpr QSize kDesignSize {926, 496}; // the window's outer size when not maximised

    explicit TFormMain(std::unique_ptr<TDialogs> dialogs = nullptr);
    ~TFormMain() override;

    // The engine's requests to the window
    void DrawElem(int row, int col) override;
    void EdgeChanged(int row, int col) override;
    void Beep() override;
    void ShowTime(int32_t seconds) override;
    // The play model's news
    void ButtonsChanged() override;
    void ClockRunning(bool running) override;
    void Solved(const TSolveOutcome& outcome) override;

    void ResetView(); // fit the view to a board of a new size
    void DrawBoard();
    void ProcessMessages(); // let the window repaint between steps of a long read
    void SetButtons(int mask);

    // Reads `text` onto the board, drawn as it goes, and sets the buttons that follow a
    // read. Open checks the file, its name and its folder first.
    TReadResult ReadOntoBoard(const TLineList& text, bool withMoves);

    // State, open to the window's tests
    TGame& Game() { return model_.Game(); }
    TRecords& Records() { return model_.Records(); }
    TPlayModel& Model() { return model_; }
    TLineList& MemoMondai() { return memoMondai_; }
    TMainControls& Controls() { return ui_; }
    TMyImage* Image() const { return image_; }
    TViewNavigator& View() { return view_; }
    uint8_t Mode() const { return model_.Mode(); }
    bool Modified() const { return model_.Modified(); }
    const QTimer& Timer() const { return timer_; }
    int SaveFilterIndex() const { return saveFilterIndex_; }
    TSolutionWatch& SolutionWatch() { return solutionWatch_; }
    bool Generating() const { return generateJob_.Running(); }
    bool FindingHint() const { return hintJob_.Running(); }
    QProgressDialog* GenerateProgress() const { return generateProgress_; }
    // The seed of the next puzzle the generate button makes; a random one at start-up.
    void SetGenerateSeed(uint64_t seed) { generateSeed_ = seed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ConnectControls();
    template <typename Handler> void OnClick(QPushButton* button, Handler handler);
    void InitButtonTable();

    // Start-up and the window's own commands
    void FormResize();
    void PlaceAtDesignSize();
    void PlaceOnceShownNormal();
    void CreateSurface();
    void ButtonSetsumeiMouseDown();
    void CloseClueChooserOutside(QObject* watched, const QMouseEvent* press);
    void ButtonSetsumeiMouseUp();
    void ButtonCloseClick();
    bool MayDiscard(const QString& question);

    // Modes, commands and the clock
    void RadioGroupMenuClick();
    void ButtonNewClick();
    void RadioGroupSizeClick(int item);
    bool MayStartNew();
    void PlaceNewPuzzle(const TClueGrid& clues, bool generated);
    void ButtonSaveClick(int tag);
    QString ReservedNameRefusal(const QString& fileName, bool puzzle) const;
    void ButtonOpenClick(int tag);
    bool MayOpenAnother();
    void ReadPuzzle(const QString& path, bool withMoves);
    void FollowOpened(TLineList&& text, const std::string& path);
    TReadProgress ShowReading();
    void FollowRead(const TReadResult& read, bool withMoves);
    void ButtonStartClick();
    void ButtonPauseClick();
    void ButtonContinueClick();
    void ButtonUndoClick();
    void ButtonRedoClick();

    // Hints, found in the background
    void ConnectHints();
    void ButtonHintClick();
    void HintFound(const THint& hint);
    void ShowHintMarks();
    void MarkReason(const TMoveReason& reason);
    void PlayHint();
    void HideHint();
    static THintedGames HintedGames();
    static bool WasHinted(const TLineList& gameText);
    void FollowHistory();
    bool CommandKey(const QKeyEvent& key);
    void TimerTimer();

    // The board under the mouse
    void ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void ImageMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void ImageMouseUp(int x, int y);
    void PlayMove(Qt::MouseButton button, int row, int col);
    void TellHowToPlay();
    void OpenClueChooser(int row, int col);
    void RadioGroupNumberClick(int item);

    // The answer count of the clues being edited
    void CheckAnswers();
    void AnswersFound(const TSolveResult& result);
    void AnswersFailed(const QString& reason);
    void ButtonChigaiClick();
    void HideDifference();
    void MarkEdges(const std::vector<TEdgePos>& edges, TColor color);
    void AnswersGraded(int level);

    // A new puzzle made by the program, in the background
    void ConnectGenerator();
    void ButtonGenerateClick();
    void GenerateProgressed(quint64 done, quint64 total);
    void GenerateFinished(const QVariant& result);
    void GenerateFailed(const QString& reason);
    void CancelGenerating();
    void CloseGenerateProgress();

    // The displays beside the play
    void ConnectDisplays();
    TDisplayChoice DisplayChoice() const;
    void RefreshMarks();
    void ShowClearColours(bool clear);

    // Puzzle codes, pasted, dropped and given out
    QPushButton* ShownOpenButton() const;
    void ButtonPasteClick(int tag);
    void OpenCode(const std::string& code, bool withMoves);
    void OpenFileOrCode(const QString& path, bool withMoves);
    void ButtonCodeClick();

    void ShowCaption(); // the puzzle's name and best time

    std::unique_ptr<TDialogs> dialogs_;
    // The window's monotonic clock: a change of the system clock leaves play time alone.
    struct TWindowClock : TTimeSource {
        QElapsedTimer Since;
        TWindowClock() { Since.start(); }
        int64_t NowMs() const override { return Since.elapsed(); }
    } clock_;
    TPlayModel model_;
    TLineList memoMondai_;
    TMainControls ui_;
    TMyImage* image_ = nullptr;
    TBoardRenderer renderer_;
    TViewBarControls viewBars_;
    TViewNavigator view_;
    std::array<QPushButton*, 9> buttonTable_ {};

    bool closeConfirmed_ = false;
    bool placed_ = false; // at the design size, now that the frame is known
    int menuIndex_ = -1;
    int saveFilterIndex_ = 1;
    int editRow_ = 0;
    int editCol_ = 0;
    QTimer timer_;

    TSolutionWatch solutionWatch_;
    TSolveResult answers_;
    bool showingDifference_ = false;

    TBackgroundJob hintJob_;
    THint hint_;
    bool showingHint_ = false;
    int hintAt_ = -1; // the history's length when the hint was found

    TBackgroundJob generateJob_;
    QProgressDialog* generateProgress_ = nullptr;
    TGenerateChoice generateChoice_;
    uint64_t generateSeed_ = 0;

    // Pacing of ProcessMessages during a read: one pass of the event loop per screen frame
    static constexpr qint64 kDefaultFramePeriodNs = 16'666'667; // 60 Hz, when the screen does not say
    QElapsedTimer messagePace_; // since the last pass; invalid before the first
    qint64 framePeriodNs_ = kDefaultFramePeriodNs;
};

} // namespace quarvel
