// The board by keyboard: a cursor on the edges in play and on the cells in the editor,
// the keys of the mouse's actions, and the editor's digits.
#include "form_main.h"

#include "cursor_mark.h"
#include "surface/myimageu.h"

#include <QGroupBox>
#include <QKeyEvent>

namespace quarvel {

namespace {
constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The lattice step of an arrow key, none for any other key.
std::optional<TLatticePos> ArrowStep(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return TLatticePos {0, -1};
    case Qt::Key_Right:
        return TLatticePos {0, 1};
    case Qt::Key_Up:
        return TLatticePos {-1, 0};
    case Qt::Key_Down:
        return TLatticePos {1, 0};
    default:
        return std::nullopt;
    }
}
} // namespace

// Plain arrows move the cursor once a first one has shown it; Shift with an arrow scrolls
// as ever, and Escape hides the cursor and gives the arrows back to scrolling until the next
// game starts or the panel changes.
bool TFormMain::BoardKey(const QKeyEvent& key)
{
    if (!Image()) return false;
    const bool editing = model_.Mode() == mdEdit, playing = model_.Mode() == mdPlay;
    if (keyCursor_.Shown() && (!(editing || playing) || keyCursor_.Editing() != editing)) HideKeyCursor();
    if (!editing && !playing) return false;
    const bool release = key.type() == QEvent::KeyRelease;
    if ((arrowsScroll_ || key.modifiers() & (kCommandModifiers | Qt::ShiftModifier)) && ArrowStep(key.key()))
        return false;
    if (const std::optional<TLatticePos> step = ArrowStep(key.key())) {
        if (release) return true;
        if (!keyCursor_.Shown())
            ShowKeyCursor(editing);
        else if (keyCursor_.Step(model_.Game(), step->Row, step->Col))
            FollowKeyCursor();
        DrawKeyCursor();
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        const bool shown = keyCursor_.Shown();
        if (!release) {
            HideKeyCursor();
            arrowsScroll_ = true;
        }
        return shown;
    }
    if (key.modifiers() & kCommandModifiers) return false;
    return editing ? EditKey(key) : PlayKey(key);
}

// Space as a left click on the cursor's edge (held on a line, the trace), X as a right
// click, A as the middle click that crosses out every blank edge.
bool TFormMain::PlayKey(const QKeyEvent& key)
{
    if (!keyCursor_.Shown()) return false;
    const TLatticePos edge = keyCursor_.Pos();
    const bool press = key.type() == QEvent::KeyPress;
    switch (key.key()) {
    case Qt::Key_Space:
        if (key.isAutoRepeat()) return true;
        if (!press) {
            model_.Game().ClearTrace();
            return true;
        }
        answers_.HideDifference();
        hints_.HideHint();
        if (model_.Game().Board(edge.Row, edge.Col).EdgeState() == esLine)
            TraceFrom(edge);
        else
            PlayMove(Qt::LeftButton, edge.Row, edge.Col);
        return true;
    case Qt::Key_X:
    case Qt::Key_A:
        if (press) {
            hints_.HideHint();
            PlayMove(key.key() == Qt::Key_X ? Qt::RightButton : Qt::MiddleButton, edge.Row, edge.Col);
        }
        return true;
    default:
        return false;
    }
}

// Digits 0 to 3 give the clue of the cursor's cell, or of the cell under the mouse;
// Delete, Backspace and Space take it away.
bool TFormMain::EditKey(const QKeyEvent& key)
{
    int clue = -1;
    if (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_3) clue = key.key() - Qt::Key_0;
    if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Space)
        clue = kNoClue;
    if (clue < 0) return false;
    if (key.type() != QEvent::KeyPress) return key.key() != Qt::Key_Space || keyCursor_.Shown() || hoverCell_;
    const std::optional<TLatticePos> cell = keyCursor_.Shown() ? std::optional(keyCursor_.Pos()) : hoverCell_;
    if (!cell) return key.key() != Qt::Key_Space; // Space may press the button with the focus
    ui_.RadioGroupNumber->hide();
    answers_.HideDifference();
    model_.OfferSave();
    model_.SetClue(cell->Row / 2, cell->Col / 2, clue);
    answers_.CheckAnswers();
    return true;
}

void TFormMain::TraceFrom(TLatticePos edge)
{
    const bool horizontal = edge.Row % 2 == 1;
    const int dr = horizontal ? 0 : 1, dc = horizontal ? 1 : 0;
    model_.Game().TraceLoop(edge.Row - dr, edge.Col - dc, edge.Row + dr, edge.Col + dc);
}

// The cursor comes where the player looks: at the view's centre.
void TFormMain::ShowKeyCursor(bool editing)
{
    const TGame& game = model_.Game();
    const TLatticePos centre = TBoardGeometry(game).NearestElem(View().ViewCenterX, View().ViewCenterY);
    keyCursor_.Show(game, editing, centre);
}

void TFormMain::HideKeyCursor()
{
    keyCursor_.Hide();
    DrawKeyCursor();
}

// The cursor's element in the surface's pixels: an edge as the band along it, a cell inside
// its edges.
QRect TFormMain::KeyCursorBox() const
{
    if (!keyCursor_.Shown() || !Image()) return {};
    const TLatticePos at = keyCursor_.Pos();
    const TWorldPoint p = TBoardGeometry(model_.Game()).ElemPoint(at.Row, at.Col);
    const bool cell = at.Row % 2 == 0 && at.Col % 2 == 0;
    const double alongX = cell || at.Row % 2 == 1 ? 1 : 0.25, alongY = cell || at.Row % 2 == 0 ? 1 : 0.25;
    const double inset = cell ? 0.15 : 0;
    const TPixel a = Image()->ToScreen(p.X - alongX + inset, p.Y - alongY + inset);
    const TPixel b = Image()->ToScreen(p.X + alongX - inset, p.Y + alongY - inset);
    return QRect(
        QPoint(std::min(a.X, b.X), std::min(a.Y, b.Y)), QPoint(std::max(a.X, b.X), std::max(a.Y, b.Y)));
}

void TFormMain::DrawKeyCursor()
{
    if (cursorMark_) cursorMark_->Frame(KeyCursorBox());
}

// The view follows the cursor when it goes near the surface's edge.
void TFormMain::FollowKeyCursor()
{
    const int margin = std::max(Image()->Unit, 8);
    if (Image()->rect().adjusted(margin, margin, -margin, -margin).contains(KeyCursorBox().center())) return;
    const TLatticePos at = keyCursor_.Pos();
    const TWorldPoint p = TBoardGeometry(model_.Game()).ElemPoint(at.Row, at.Col);
    View().MoveViewTo(p.X, p.Y);
}

} // namespace quarvel
