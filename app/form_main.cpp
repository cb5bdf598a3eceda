// The main window: its controls, start-up, the help and quit buttons, and what the engine
// and the puzzle reader ask of the window.
#include "form_main.h"

#include "display_text.h"
#include "error_dispatch.h"
#include "files/puzzle_text.h"
#include "surface/myimageu.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>

namespace quarvel {

namespace {
constexpr TColor clOlive = RGBColor(128, 128, 0);
const char* const kQuitQuestion = QT_TRANSLATE_NOOP("quarvel::TFormMain", "保存してませんが，終了しますか");
} // namespace

TFormMain::TFormMain(std::unique_ptr<TDialogs> dialogs)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<TQtDialogs>())
    , model_(*this, clock_, [] { return RecordDate(QLocale::system(), QDate::currentDate()); })
    , ui_(BuildMainControls(this))
    , renderer_(model_.Game())
    , viewBars_(ui_.TrackBarUnit, ui_.ScrollBarYoko, ui_.ScrollBarTate)
    , view_(model_.Game(), renderer_, viewBars_.Shown(), viewBars_)
{
    setWindowTitle(TDisplayText::ProgramName());
    PlaceAtDesignSize();
    model_.Game().RowCount = 10;
    model_.Game().ColCount = 10;
    setWindowState(windowState() | Qt::WindowMaximized);
    InitButtonTable();
    timer_.setInterval(1000);
    setAcceptDrops(true); // a puzzle file or a code dropped opens as the panel's Open
    ConnectControls();
}

TFormMain::~TFormMain()
{
    qApp->removeEventFilter(this);
}

template <typename Handler> void TFormMain::OnClick(QPushButton* button, Handler handler)
{
    connect(button, &QPushButton::clicked, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
}

void TFormMain::ConnectControls()
{
    ui_.PanelImage->OnResize = [this] { Guarded([this] { FormResize(); }); };
    connect(ui_.TrackBarUnit, &QSlider::valueChanged, this,
        [this](int unit) { Guarded([&] { view_.TrackBarUnitChange(unit); }); });
    for (const auto& [bar, which] : {std::pair {ui_.ScrollBarYoko, TViewScrollBar::Yoko},
             std::pair {ui_.ScrollBarTate, TViewScrollBar::Tate}})
        connect(bar, &QScrollBar::actionTriggered, this, [this, bar, which] {
            Guarded([&] { view_.ScrollBarTateScroll(which, bar->sliderPosition()); });
        });
    connect(ui_.MenuItems, &QButtonGroup::idClicked, this, [this](int item) {
        if (item == menuIndex_) return; // the selector reports changes only
        menuIndex_ = item;
        Guarded([this] { RadioGroupMenuClick(); });
    });
    connect(ui_.SizeItems, &QButtonGroup::idClicked, this,
        [this](int item) { Guarded([&] { RadioGroupSizeClick(item); }); });
    connect(ui_.NumberItems, &QButtonGroup::idClicked, this,
        [this](int item) { Guarded([&] { RadioGroupNumberClick(item); }); });
    for (QPushButton* button : {ui_.ButtonOpen, ui_.ButtonOpenAll, ui_.ButtonSave, ui_.ButtonSaveAll}) {
        const bool opens = button == ui_.ButtonOpen || button == ui_.ButtonOpenAll;
        connect(button, &QPushButton::clicked, this, [this, button, opens] {
            const int tag = button->property("Tag").toInt();
            Guarded([&] { opens ? ButtonOpenClick(tag) : ButtonSaveClick(tag); });
        });
    }
    for (QPushButton* button : {ui_.ButtonPaste, ui_.ButtonPasteAll})
        connect(button, &QPushButton::clicked, this, [this, button] {
            const int tag = button->property("Tag").toInt();
            Guarded([&] { ButtonPasteClick(tag); });
        });
    OnClick(ui_.ButtonCode, &TFormMain::ButtonCodeClick);
    OnClick(ui_.ButtonNew, &TFormMain::ButtonNewClick);
    OnClick(ui_.ButtonGenerate, &TFormMain::ButtonGenerateClick);
    OnClick(ui_.ButtonStart, &TFormMain::ButtonStartClick);
    OnClick(ui_.ButtonPause, &TFormMain::ButtonPauseClick);
    OnClick(ui_.ButtonContinue, &TFormMain::ButtonContinueClick);
    OnClick(ui_.ButtonUndo, &TFormMain::ButtonUndoClick);
    OnClick(ui_.ButtonRedo, &TFormMain::ButtonRedoClick);
    OnClick(ui_.ButtonHint, &TFormMain::ButtonHintClick);
    OnClick(ui_.ButtonClose, &TFormMain::ButtonCloseClick);
    OnClick(ui_.ButtonChigai, &TFormMain::ButtonChigaiClick);
    connect(&solutionWatch_, &TSolutionWatch::Finished, this,
        [this](const TSolveResult& result) { Guarded([&] { AnswersFound(result); }); });
    connect(&solutionWatch_, &TSolutionWatch::Failed, this,
        [this](const QString& reason) { Guarded([&] { AnswersFailed(reason); }); });
    connect(&solutionWatch_, &TSolutionWatch::Graded, this,
        [this](int level) { Guarded([&] { AnswersGraded(level); }); });
    ConnectGenerator();
    ConnectHints();
    ConnectDisplays();
    connect(&timer_, &QTimer::timeout, this, [this] { Guarded([this] { TimerTimer(); }); });
    ui_.ButtonSetsumei->installEventFilter(this);
    qApp->installEventFilter(this);
}

// The design size is the window's outer size, centred on its screen: where the window
// returns to from maximised. The frame's size is known only once the window is shown, so
// the first show places it again.
void TFormMain::PlaceAtDesignSize()
{
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(kDesignSize - frame);
    if (const QScreen* shownOn = screen()) {
        QRect outer(QPoint(), kDesignSize);
        outer.moveCenter(shownOn->availableGeometry().center());
        move(pos() + outer.topLeft() - frameGeometry().topLeft()); // platforms differ on what pos() is
    }
}

void TFormMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    PlaceOnceShownNormal();
}

void TFormMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) PlaceOnceShownNormal();
}

// The first time the window stands on the screen neither maximised nor full screen.
void TFormMain::PlaceOnceShownNormal()
{
    if (placed_ || !isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    placed_ = true;
    PlaceAtDesignSize();
}

void TFormMain::InitButtonTable()
{
    buttonTable_ = {ui_.ButtonOpen, ui_.ButtonNew, ui_.ButtonSave, ui_.ButtonStart, ui_.ButtonUndo,
        ui_.ButtonPause, ui_.ButtonContinue, ui_.ButtonSaveAll, ui_.ButtonOpenAll};
}

void TFormMain::SetButtons(int mask)
{
    model_.SetButtons(mask);
}

// The model's mask on the buttons; Undo, Redo and the rest follow the history.
void TFormMain::ButtonsChanged()
{
    const int mask = model_.Buttons();
    for (size_t bit = 0; bit < buttonTable_.size(); ++bit)
        buttonTable_[bit]->setEnabled(mask >> bit & 1);
    // Generating makes a new puzzle, as New does: it goes with New. Paste opens a puzzle as
    // Open does: it goes with Open.
    ui_.ButtonGenerate->setEnabled(mask & bbNew);
    ui_.ButtonPaste->setEnabled(mask & bbOpen);
    ui_.ButtonPasteAll->setEnabled(mask & bbOpenAll);
    FollowHistory();
}

void TFormMain::FormResize()
{
    if (!image_) {
        CreateSurface();
        return;
    }
    view_.FormResize();
}

void TFormMain::CreateSurface()
{
    const QRect room = ui_.PanelImage->SurfaceRect();
    image_ = new TMyImage(ui_.PanelImage, room.size());
    image_->setGeometry(room);
    image_->stackUnder(ui_.MemoSetsumei);
    image_->show();
    ui_.PanelImage->Surface = image_;
    ui_.RadioGroupNumber->raise();
    ui_.LabelHint->raise();
    image_->Clear(clMaroon);
    image_->SetUnit(view_.Bars().Unit); // the zoom the track bar starts at
    image_->ScaleAxes(1, -1);
    connect(image_, &TMyImage2::MouseDown, this,
        [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
            Guarded([&] { ImageMouseDown(button, shift, x, y); });
        });
    connect(image_, &TMyImage2::MouseMove, this,
        [this](Qt::MouseButtons, Qt::KeyboardModifiers shift, int x, int y) {
            Guarded([&] { ImageMouseMove(shift, x, y); });
        });
    connect(image_, &TMyImage2::MouseUp, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        Guarded([&] { ImageMouseUp(x, y); });
    });
    image_->SetFontColor(clOlive);
    image_->SetFontSize(view_.Bars().Unit);
    image_->SetFontPitch(fpFixed);
    image_->SetFontStyle(fsBold);
    renderer_.SetSurface(image_);
    view_.SetSurface(image_);
    SetButtons(kButtonsPuzzleRead);
    // The records of the starting folder matter only at a solve: a folder whose records
    // cannot be read still shows the sample, and then says why.
    std::exception_ptr recordsError;
    try {
        model_.Records().LoadRecords();
    } catch (const QuarvelError&) {
        recordsError = std::current_exception();
    }
    FollowRead(LoadSample(model_.Game(), memoMondai_, model_.Records(), ShowReading()), true);
    model_.SetModified(false);
    CheckAnswers();
    if (recordsError) std::rethrow_exception(recordsError);
}

void TFormMain::DrawElem(int row, int col)
{
    renderer_.DrawElem(row, col);
}
void TFormMain::Beep()
{
    QApplication::beep();
}
void TFormMain::ShowTime(int32_t seconds)
{
    ui_.PanelTime->setText(TDisplayText::TimeText(seconds));
}
void TFormMain::ClockRunning(bool running)
{
    running ? timer_.start() : timer_.stop();
}
void TFormMain::DrawBoard()
{
    renderer_.SetMarks(TPlayMarks(model_.Game(), DisplayChoice()));
    renderer_.DrawBoard();
}

void TFormMain::ResetView()
{
    if (image_) view_.ResetView();
}

// A long replay stays visible and the window repaints, but clicks and keys wait until the
// game is rebuilt. Messages run at most once per frame of the screen: the moves between
// two frames are drawn into the canvas and reach the screen together, since a pass of the
// event loop after each of tens of thousands of moves would cost far more than the moves.
void TFormMain::ProcessMessages()
{
    if (messagePace_.isValid() && messagePace_.nsecsElapsed() < framePeriodNs_) return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QScreen* shownOn = screen();
    const qreal hertz = shownOn ? shownOn->refreshRate() : 0;
    framePeriodNs_ = hertz >= 1 ? static_cast<qint64>(1e9 / hertz) : kDefaultFramePeriodNs;
    messagePace_.start();
}

void TFormMain::ShowCaption()
{
    setWindowTitle(TDisplayText::CaptionText(model_.Records().PuzzleName, model_.Game().BestSeconds));
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A quick second press reaches the button as a double click; it shows the help all the same.
    if (watched == ui_.ButtonSetsumei
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick))
        Guarded([this] { ButtonSetsumeiMouseDown(); });
    if (watched == ui_.ButtonSetsumei && type == QEvent::MouseButtonRelease)
        Guarded([this] { ButtonSetsumeiMouseUp(); });
    if (type == QEvent::MouseButtonPress) CloseClueChooserOutside(watched, static_cast<QMouseEvent*>(event));
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || QApplication::activeModalWidget()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyPress && key->key() == Qt::Key_Escape && ui_.RadioGroupNumber->isVisible()) {
        ui_.RadioGroupNumber->hide(); // nothing chosen
        return true;
    }
    if (key->key() == Qt::Key_F1) {
        if (!key->isAutoRepeat())
            Guarded([&] { type == QEvent::KeyPress ? ButtonSetsumeiMouseDown() : ButtonSetsumeiMouseUp(); });
        return true;
    }
    if (type == QEvent::KeyPress && CommandKey(*key)) return true;
    if (type == QEvent::KeyPress && image_)
        Guarded([&] { view_.FormKeyDown(key->key(), key->modifiers() & Qt::ShiftModifier); });
    else if (type == QEvent::KeyRelease && !key->isAutoRepeat() && image_)
        Guarded([this] { view_.FormKeyUp(); });
    return true; // no key reaches a control of the window
}

// The keys of the commands: H hint (Enter plays it), Ctrl+Z undo, Ctrl+Y or Ctrl+Shift+Z
// redo, Ctrl+S save, Ctrl+O open and Ctrl+V paste of the panel shown. A key whose button is disabled does
// nothing. F1 shows the help while it is held, as the help button does.
bool TFormMain::CommandKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers mods = key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool ctrl = mods == Qt::ControlModifier;
    const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    const bool editing = ui_.PanelMondai->isVisible();
    QPushButton* button = nullptr;
    const bool plain = mods == Qt::NoModifier;
    if (plain && key.key() == Qt::Key_H) button = ui_.ButtonHint;
    // Enter plays a hint shown, as a second press of its button does.
    if (plain && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && showingHint_) button = ui_.ButtonHint;
    if (ctrl && key.key() == Qt::Key_Z) button = ui_.ButtonUndo;
    if ((ctrl && key.key() == Qt::Key_Y) || (ctrlShift && key.key() == Qt::Key_Z)) button = ui_.ButtonRedo;
    if (ctrl && key.key() == Qt::Key_S) button = editing ? ui_.ButtonSave : ui_.ButtonSaveAll;
    if (ctrl && key.key() == Qt::Key_O) button = editing ? ui_.ButtonOpen : ui_.ButtonOpenAll;
    if (ctrl && key.key() == Qt::Key_V) button = editing ? ui_.ButtonPaste : ui_.ButtonPasteAll;
    if (!button) return false;
    if (button->isEnabled() && button->isVisible()) button->click();
    return true;
}

// A press anywhere else in the window closes the clue chooser without a choice, as a
// popup closes. A press on the board then opens it again where the release falls.
void TFormMain::CloseClueChooserOutside(QObject* watched, const QMouseEvent* press)
{
    QWidget* chooser = ui_.RadioGroupNumber;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!chooser->isVisible() || !widget || widget->window() != this) return;
    // A press the chooser leaves unhandled travels on to its parents: where it fell decides.
    if (chooser->rect().contains(chooser->mapFromGlobal(press->globalPosition().toPoint()))) return;
    chooser->hide();
}

void TFormMain::ButtonSetsumeiMouseDown()
{
    ui_.MemoSetsumei->show();
}
void TFormMain::ButtonSetsumeiMouseUp()
{
    ui_.MemoSetsumei->hide();
}

bool TFormMain::MayDiscard(const QString& question)
{
    return !model_.Modified() || dialogs_->AskYesCancel(this, question);
}

void TFormMain::ButtonCloseClick()
{
    if (!MayDiscard(tr(kQuitQuestion))) return;
    closeConfirmed_ = true;
    close();
    closeConfirmed_ = false;
}

// Closing by the title bar asks the quit button's question too: unsaved work is never lost
// without one.
void TFormMain::closeEvent(QCloseEvent* event)
{
    if (closeConfirmed_ || MayDiscard(tr(kQuitQuestion)))
        event->accept();
    else
        event->ignore();
}

} // namespace quarvel
