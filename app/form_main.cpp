// The main window: its controls and commands, start-up, the keys, the help and quit
// buttons, and the play model's news.
#include "form_main.h"

#include "cursor_mark.h"
#include "display_text.h"
#include "error_dispatch.h"
#include "help_window.h"
#include "surface/myimageu.h"
#include "technique_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QWheelEvent>

namespace quarvel {

namespace {

// Games saved after a hint are remembered outside their files, in the program's data folder.
std::string HintedGamesPath()
{
    return (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/hinted-games.txt"))
        .toStdString();
}
// Held this long, the help button was pressed to look at the short help, not clicked.
constexpr qint64 kHelpHoldMs = 500;
// The file buttons' Tag: the puzzle alone or the game with its moves.
int TagOf(const QPushButton* button)
{
    return button->property("Tag").toInt();
}
} // namespace

TFormMain::TFormMain(std::unique_ptr<TDialogs> dialogs)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<TQtDialogs>())
    , model_(
          *this, clock_, [] { return RecordDate(QLocale::system(), QDate::currentDate()); },
          HintedGamesPath())
    , ui_(BuildMainControls(this))
    , commands_(this)
    , board_(model_, ui_)
    , answers_(model_, board_, ui_.LabelKai, ui_.ButtonChigai)
    , assist_(model_, board_, ui_)
    , hints_(model_, board_, ui_.LabelHint)
    , generator_(
          this, *dialogs_, [this] { return MayStartNew(); },
          [this](const TClueGrid& clues) { PlaceGenerated(clues); })
    , files_(this, *dialogs_, model_, board_, commands_)
    , sheets_(this, *dialogs_, model_, [this](const QString& done) { ShowStatus(done); })
{
    setWindowTitle(TDisplayText::ProgramName());
    model_.Game().RowCount = 10;
    model_.Game().ColCount = 10;
    ApplyPreferences();
    clock_.Ticks.setInterval(1000);
    setAcceptDrops(true); // a puzzle file or a code dropped opens as the panel's Open
    board_.Overlay = [this] {
        hints_.ShowHintMarks();
        assist_.PlaceLine();
    };
    ConnectCommands();
    ConnectControls();
    KeepPreferences();
}

TFormMain::~TFormMain()
{
    qApp->removeEventFilter(this);
}

// Each command: the button that shows it, or the panel it belongs to when the menu alone
// shows it, and what it does.
void TFormMain::ConnectCommands()
{
    using C = TCommand;
    const struct {
        TCommand Command;
        QPushButton* Button;
        std::function<void()> Handler;
        QWidget* Place = nullptr; // where the button is, unless given
    } bindings[] = {
        {C::Open, ui_.ButtonOpen, [this, b = ui_.ButtonOpen] { files_.ButtonOpenClick(TagOf(b)); }},
        {C::Paste, ui_.ButtonPaste, [this, b = ui_.ButtonPaste] { files_.ButtonPasteClick(TagOf(b)); }},
        {C::New, ui_.ButtonNew, [this] { ButtonNewClick(); }},
        {C::NewSized, nullptr, [this] { NewSizedClick(); }, ui_.PanelMondai},
        {C::Generate, ui_.ButtonGenerate, [this] { GenerateClick(); }, this},
        {C::Save, ui_.ButtonSave, [this, b = ui_.ButtonSave] { files_.ButtonSaveClick(TagOf(b)); }},
        {C::Code, ui_.ButtonCode, [this] { files_.ButtonCodeClick(); }},
        {C::OpenAll, ui_.ButtonOpenAll, [this, b = ui_.ButtonOpenAll] { files_.ButtonOpenClick(TagOf(b)); }},
        {C::PasteAll, nullptr, [this] { files_.ButtonPasteClick(kTagGame); }, ui_.PanelPuzzle},
        {C::NewGame, nullptr, [this] { NewGameClick(); }, this},
        {C::Start, ui_.ButtonStart, [this] { ButtonStartClick(); }},
        {C::Continue, ui_.ButtonContinue, [this] { ButtonContinueClick(); }},
        {C::Undo, ui_.ButtonUndo, [this] { ButtonUndoClick(); }},
        {C::Redo, nullptr, [this] { RedoClick(); }, ui_.PanelPuzzle},
        {C::Trial, nullptr, [this] { TrialClick(TCommand::Trial); }, ui_.PanelPuzzle},
        {C::KeepTrial, nullptr, [this] { TrialClick(TCommand::KeepTrial); }, ui_.PanelPuzzle},
        {C::ThrowAwayTrial, nullptr, [this] { TrialClick(TCommand::ThrowAwayTrial); }, ui_.PanelPuzzle},
        {C::Rewind, nullptr, [this] { hints_.RewindClick(); }, ui_.PanelPuzzle},
        {C::Hint, nullptr, [this] { hints_.HintClick(); }, ui_.PanelPuzzle},
        {C::Assist, ui_.ButtonAssist, [this] { AssistClick(); }},
        {C::Pause, ui_.ButtonPause, [this] { ButtonPauseClick(); }},
        {C::SaveAll, ui_.ButtonSaveAll, [this, b = ui_.ButtonSaveAll] { files_.ButtonSaveClick(TagOf(b)); }},
        {C::Print, nullptr, [this] { SheetClick(TSheetUse::Print); }, this},
        {C::Export, nullptr, [this] { SheetClick(TSheetUse::Export); }, this},
        {C::Help, ui_.ButtonSetsumei, [this] { ShowHelpWindow(); }},
        {C::Techniques, nullptr, [this] { ShowTechniqueWindow(); }, this},
        {C::Quit, ui_.ButtonClose, [this] { ButtonCloseClick(); }},
    };
    for (TCommand command : {C::Undo, C::Redo}) // the clues' steps, while editing
        commands_.Place(command, ui_.PanelMondai);
    for (const auto& binding : bindings) {
        // The help button shows the short help while held and opens the help window when clicked.
        if (binding.Button) commands_.Show(binding.Command, binding.Button, binding.Command != C::Help);
        if (binding.Place) commands_.Place(binding.Command, binding.Place);
        if (binding.Handler) commands_.On(binding.Command, binding.Handler);
    }
    ui_.MenuHelp->addActions({commands_.Action(C::Help), commands_.Action(C::Techniques)});
    connect(&hints_, &THintPanel::TechniqueAsked, this,
        [this](const QString& id) { Guarded([&] { ShowTechniqueWindow(id.toStdString()); }); });
    connect(ui_.MenuGame, &QMenu::aboutToShow, this, [this] { FillGameMenu(); });
    FillGameMenu();
}

// The game menu lists, each time it opens, the commands of the panel shown and those of
// every panel, so that a command of both panels is listed once.
void TFormMain::FillGameMenu()
{
    using C = TCommand;
    QMenu* menu = ui_.MenuGame;
    menu->clear(); // it owns only its separators: the mode items are the window's
    menu->addActions({ui_.ActionEditMode, ui_.ActionPlayMode});
    NameMenuCommands();
    for (const auto& group : {std::initializer_list<TCommand> {C::NewGame, C::Generate, C::NewSized},
             {C::Paste, C::PasteAll, C::Code}, {C::Undo, C::Redo, C::Assist, C::Hint},
             {C::Trial, C::KeepTrial, C::ThrowAwayTrial, C::Rewind}, {C::Print, C::Export}, {C::Quit}}) {
        menu->addSeparator(); // the menu shows none at its top, nor two in a row
        for (TCommand command : group)
            if (commands_.Placed(command)) menu->addAction(commands_.Action(command));
    }
}

// Undo and Redo say what they take back in the panel shown: a move of the game or a change
// of the clues; the assistant's command says what its button does.
void TFormMain::NameMenuCommands()
{
    commands_.Action(TCommand::Assist)->setText(ui_.ButtonAssist->text());
    const bool editing = ui_.PanelMondai->isVisibleTo(this);
    commands_.Action(TCommand::Undo)
        ->setText(editing ? tr("元に戻す") : commands_.Button(TCommand::Undo)->text());
    commands_.Action(TCommand::Redo)->setText(editing ? tr("やり直す") : TCommandActions::tr("一手進む"));
}

void TFormMain::ConnectControls()
{
    ui_.PanelImage->OnResize = [this] { Guarded([this] { FormResize(); }); };
    connect(ui_.TrackBarUnit, &QSlider::valueChanged, this,
        [this](int unit) { Guarded([&] { View().TrackBarUnitChange(unit); }); });
    for (const auto& [bar, which] : {std::pair {ui_.ScrollBarYoko, TViewScrollBar::Yoko},
             std::pair {ui_.ScrollBarTate, TViewScrollBar::Tate}})
        connect(bar, &QScrollBar::actionTriggered, this, [this, bar, which] {
            Guarded([&] { View().ScrollBarTateScroll(which, bar->sliderPosition()); });
        });
    connect(ui_.MenuItems, &QButtonGroup::idClicked, this, [this](int item) {
        if (item == menuIndex_) return; // the selector reports changes only
        menuIndex_ = item;
        Guarded([this] { RadioGroupMenuClick(); });
    });
    connect(ui_.ActionEditMode, &QAction::triggered, this, [this] { Guarded([this] { ChooseMode(0); }); });
    connect(ui_.ActionPlayMode, &QAction::triggered, this, [this] { Guarded([this] { ChooseMode(1); }); });
    connect(ui_.SizeItems, &QButtonGroup::idClicked, this,
        [this](int item) { Guarded([&] { RadioGroupSizeClick(item); }); });
    connect(ui_.NumberItems, &QButtonGroup::idClicked, this,
        [this](int item) { Guarded([&] { RadioGroupNumberClick(item); }); });
    connect(ui_.ButtonChigai, &QPushButton::clicked, this,
        [this] { Guarded([this] { answers_.ButtonChigaiClick(); }); });
    for (QAction* action : {ui_.ActionMistakes, ui_.ActionSides})
        connect(action, &QAction::toggled, this, [this] { Guarded([this] { board_.RefreshMarks(); }); });
    connect(ui_.ActionClearColours, &QAction::toggled, this, [this](bool clear) {
        Guarded([&] {
            board_.ShowClearColours(clear);
            if (techniqueWindow_) techniqueWindow_->SetPalette(board_.Renderer().Palette());
        });
    });
    connect(ui_.Symmetries, &QActionGroup::triggered, this, [this](QAction* action) {
        Guarded([&] {
            board_.SetEditSymmetry(static_cast<TSymmetry>(action->data().toInt()));
            assist_.Rerun(); // its proposal keeps the symmetry followed
        });
    });
    ConnectAssistant();
    connect(ui_.ActionCrosses, &QAction::toggled, this,
        [this](bool shown) { Guarded([&] { board_.SetCrosses(shown); }); });
    connect(&clock_.Ticks, &QTimer::timeout, this, [this] { Guarded([this] { model_.Tick(); }); });
    statusShown_.setSingleShot(true);
    statusShown_.setInterval(4000);
    connect(&statusShown_, &QTimer::timeout, ui_.LabelStatus, &QWidget::hide);
    flashShown_.setSingleShot(true);
    flashShown_.setInterval(400);
    connect(&flashShown_, &QTimer::timeout, this, [this] { Guarded([this] { board_.Unflash(); }); });
    ui_.ButtonSetsumei->installEventFilter(this);
    connect(ui_.ButtonSetsumei, &QPushButton::clicked, this,
        [this] { Guarded([this] { ButtonSetsumeiClick(); }); });
    qApp->installEventFilter(this);
}

// The design's client area under the menu bar, centred on its screen: where the window
// returns to from maximised. The frame's size is known only once the window is shown, so
// the first show places it again.
void TFormMain::PlaceAtDesignSize()
{
    resize(DesignClientSize());
    if (const QScreen* shownOn = screen()) {
        const QSize frame = frameGeometry().size() - geometry().size();
        QRect outer(QPoint(), DesignClientSize() + frame);
        outer.moveCenter(shownOn->availableGeometry().center());
        move(pos() + outer.topLeft() - frameGeometry().topLeft()); // platforms differ on what pos() is
    }
}

QSize TFormMain::DesignClientSize() const
{
    return kDesignClient + QSize(0, ui_.MenuBar->sizeHint().height());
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

// The board panel has its size: the surface is made at the first, and the sample read onto it.
void TFormMain::FormResize()
{
    if (Image()) {
        board_.FormResize();
        return;
    }
    ConnectSurface(board_.CreateSurface());
    model_.OpenSample(board_.ShowReading(this));
    ApplyKeptZoom();
    answers_.CheckAnswers();
    // Once the window has come up, so that a question about it has a window to stand on.
    QTimer::singleShot(0, this, [this] { Guarded([this] { OfferKeptGame(); }); });
}

void TFormMain::ConnectSurface(TMyImage* image)
{
    cursorMark_ = new TCursorMark(image);
    image->installEventFilter(this); // its repaints after a change of the view move the cursor's frame
    connect(image, &TMyImage2::MouseDown, this,
        [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
            Guarded([&] { ImageMouseDown(button, shift, x, y); });
        });
    connect(image, &TMyImage2::MouseMove, this,
        [this](Qt::MouseButtons, Qt::KeyboardModifiers shift, int x, int y) {
            Guarded([&] { ImageMouseMove(shift, x, y); });
        });
    connect(image, &TMyImage2::MouseUp, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        Guarded([&] { ImageMouseUp(x, y); });
    });
}

// Every command's state follows the model; the marks follow the play.
void TFormMain::ButtonsChanged()
{
    commands_.Apply(EnabledCommands(model_));
    FollowHistory();
    board_.ShowSymmetry(); // marked while editing only
    assist_.FollowMode();
}

// The editing panel's added commands give way to the size chooser, which then stands
// where it stands under the three commands of the panel.
void TFormMain::FollowColumn()
{
    ui_.PanelMondaiMore->setVisible(
        ui_.PanelMondai->isVisibleTo(this) && !ui_.RadioGroupSize->isVisibleTo(this));
}

void TFormMain::NameChanged()
{
    setWindowTitle(TDisplayText::CaptionText(model_.Records().PuzzleName, model_.Game().BestSeconds));
}

// A puzzle just read onto the board: its answers counted afresh.
void TFormMain::Opened()
{
    ui_.RadioGroupNumber->hide();
    ForgetBoardPlaces();
    answers_.CheckAnswers();
}

// What pointed at places of the board before: the cell panel, the cursor, the cell under
// the mouse. A new board may not have them.
void TFormMain::ForgetBoardPlaces()
{
    ClearCellPanel();
    HideKeyCursor();
    hoverCell_.reset();
    stroke_.Active = false;
}

void TFormMain::DrawElem(int row, int col)
{
    board_.Renderer().DrawElem(row, col);
}
void TFormMain::EdgeChanged(int row, int col)
{
    board_.Renderer().EdgeChanged({row, col});
}
void TFormMain::Beep()
{
    QApplication::beep();
}
// Where and why, besides the beep, which many desktops do not sound.
void TFormMain::Refused(const TRefusal& refusal)
{
    board_.Flash(refusal);
    flashShown_.start();
    switch (refusal.Kind) {
    case TRefusal::DotFull:
        ShowStatus(tr("この点にはもう線が2本あるので，3本目は引けません．"));
        break;
    case TRefusal::ClueMet:
        ShowStatus(tr("この %1 はもう線がそろっているので，これ以上引けません．").arg(refusal.Clue));
        break;
    case TRefusal::HistoryFull:
        ShowStatus(tr("手順がいっぱい（%1 手）なので，これ以上打てません．").arg(kHistoryCapacity));
        break;
    }
}

void TFormMain::ShowStatus(const QString& text)
{
    ui_.LabelStatus->setText(text);
    ui_.LabelStatus->show();
    statusShown_.start();
}

void TFormMain::ShowTime(int32_t seconds)
{
    ui_.PanelTime->setText(TDisplayText::TimeText(seconds));
}
void TFormMain::ClockRunning(bool running)
{
    running ? clock_.Ticks.start() : clock_.Ticks.stop();
    if (running) ClearCellPanel(); // what it said about starting is done with
    if (running) arrowsScroll_ = false; // a game's first arrow shows the cursor again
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
    if (watched == ui_.RadioGroupSize && (type == QEvent::ShowToParent || type == QEvent::HideToParent))
        FollowColumn();
    if (type == QEvent::MouseButtonPress) CloseClueChooserOutside(watched, static_cast<QMouseEvent*>(event));
    if (type == QEvent::Paint && cursorMark_ && watched == Image()) DrawKeyCursor();
    if (type == QEvent::Leave && watched == Image()) hoverCell_.reset();
    if (type == QEvent::Wheel && Image() && watched == Image()) {
        Guarded([&] { BoardWheel(*static_cast<QWheelEvent*>(event)); });
        return true;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || QApplication::activeModalWidget()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyPress && key->key() == Qt::Key_Escape && ui_.RadioGroupNumber->isVisible()) {
        ui_.RadioGroupNumber->hide(); // nothing chosen
        return true;
    }
    bool boardKey = true; // a key that failed on the board goes no further
    Guarded([&] { boardKey = BoardKey(*key); });
    if (boardKey) return true;
    if (type == QEvent::KeyPress && SaveGameKey(*key)) return true;
    if (type == QEvent::KeyPress && ModeKey(*key)) return true;
    if (type == QEvent::KeyPress && CommandKey(*key)) return true;
    if (FocusKey(*key)) return false; // Tab moves the focus, Space and Enter press the button it is on
    if (type == QEvent::KeyPress && Image())
        Guarded([&] { View().FormKeyDown(key->key(), key->modifiers() & Qt::ShiftModifier); });
    else if (type == QEvent::KeyRelease && !key->isAutoRepeat() && Image())
        Guarded([this] { View().FormKeyUp(); });
    return true; // no other key reaches a control of the window
}

bool TFormMain::FocusKey(const QKeyEvent& key) const
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return qobject_cast<const QAbstractButton*>(QApplication::focusWidget()) != nullptr;
    default:
        return false;
    }
}

// A command's key gives the command of the panel shown, when it can be given. Enter plays
// a hint shown, as a second press of its button does.
bool TFormMain::CommandKey(const QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const bool plain = !(key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier));
    std::optional<TCommand> command = commands_.ForKey(key);
    if (enter && plain && hints_.Showing()) command = TCommand::Hint;
    if (!command) return false;
    commands_.Trigger(*command);
    return true;
}

// Ctrl+S in the playing panel saves the game even while its clock runs, pausing it first,
// and says why when the game cannot be saved yet.
bool TFormMain::SaveGameKey(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_S || key.modifiers() != Qt::ControlModifier || !ui_.PanelPuzzle->isVisible())
        return false;
    if (model_.Mode() == mdPlay) model_.Pause();
    if (commands_.Available(TCommand::SaveAll))
        commands_.Trigger(TCommand::SaveAll);
    else
        ShowStatus(tr("続行してから保存できます．")); // a saved game just read
    return true;
}

// Ctrl+1 and Ctrl+2 choose the mode selector's items, as its menu entries do.
bool TFormMain::ModeKey(const QKeyEvent& key)
{
    const QKeySequence pressed(QKeyCombination(key.modifiers(), Qt::Key(key.key())));
    for (QAction* mode : {ui_.ActionEditMode, ui_.ActionPlayMode})
        if (mode->shortcut() == pressed) {
            mode->trigger();
            return true;
        }
    return false;
}

void TFormMain::ChooseMode(int item)
{
    if (item == menuIndex_) return;
    SetSelectedIndex(ui_.MenuItems, item);
    menuIndex_ = item;
    RadioGroupMenuClick();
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
    helpHeld_.start();
}
void TFormMain::ButtonSetsumeiMouseUp()
{
    ui_.MemoSetsumei->hide();
    helpWasHeld_ = helpHeld_.isValid() && helpHeld_.elapsed() >= kHelpHoldMs;
}

// A click, by the mouse or by Space on the focused button, opens the help window; a release
// after the short help was looked at does not.
void TFormMain::ButtonSetsumeiClick()
{
    if (std::exchange(helpWasHeld_, false)) return;
    commands_.Trigger(TCommand::Help);
}

void TFormMain::ShowHelpWindow()
{
    if (!helpWindow_) helpWindow_ = new THelpWindow(commands_, this);
    helpWindow_->setWindowFlag(Qt::Window);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

// Beside the help: the game goes on while the player reads. The pictures take the board's
// palette, and follow it while the window stays open.
void TFormMain::ShowTechniqueWindow(std::string_view id)
{
    if (!techniqueWindow_) techniqueWindow_ = new TTechniqueWindow(board_.Renderer().Palette(), this);
    techniqueWindow_->setWindowFlag(Qt::Window);
    techniqueWindow_->SetPalette(board_.Renderer().Palette());
    if (!id.empty()) techniqueWindow_->ShowTechnique(id);
    techniqueWindow_->show();
    techniqueWindow_->raise();
    techniqueWindow_->activateWindow();
}

bool TFormMain::MayDiscard(const QString& question)
{
    return quarvel::MayDiscard(*dialogs_, this, model_, question);
}

void TFormMain::ButtonCloseClick()
{
    if (!MayQuit()) return;
    closeConfirmed_ = true;
    close();
    closeConfirmed_ = false;
}

// Closing by the title bar asks the quit button's question too: unsaved work is never lost
// without one, and a game in progress is kept for the next start.
void TFormMain::closeEvent(QCloseEvent* event)
{
    if (!closeConfirmed_ && !MayQuit()) {
        event->ignore();
        return;
    }
    event->accept();
    KeepWindowPlace();
}

} // namespace quarvel
