#include "main_controls.h"

#include "column_layout.h"
#include "generate_dialog.h"
#include "help_text.h"
#include "language.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvel {

namespace {

// The window's two typefaces: a proportional Gothic for the help text and the window's
// own font, a fixed-pitch one for everything else (Debian's IPA fonts).
const QString kProportional = QStringLiteral("IPAPGothic");
const QString kFixed = QStringLiteral("IPAGothic");

const QColor kWindowText(0, 0, 0);
const QColor kInactiveCaption(191, 205, 219);
const QColor kPurple(128, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

// The design's help memo: its centre keeps its relative place in the board panel.
constexpr QSize kDesignPanelImage(776, 458);
constexpr QRect kDesignHelpMemo(99, 16, 653, 505);

void SetFont(QWidget* w, const QString& family, int pixels, const QColor& color, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    w->setFont(font);
    QPalette palette = w->palette();
    // Disabled controls keep the style's greyed text.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, color);
    w->setPalette(palette);
}

void SetBackground(QWidget* w, const QColor& color)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, color);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// A line of words over the board, a note apart from the board's colours, made hidden.
QLabel* MakeBoardLine(QWidget* parent)
{
    auto* line = new QLabel(parent);
    SetFont(line, kProportional, 15, kWindowText, true);
    SetBackground(line, QColor(255, 255, 210));
    line->setFrameStyle(QFrame::Box | QFrame::Plain);
    line->setMargin(3);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->hide();
    return line;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, QRect geometry, int tag = 0)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    button->setEnabled(false);
    button->setFocusPolicy(Qt::StrongFocus); // every command in the Tab order, the keyboard's way to it
    button->setProperty("Tag", tag);
    return button;
}

QGroupBox* MakeRadioGroup(
    QWidget* parent, const QString& caption, const QStringList& items, QButtonGroup** group)
{
    auto* box = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(0);
    *group = new QButtonGroup(box);
    for (int k = 0; k < items.size(); ++k) {
        auto* item = new QRadioButton(items[k], box);
        item->setFocusPolicy(Qt::ClickFocus);
        (*group)->addButton(item, k);
        layout->addWidget(item);
    }
    return box;
}

QLabel* MakePanelLabel(QWidget* parent, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return label;
}

QFrame* MakePanel(QWidget* parent, int height, const QColor* color)
{
    auto* panel = new QFrame(parent);
    panel->setFixedHeight(height);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    if (color) SetBackground(panel, *color);
    return panel;
}

void BuildBoardPanel(TMainControls& c, QWidget* form)
{
    auto* panel = c.PanelImage = new TPanelImage(form);
    c.TrackBarUnit = panel->TrackBar = new QSlider(Qt::Vertical, panel);
    c.TrackBarUnit->setRange(3, 40);
    c.TrackBarUnit->setValue(20);
    c.TrackBarUnit->setPageStep(4);
    c.TrackBarUnit->setSingleStep(1);
    c.TrackBarUnit->setTickInterval(1);
    c.TrackBarUnit->setTickPosition(QSlider::TicksLeft);
    c.TrackBarUnit->setInvertedAppearance(true); // the smallest zoom at the top
    c.TrackBarUnit->setToolTip(TMainControls::tr("爪を移動すると拡大・縮小します"));
    c.TrackBarUnit->setFocusPolicy(Qt::NoFocus);
    c.ScrollBarYoko = panel->BarYoko = new QScrollBar(Qt::Horizontal, panel);
    c.ScrollBarTate = panel->BarTate = new QScrollBar(Qt::Vertical, panel);
    for (QScrollBar* bar : {c.ScrollBarYoko, c.ScrollBarTate}) {
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setFocusPolicy(Qt::NoFocus);
    }
    c.MemoSetsumei = panel->HelpMemo = new QPlainTextEdit(THelpText::Text(), panel);
    c.MemoSetsumei->setReadOnly(true);
    c.MemoSetsumei->setFocusPolicy(Qt::NoFocus);
    SetFont(c.MemoSetsumei, kProportional, 17, kWindowText, true);
    c.MemoSetsumei->hide();
    // The lines over the board let the mouse through: the board under them stays playable,
    // its cells take clues.
    c.LabelHint = panel->HintLine = MakeBoardLine(panel);
    c.LabelAssist = panel->AssistLine = MakeBoardLine(panel);
    c.LabelStatus = panel->StatusLine = MakeBoardLine(panel);
    c.RadioGroupNumber = MakeRadioGroup(panel, TMainControls::tr("太線の数"),
        {QStringLiteral(" 0"), QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"),
            TMainControls::tr("空 ", "no clue")},
        &c.NumberItems);
    SetFont(c.RadioGroupNumber, kFixed, 16, kWindowText, true);
    // An ordinary opaque control over the board, wide enough for its whole caption and for
    // each of its items in any language.
    SetBackground(c.RadioGroupNumber, kInactiveCaption);
    const int captionWidth = c.RadioGroupNumber->fontMetrics().horizontalAdvance(c.RadioGroupNumber->title());
    const int itemsWidth = c.RadioGroupNumber->layout()->totalMinimumSize().width();
    c.RadioGroupNumber->setGeometry(40, 176, std::max({57, captionWidth + 16, itemsWidth}), 121);
    c.RadioGroupNumber->hide();
}

// A mode's panel of command buttons, headed by its name.
QFrame* MakeModePanel(QWidget* parent, int height, const QString& title, QLabel** heading)
{
    QFrame* panel = MakePanel(parent, height, &kInactiveCaption);
    *heading = new QLabel(title, panel);
    (*heading)->setGeometry(1, 1, 130, 27);
    (*heading)->setAlignment(Qt::AlignCenter);
    SetFont(*heading, kFixed, 16, kWindowText, true);
    panel->hide();
    return panel;
}

// The two answers' choice and the level's share a row: only one of them has a use at a time.
void BuildAssistRow(TMainControls& c, int choiceTop, int buttonTop)
{
    QWidget* more = c.PanelMondaiMore;
    c.AnswerItems = new QButtonGroup(more);
    const QString answerTip = TMainControls::tr(
        "足す手掛かりを，どちらの答えに合わせるかを選びます（違いを表示で違う所が見えます）");
    for (int k = 0; k < 2; ++k) {
        auto* item = new QRadioButton(TMainControls::tr("解%1").arg(k + 1), more);
        item->setGeometry(8 + 60 * k, choiceTop, 60, 23);
        item->setFocusPolicy(Qt::StrongFocus);
        item->setChecked(k == 0);
        item->setToolTip(answerTip);
        item->hide();
        c.AnswerItems->addButton(item, k);
        (k == 0 ? c.ButtonAnswerFirst : c.ButtonAnswerSecond) = item;
    }
    c.ComboKeepLevel = new QComboBox(more);
    for (int level = rfEasy; level <= rfExpert; ++level)
        c.ComboKeepLevel->addItem(
            TMainControls::tr("%1まで").arg(TGenerateDialog::LevelName(TRuleFamily(level))));
    c.ComboKeepLevel->setGeometry(8, choiceTop, 120, 23);
    c.ComboKeepLevel->setToolTip(
        TMainControls::tr("手掛かりを外したあとも，このレベルまでの推論で解けるようにします"));
    c.ComboKeepLevel->setFocusPolicy(Qt::StrongFocus);
    c.ComboKeepLevel->hide();
    c.ButtonAssist = MakeButton(more, TMainControls::tr("提案を反映"), {8, buttonTop, 120, 23});
}

void BuildEditingPanel(TMainControls& c)
{
    c.PanelMondai = MakeModePanel(c.PanelMain, 143, TMainControls::tr("問題編集"), &c.LabelMondai);
    c.ButtonOpen = MakeButton(c.PanelMondai, TMainControls::tr("開く"), {8, 26, 120, 29}, kTagPuzzle);
    c.ButtonNew = MakeButton(c.PanelMondai, TMainControls::tr("新規"), {8, 60, 120, 29});
    c.ButtonSave = MakeButton(c.PanelMondai, TMainControls::tr("保存"), {8, 94, 120, 29}, kTagPuzzle);

    // A row every 24 pixels: three buttons, then the answer count of the clues and their
    // level, checked while the author types, the button that shows where two answers
    // differ, and the assistant's row of choices above its button. The panel reaches down
    // to the help button, over the blank top of the column's bottom panel.
    c.PanelMondaiMore = MakePanel(c.PanelMain, 172, &kInactiveCaption);
    c.PanelMondaiMore->hide();
    const auto row = [](int k) { return 2 + 24 * k; };
    QWidget* more = c.PanelMondaiMore;
    c.ButtonPaste = MakeButton(more, TMainControls::tr("貼り付け"), {8, row(0), 120, 23}, kTagPuzzle);
    c.ButtonGenerate = MakeButton(more, TMainControls::tr("自動作成"), {8, row(1), 120, 23});
    c.ButtonCode = MakeButton(more, TMainControls::tr("コード"), {8, row(2), 120, 23});
    c.LabelKai = MakePanelLabel(more, QString(), {8, row(3), 120, 22});
    SetFont(c.LabelKai, kFixed, 14, kWindowText, true);
    c.ButtonChigai = MakeButton(more, TMainControls::tr("違いを表示"), {8, row(4), 120, 23});
    BuildAssistRow(c, row(5), row(6));
    QFont smallFont(kFixed);
    smallFont.setPixelSize(14);
    smallFont.setBold(true);
    for (QWidget* control : std::initializer_list<QWidget*> {
             c.ButtonChigai, c.ButtonAnswerFirst, c.ButtonAnswerSecond, c.ComboKeepLevel, c.ButtonAssist})
        control->setFont(smallFont);
}

void BuildPlayingPanel(TMainControls& c)
{
    c.PanelPuzzle = MakeModePanel(c.PanelMain, 315, TMainControls::tr("パズル実行"), &c.LabelPuzzle);
    const auto button = [&](const QString& text, int top, int tag = 0) {
        return MakeButton(c.PanelPuzzle, text, {8, top, 120, 28}, tag);
    };
    c.ButtonOpenAll = button(TMainControls::tr("開く"), 31, kTagGame);
    c.ButtonStart = button(TMainControls::tr("開始"), 64);
    c.ButtonContinue = button(TMainControls::tr("続行"), 98);
    c.ButtonUndo = button(TMainControls::tr("一手戻る"), 131);
    c.ButtonPause = button(TMainControls::tr("中断"), 165);
    c.ButtonSaveAll = button(TMainControls::tr("保存"), 198, kTagGame);
    c.PanelMasu = MakePanelLabel(c.PanelPuzzle, QStringLiteral("( 1, 1)"), {8, 232, 120, 28});
    SetFont(c.PanelMasu, kFixed, 13, kPurple, true);
    c.PanelTime = MakePanelLabel(c.PanelPuzzle, TMainControls::tr("  00分00秒"), {7, 265, 120, 28});
    SetFont(c.PanelTime, kFixed, 16, kRed, true);
}

// The game menu is the window's to fill; the view menu holds what the board shows besides
// the play, and the language.
void BuildMenuBar(TMainControls& c, QWidget* form)
{
    c.MenuBar = new QMenuBar(form);
    c.MenuGame = c.MenuBar->addMenu(TMainControls::tr("ゲーム(&G)"));
    c.MenuGame->setSeparatorsCollapsible(true);
    for (auto [action, text, key] : {std::tuple {&c.ActionEditMode, TMainControls::tr("問題編集"), Qt::Key_1},
             std::tuple {&c.ActionPlayMode, TMainControls::tr("パズル実行"), Qt::Key_2}}) {
        *action = new QAction(text, form); // not the menu's: each filling of the menu clears it, deleting its own
        (*action)->setShortcut(QKeySequence(Qt::CTRL | key));
        (*action)->setShortcutContext(Qt::WidgetShortcut); // the window's key filter gives it
    }
    c.MenuView = c.MenuBar->addMenu(TMainControls::tr("表示(&V)"));
    const auto choice = [&c](const QString& text) {
        QAction* action = c.MenuView->addAction(text);
        action->setCheckable(true);
        return action;
    };
    c.ActionMistakes = choice(TMainControls::tr("誤りを表示"));
    c.ActionSides = choice(TMainControls::tr("内外を表示"));
    c.ActionClearColours = choice(TMainControls::tr("見やすい色"));
    c.ActionCrosses = choice(TMainControls::tr("×を表示"));
    c.MenuView->addSeparator();
    c.MenuSymmetry = c.MenuView->addMenu(TMainControls::tr("対称の目安（問題編集）"));
    c.MenuSymmetry->setToolTipsVisible(true);
    c.Symmetries = new QActionGroup(c.MenuSymmetry);
    for (int k = 0; k < kSymmetryCount; ++k) {
        QAction* action = c.MenuSymmetry->addAction(TGenerateDialog::SymmetryText(static_cast<TSymmetry>(k)));
        action->setCheckable(true);
        action->setData(k);
        action->setChecked(k == syNone);
        c.Symmetries->addAction(action);
    }
    c.MenuView->addSeparator();
    c.MenuLanguage = c.MenuView->addMenu(TMainControls::tr("言語(&L)"));
    c.Languages = new QActionGroup(c.MenuLanguage);
    // Each language by its own name, so that a reader of either finds it.
    for (const auto& [name, language] : {std::pair {QStringLiteral("日本語"), TLanguage::Japanese},
             std::pair {QStringLiteral("English"), TLanguage::English}}) {
        QAction* action = c.MenuLanguage->addAction(name);
        action->setCheckable(true);
        action->setData(static_cast<int>(language));
        c.Languages->addAction(action);
    }
    c.MenuHelp = c.MenuBar->addMenu(TMainControls::tr("ヘルプ(&H)"));
}

void BuildClosePanel(TMainControls& c)
{
    c.PanelClose = new QFrame(c.PanelMain);
    c.PanelClose->setFixedHeight(80);
    SetFont(c.PanelClose, kFixed, 13, kWindowText, true);
    c.ButtonSetsumei = new QPushButton(TMainControls::tr("説明表示"), c.PanelClose);
    c.ButtonSetsumei->setGeometry(19, 7, 96, 30);
    c.ButtonSetsumei->setFocusPolicy(Qt::StrongFocus);
    c.ButtonClose = new QPushButton(TMainControls::tr("終了"), c.PanelClose);
    c.ButtonClose->setGeometry(20, 41, 96, 30);
    c.ButtonClose->setFocusPolicy(Qt::StrongFocus);
    for (QPushButton* button : {c.ButtonSetsumei, c.ButtonClose}) {
        QFont font(kFixed);
        font.setPixelSize(16);
        font.setBold(true);
        button->setFont(font);
    }
}

void BuildCommandColumn(TMainControls& c, QWidget* form)
{
    c.PanelMain = new QFrame(form);
    c.PanelMain->setFixedWidth(134);
    c.PanelMain->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SetFont(c.PanelMain, kFixed, 16, kWindowText, true);
    c.RadioGroupMenu = MakeRadioGroup(c.PanelMain, QString(),
        {TMainControls::tr("問題編集"), TMainControls::tr("パズル実行")}, &c.MenuItems);
    c.RadioGroupMenu->setFixedHeight(65);
    BuildEditingPanel(c);
    c.RadioGroupSize = MakeRadioGroup(c.PanelMain, TMainControls::tr("サイズ"),
        {TMainControls::tr("小　　10×10"), TMainControls::tr("中　　15×25"), TMainControls::tr("大　　31×45"),
            TMainControls::tr("特大　50×64")},
        &c.SizeItems);
    c.RadioGroupSize->setFixedHeight(137);
    c.RadioGroupSize->setAutoFillBackground(true); // it may cover the help and quit buttons
    SetFont(c.RadioGroupSize, kFixed, 15, kWindowText, true);
    c.RadioGroupSize->hide();
    BuildPlayingPanel(c);
    BuildClosePanel(c);

    // Top-aligned panels stack under the mode selector; a hidden one takes no room.
    auto* column = new TColumnLayout(c.PanelMain); // inside the column's 1-pixel bevel
    column->setContentsMargins(0, 0, 0, 0);
    column->AddTop(c.RadioGroupMenu);
    column->AddTop(c.PanelMondai);
    column->AddTop(c.PanelMondaiMore);
    column->AddTop(c.RadioGroupSize, true);
    column->AddTop(c.PanelPuzzle);
    column->SetBottom(c.PanelClose, c.ButtonSetsumei->y());
}

} // namespace

TPanelImage::TPanelImage(QWidget* parent)
    : QWidget(parent)
{
}

QRect TPanelImage::SurfaceRect() const
{
    const int left = 1 + 33, top = 1, right = width() - 1 - 17, bottom = height() - 1 - 17;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void TPanelImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QRect room = SurfaceRect();
    if (TrackBar) TrackBar->setGeometry(1, 1, 33, room.height());
    if (BarTate) BarTate->setGeometry(room.right() + 1, 1, 17, room.height());
    if (BarYoko) BarYoko->setGeometry(1, room.bottom() + 1, width() - 2, 17);
    if (Surface) Surface->setGeometry(room);
    if (HintLine) HintLine->setGeometry(room.left(), room.bottom() - 29, room.width(), 30);
    if (StatusLine) StatusLine->setGeometry(room.left(), room.top(), room.width(), 30);
    if (AssistLine) AssistLine->setGeometry(room.left(), room.bottom() - 29, room.width(), 30);
    if (HelpMemo) {
        const QPointF designCentre = QRectF(kDesignHelpMemo).center();
        const QPoint centre(qRound(designCentre.x() * width() / kDesignPanelImage.width()),
            qRound(designCentre.y() * height() / kDesignPanelImage.height()));
        QRect memo(QPoint(), kDesignHelpMemo.size());
        memo.moveCenter(centre);
        HelpMemo->setGeometry(memo);
    }
    if (OnResize) OnResize();
}

TMainControls BuildMainControls(QWidget* form)
{
    TMainControls c;
    QFont font(kProportional);
    font.setPixelSize(12);
    form->setFont(font);
    QPalette palette = form->palette();
    palette.setColor(QPalette::WindowText, kYellow);
    form->setPalette(palette);
    BuildBoardPanel(c, form);
    BuildCommandColumn(c, form);
    BuildMenuBar(c, form);
    auto* layout = new QHBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(c.MenuBar);
    layout->addWidget(c.PanelImage, 1);
    layout->addWidget(c.PanelMain);
    return c;
}

int SelectedIndex(const QButtonGroup* group)
{
    return group->checkedId();
}

void SetSelectedIndex(QButtonGroup* group, int index)
{
    if (QAbstractButton* item = group->button(index)) {
        item->setChecked(true);
        return;
    }
    group->setExclusive(false);
    if (QAbstractButton* checked = group->checkedButton()) checked->setChecked(false);
    group->setExclusive(true);
}

} // namespace quarvel
