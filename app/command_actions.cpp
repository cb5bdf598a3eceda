#include "command_actions.h"

#include "error_dispatch.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>

#include <algorithm>

namespace quarvel {

namespace {

// What each command does, in the player's words, and its keys. Keys of commands in both
// panels (Open, Paste, Save) go to the panel shown. A command without a button of its own
// names itself in the menu.
struct TCommandDeclaration {
    const char* Tip;
    // An initializer_list does not own its elements. They outlive the call only because the
    // entries are brace-initialised directly inside the static table; a constructor taking the
    // list would leave it dangling.
    std::initializer_list<QKeyCombination> Keys;
    const char* Text = nullptr;
};

const TCommandDeclaration& Declaration(TCommand command)
{
    static const std::array<TCommandDeclaration, kCommandCount> declarations {{
        {QT_TRANSLATE_NOOP("TCommandActions", "問題のファイルを開きます"), {Qt::CTRL | Qt::Key_O}},
        {QT_TRANSLATE_NOOP("TCommandActions", "クリップボードのパズルのコードかファイルを問題として開きます"),
            {Qt::CTRL | Qt::Key_V}},
        {QT_TRANSLATE_NOOP("TCommandActions", "大きさを選んで，空の盤を作ります"), {}},
        {QT_TRANSLATE_NOOP("TCommandActions", "縦と横のマスの数（1～125）を決めて，空の盤を作ります"),
            {Qt::CTRL | Qt::Key_N}, QT_TRANSLATE_NOOP("TCommandActions", "大きさを指定して新規…")},
        {QT_TRANSLATE_NOOP("TCommandActions", "大きさとレベルを選んで，問題を自動で作ります"),
            {Qt::SHIFT | Qt::Key_N}},
        {QT_TRANSLATE_NOOP("TCommandActions", "問題をファイルに保存します"), {Qt::CTRL | Qt::Key_S}},
        {QT_TRANSLATE_NOOP(
             "TCommandActions", "問題をコード（URL とゲームID）にして，URL をクリップボードに写します"),
            {Qt::CTRL | Qt::SHIFT | Qt::Key_C}},
        {QT_TRANSLATE_NOOP("TCommandActions", "問題か保存したゲームを開きます"), {Qt::CTRL | Qt::Key_O}},
        {QT_TRANSLATE_NOOP("TCommandActions", "クリップボードのパズルのコードかファイルを開きます"),
            {Qt::CTRL | Qt::Key_V}, QT_TRANSLATE_NOOP("TCommandActions", "貼り付け")},
        {QT_TRANSLATE_NOOP("TCommandActions", "前回と同じ大きさとレベルの問題を作り，開始を待ちます"),
            {Qt::Key_N}, QT_TRANSLATE_NOOP("TCommandActions", "新しいゲーム")},
        {QT_TRANSLATE_NOOP("TCommandActions", "最初から解き始めます"), {Qt::Key_S}},
        {QT_TRANSLATE_NOOP("TCommandActions", "中断したゲームを続けます"), {Qt::Key_C}},
        {QT_TRANSLATE_NOOP("TCommandActions", "一手戻します"), {Qt::CTRL | Qt::Key_Z}},
        {QT_TRANSLATE_NOOP("TCommandActions", "戻した手をもう一度打ちます"),
            {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
            QT_TRANSLATE_NOOP("TCommandActions", "一手進む")},
        {QT_TRANSLATE_NOOP(
             "TCommandActions", "仮定を始めます．これからの手は仮の手として，段ごとの色で描きます"),
            {Qt::Key_T}, QT_TRANSLATE_NOOP("TCommandActions", "仮定を始める")},
        {QT_TRANSLATE_NOOP("TCommandActions", "今の仮定の手を，一つ外の段の手にします"), {Qt::Key_K},
            QT_TRANSLATE_NOOP("TCommandActions", "仮定を確定")},
        {QT_TRANSLATE_NOOP("TCommandActions", "今の仮定の手をまとめて取り消します（一手進むで戻せます）"),
            {Qt::SHIFT | Qt::Key_T}, QT_TRANSLATE_NOOP("TCommandActions", "仮定を破棄")},
        {QT_TRANSLATE_NOOP("TCommandActions",
             "答えと合わない最初の手より後を，まとめて取り消します（ヒントを使ったことになります）"),
            {Qt::Key_R}, QT_TRANSLATE_NOOP("TCommandActions", "正しい局面まで戻す")},
        {QT_TRANSLATE_NOOP(
             "TCommandActions", "次の一手か誤りの数を示します．もう一度押すと（Enter でも）その手を打ちます"),
            {Qt::Key_H}, QT_TRANSLATE_NOOP("TCommandActions", "ヒント")},
        {QT_TRANSLATE_NOOP("TCommandActions",
             "補助の提案（盤の上の印）のとおりに手掛かりを足すか外します．元に戻すで一度に戻せます"),
            {Qt::CTRL | Qt::SHIFT | Qt::Key_A}},
        {QT_TRANSLATE_NOOP("TCommandActions", "時計を止めてゲームを中断します"), {Qt::Key_P}},
        {QT_TRANSLATE_NOOP("TCommandActions", "ゲームを手順ごとファイルに保存します"),
            {Qt::CTRL | Qt::Key_S}},
        {QT_TRANSLATE_NOOP("TCommandActions", "盤の問題を，答えを入れても入れなくても，印刷します"),
            {Qt::CTRL | Qt::Key_P}, QT_TRANSLATE_NOOP("TCommandActions", "印刷…")},
        {QT_TRANSLATE_NOOP("TCommandActions", "盤の問題を PNG，SVG か PDF の画像のファイルに書き出します"),
            {Qt::CTRL | Qt::Key_E}, QT_TRANSLATE_NOOP("TCommandActions", "画像に書き出す…")},
        {QT_TRANSLATE_NOOP("TCommandActions",
             "遊び方と操作の説明を開きます（ボタンを押している間は，要点を盤の上に表示します）"),
            {Qt::Key_F1}},
        {QT_TRANSLATE_NOOP("TCommandActions", "解き方のテクニックを，盤の図と理由で一つずつ見ます"),
            {Qt::SHIFT | Qt::Key_F1}, QT_TRANSLATE_NOOP("TCommandActions", "テクニック")},
        {QT_TRANSLATE_NOOP("TCommandActions", "プログラムを終了します"), {Qt::CTRL | Qt::Key_Q}},
    }};
    return declarations.at(static_cast<size_t>(command));
}

QList<QKeySequence> KeysOf(const TCommandDeclaration& declaration)
{
    // The order is kept: the first key becomes the action's shortcut() and is the one named in the
    // tooltip. Redo shows Ctrl+Y, while Ctrl+Shift+Z works unmentioned.
    QList<QKeySequence> keys;
    for (QKeyCombination key : declaration.Keys)
        keys += QKeySequence(key);
    return keys;
}

} // namespace

// The actions belong to the window but are added to no widget: their keys reach them
// through ForKey, so that a key of both panels goes to the panel shown.
TCommandActions::TCommandActions(QWidget* form)
{
    for (int i = 0; i < kCommandCount; ++i) {
        const TCommandDeclaration& declaration = Declaration(static_cast<TCommand>(i));
        auto* action = new QAction(form);
        action->setObjectName(QString::fromLatin1(CommandName(static_cast<TCommand>(i))));
        action->setShortcuts(KeysOf(declaration));
        action->setShortcutContext(Qt::WidgetShortcut);
        QString tip = Description(static_cast<TCommand>(i));
        // A command without keys, such as the one for choosing a size from a list, keeps its bare
        // description.
        if (!action->shortcut().isEmpty())
            tip += QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText));
        action->setToolTip(tip);
        if (declaration.Text) action->setText(tr(declaration.Text));
        // Nothing can be triggered until the first Apply.
        action->setEnabled(false);
        actions_.at(static_cast<size_t>(i)) = action;
    }
}

QString TCommandActions::Description(TCommand command)
{
    return tr(Declaration(command).Tip);
}

void TCommandActions::Show(TCommand command, QPushButton* button, bool clickTriggers)
{
    QAction* action = Action(command);
    buttons_.at(Index(command)) = button;
    places_.at(Index(command)).push_back(button);
    if (!Declaration(command).Text) action->setText(button->text());
    button->setToolTip(action->toolTip());
    button->setEnabled(action->isEnabled());
    QObject::connect(
        action, &QAction::changed, button, [action, button] { button->setEnabled(action->isEnabled()); });
    if (clickTriggers) QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
}

void TCommandActions::Place(TCommand command, QWidget* place)
{
    places_.at(Index(command)).push_back(place);
}

// Handlers add up: a second call for the same command runs both, in the order connected. Qt does
// not support exceptions thrown through its signal delivery, hence Guarded around the call.
void TCommandActions::On(TCommand command, std::function<void()> handler)
{
    QObject::connect(Action(command), &QAction::triggered, Action(command),
        [handler = std::move(handler)] { Guarded([&] { handler(); }); });
}

void TCommandActions::Apply(const TCommandSet& enabled)
{
    for (int i = 0; i < kCommandCount; ++i)
        actions_.at(static_cast<size_t>(i))->setEnabled(enabled.test(static_cast<size_t>(i)));
}

std::optional<TCommand> TCommandActions::ForKey(const QKeyEvent& key) const
{
    const auto modifiers
        = key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key.key())));
    for (int i = 0; i < kCommandCount; ++i) {
        const auto command = static_cast<TCommand>(i);
        if (PlaceShown(command) && Action(command)->shortcuts().contains(pressed)) return command;
    }
    return std::nullopt;
}

bool TCommandActions::PlaceShown(TCommand command) const
{
    const std::vector<QWidget*>& places = places_.at(Index(command));
    return std::any_of(places.begin(), places.end(), [](const QWidget* place) { return place->isVisible(); });
}

bool TCommandActions::Placed(TCommand command) const
{
    const std::vector<QWidget*>& places = places_.at(Index(command));
    return std::any_of(places.begin(), places.end(),
        [](const QWidget* place) { return place->isWindow() || place->isVisibleTo(place->window()); });
}

bool TCommandActions::Available(TCommand command) const
{
    return Action(command)->isEnabled() && Placed(command);
}

void TCommandActions::Trigger(TCommand command) const
{
    // An unavailable command is ignored silently. QAction would refuse a disabled one by itself,
    // but knows nothing of the place.
    if (Available(command)) Action(command)->trigger();
}

} // namespace quarvel
