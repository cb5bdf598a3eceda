// The board under the mouse: moves and traces in play, clue entry in editing; and the
// solve, told.
#include "form_main.h"

#include "error_text.h"
#include "preferences.h"
#include "surface/myimageu.h"

#include <QButtonGroup>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>

#include <cstdio>

namespace quarvel {

void TFormMain::ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    answers_.HideDifference();
    hints_.HideHint();
    if (shift & Qt::ControlModifier) {
        View().PanStart(x, y);
        return;
    }
    const TWorldPoint at = Image()->ToWorld(x, y);
    if (model_.Mode() != mdPlay) {
        if (ui_.PanelPuzzle->isVisible()) TellHowToPlay();
        return;
    }
    const auto edge = TBoardGeometry(model_.Game()).EdgeAt(at.X, at.Y);
    if (!edge) return;
    if (button == Qt::LeftButton && model_.Game().Board(edge->Row, edge->Col).EdgeState() == esLine) {
        TraceFrom(*edge);
        return;
    }
    const int before = model_.Game().HistoryCount;
    PlayMove(button, edge->Row, edge->Col);
    if (button == Qt::LeftButton || button == Qt::RightButton)
        stroke_ = {true, button == Qt::LeftButton, model_.Game().HistoryCount != before, *edge, QPoint(x, y)};
}

// A press dragged on draws (with the left button) or crosses out (with the right) each
// blank edge the pointer passes, in the order it passes them, as one step with the press's
// own move. Lines and crosses on the way stay as they are; a refused edge ends the stroke.
void TFormMain::StrokeTo(int x, int y)
{
    const QPoint from = stroke_.Pixel, to(x, y);
    const int steps = std::max(1, (to - from).manhattanLength() / std::max(1, Image()->Unit / 4));
    for (int k = 1; k <= steps && stroke_.Active; ++k) {
        const QPoint p = from + (to - from) * k / steps;
        const TWorldPoint at = Image()->ToWorld(p.x(), p.y());
        const TBoardGeometry geometry(model_.Game());
        const auto edge = geometry.EdgeAt(at.X, at.Y);
        if (!edge || *edge == stroke_.Last) continue;
        // Near a dot the pointer belongs to no edge yet: passing a corner catches neither
        // edge beside it.
        const TWorldPoint centre = geometry.ElemPoint(edge->Row, edge->Col);
        if (std::abs(at.X - centre.X) + std::abs(at.Y - centre.Y) > 0.75) continue;
        stroke_.Last = *edge;
        if (model_.Game().Board(edge->Row, edge->Col).EdgeState() != esBlank) continue;
        const bool moved = model_.StrokeMove(edge->Row, edge->Col, stroke_.Draws, stroke_.Moved);
        stroke_.Moved = stroke_.Moved || moved;
        stroke_.Active = moved && model_.Mode() == mdPlay; // a refusal or a solve ends it
    }
    stroke_.Pixel = to;
}

// A press on the board while no game runs says, where the cell position is shown, which
// button starts one.
void TFormMain::TellHowToPlay()
{
    ui_.PanelMasu->setText(model_.Buttons() & bbContinue ? tr("続行で再開します") : tr("開始で始めます"));
}

// The cell shown belongs to the board the pointer last crossed; a new board, or a game
// just started, shows none until the pointer crosses one of its cells.
void TFormMain::ClearCellPanel()
{
    ui_.PanelMasu->clear();
}

void TFormMain::PlayMove(Qt::MouseButton button, int row, int col)
{
    const int8_t state = model_.Game().Board(row, col).EdgeState();
    if (button == Qt::LeftButton)
        model_.Raise(row, col);
    else if (button == Qt::RightButton && state != esCrossed)
        model_.Lower(row, col);
    else if (button == Qt::MiddleButton)
        model_.CrossAll();
}

void TFormMain::ImageMouseMove(Qt::KeyboardModifiers, int x, int y)
{
    if (View().Panning) View().PanMove(x, y);
    if (stroke_.Active && model_.Mode() == mdPlay) StrokeTo(x, y);
    const TWorldPoint at = Image()->ToWorld(x, y);
    if (model_.Mode() == mdEdit) {
        const auto cell = TBoardGeometry(model_.Game()).CellAt(at.X, at.Y);
        hoverCell_ = cell ? std::optional(TLatticePos {2 * cell->Row, 2 * cell->Col}) : std::nullopt;
    }
    if (model_.Mode() != mdPlay) return;
    if (const auto cell = TBoardGeometry(model_.Game()).CellAt(at.X, at.Y)) {
        char text[32];
        std::snprintf(text, sizeof text, "(%2d,%2d)", cell->Row, cell->Col);
        ui_.PanelMasu->setText(QString::fromLatin1(text));
    }
}

void TFormMain::ImageMouseUp(int x, int y)
{
    stroke_.Active = false;
    if (View().Panning) {
        View().PanEnd();
        return;
    }
    const TWorldPoint at = Image()->ToWorld(x, y);
    if (model_.Mode() == mdPlay) model_.Game().ClearTrace();
    if (model_.Mode() != mdEdit) return;
    if (const auto cell = TBoardGeometry(model_.Game()).CellAt(at.X, at.Y))
        OpenClueChooser(cell->Row, cell->Col);
}

// The chooser stands beside the cell, to its lower right, kept inside the surface.
void TFormMain::OpenClueChooser(int row, int col)
{
    editCell_ = {row, col};
    QGroupBox* chooser = ui_.RadioGroupNumber;
    const TMyImage* image = Image();
    const TPixel at = image->ToScreen(2 * col + 2 - model_.Game().ColCount, 2 * row - model_.Game().RowCount);
    const int left
        = std::min(std::max(at.X - chooser->width() / 2, 0), image->x() + image->width() - chooser->width());
    const int top = std::min(std::max(at.Y - chooser->height() / 2, 10), image->height() - chooser->height());
    chooser->move(left, top);
    SetSelectedIndex(ui_.NumberItems, -1);
    chooser->show();
    chooser->raise();
    model_.OfferSave();
}

void TFormMain::RadioGroupNumberClick(int item)
{
    const auto [row, col] = editCell_;
    model_.SetClue(row, col, item);
    SetSelectedIndex(ui_.NumberItems, -1);
    const TPixel next
        = Image()->ToScreen(2 * col + 1 - model_.Game().ColCount, 2 * row - 1 - model_.Game().RowCount);
    QCursor::setPos(Image()->mapToGlobal(QPoint(next.X, next.Y)));
    ui_.RadioGroupNumber->hide();
    answers_.CheckAnswers();
}

// A solve with a hint's help is congratulated, but sets no record. A folder that cannot
// take the record or the answer file is named with the reason.
void TFormMain::LoopClosedInTrial()
{
    hints_.ShowNote(tr("輪が閉じました．仮定をすべて確定すると，解けたことになります．"));
}

void TFormMain::Solved(const TSolveOutcome& outcome)
{
    NameChanged();
    const QString congratulation = tr("　　お　め　で　と　う　　");
    dialogs_->ShowMessage(this,
        outcome.HintUsed ? congratulation + "\n" + tr("ヒントを使ったので，記録には残しません．")
                         : congratulation);
    const QString folder = QString::fromStdString(model_.Records().Folder);
    if (outcome.RecordError)
        dialogs_->ShowMessage(this,
            tr("記録と解答ファイルを書けませんでした．\nフォルダー：%1\n%2")
                .arg(folder, TErrorText::Of(*outcome.RecordError)));
    if (outcome.AnswerError)
        dialogs_->ShowMessage(this,
            tr("記録は書きましたが，解答ファイルを書けませんでした．\nフォルダー：%1\n%2")
                .arg(folder, TErrorText::Of(*outcome.AnswerError)));
}

// The wheel scrolls the board by cells, sideways with Shift or on a sideways wheel, and with
// Ctrl zooms about the pointer. A touchpad's small steps add up to whole notches.
void TFormMain::BoardWheel(const QWheelEvent& wheel)
{
    constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
    constexpr int kCellsANotch = 2;
    QPoint delta = wheel.angleDelta();
    if ((wheel.modifiers() & Qt::ShiftModifier) && delta.x() == 0) delta = QPoint(delta.y(), 0);
    wheelRest_ += delta;
    const QPoint notches(wheelRest_.x() / kNotch, wheelRest_.y() / kNotch);
    wheelRest_ -= notches * kNotch;
    if (notches.isNull()) return;
    if (wheel.modifiers() & Qt::ControlModifier) {
        const QPoint at = wheel.position().toPoint();
        View().ZoomAt(View().Bars().Unit + notches.y() + notches.x(), at.x(), at.y());
        Preferences::SetZoom(View().Bars().Unit);
        return;
    }
    View().WheelScroll(-notches.x() * kCellsANotch, -notches.y() * kCellsANotch);
}

} // namespace quarvel
