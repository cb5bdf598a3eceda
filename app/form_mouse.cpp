// The board under the mouse: moves and traces in play, clue entry in editing, and the
// solved check after every move.
#include "form_main.h"

#include "board/board_geometry.h"
#include "error_text.h"
#include "files/cp932.h"
#include "files/puzzle_text.h"
#include "surface/myimageu.h"

#include <QButtonGroup>
#include <QCursor>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace quarvel {

void TFormMain::ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    HideDifference();
    HideHint();
    if (shift & Qt::ControlModifier) {
        view_.PanStart(x, y);
        return;
    }
    const TWorldPoint at = image_->ToWorld(x, y);
    if (model_.Mode() != mdPlay) {
        if (ui_.PanelPuzzle->isVisible()) TellHowToPlay();
        return;
    }
    const auto edge = TBoardGeometry(model_.Game()).EdgeAt(at.X, at.Y);
    if (!edge) return;
    if (button == Qt::LeftButton && model_.Game().Board(edge->Row, edge->Col).EdgeState() == esLine) {
        const bool horizontal = edge->Row % 2 == 1;
        const int dr = horizontal ? 0 : 1, dc = horizontal ? 1 : 0;
        model_.Game().TraceLoop(edge->Row - dr, edge->Col - dc, edge->Row + dr, edge->Col + dc);
        return;
    }
    PlayMove(button, edge->Row, edge->Col);
}

// A press on the board while no game runs says, where the cell position is shown, which
// button starts one.
void TFormMain::TellHowToPlay()
{
    ui_.PanelMasu->setText(model_.Buttons() & bbContinue ? tr("続行で再開します") : tr("開始で始めます"));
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
    if (view_.Panning) view_.PanMove(x, y);
    const TWorldPoint at = image_->ToWorld(x, y);
    if (model_.Mode() != mdPlay) return;
    if (const auto cell = TBoardGeometry(model_.Game()).CellAt(at.X, at.Y)) {
        char text[32];
        std::snprintf(text, sizeof text, "(%2d,%2d)", cell->Row, cell->Col);
        ui_.PanelMasu->setText(QString::fromLatin1(text));
    }
}

void TFormMain::ImageMouseUp(int x, int y)
{
    if (view_.Panning) {
        view_.PanEnd();
        return;
    }
    const TWorldPoint at = image_->ToWorld(x, y);
    if (model_.Mode() == mdPlay) model_.Game().ClearTrace();
    if (model_.Mode() != mdEdit) return;
    if (const auto cell = TBoardGeometry(model_.Game()).CellAt(at.X, at.Y)) OpenClueChooser(cell->Row, cell->Col);
}

// The chooser stands beside the cell, to its lower right, kept inside the surface.
void TFormMain::OpenClueChooser(int row, int col)
{
    editRow_ = row;
    editCol_ = col;
    QGroupBox* chooser = ui_.RadioGroupNumber;
    const int C = model_.Game().ColCount, R = model_.Game().RowCount;
    const TPixel at = image_->ToScreen(2 * col + 2 - C, 2 * row - R);
    int left = at.X - chooser->width() / 2;
    int top = at.Y - chooser->height() / 2;
    if (left < 0) left = 0;
    if (left > image_->x() + image_->width() - chooser->width())
        left = image_->x() + image_->width() - chooser->width();
    if (top < 10) top = 10;
    if (top > image_->height() - chooser->height()) top = image_->height() - chooser->height();
    chooser->move(left, top);
    SetSelectedIndex(ui_.NumberItems, -1);
    chooser->show();
    chooser->raise();
    model_.SetModified(true);
    ui_.ButtonSave->setEnabled(true);
}

void TFormMain::RadioGroupNumberClick(int item)
{
    model_.Game().Board(2 * editRow_, 2 * editCol_).Value = static_cast<uint8_t>(CheckRange(item, 0, 4, "Clue"));
    model_.CluesEdited();
    DrawElem(2 * editRow_, 2 * editCol_);
    SetSelectedIndex(ui_.NumberItems, -1);
    const int C = model_.Game().ColCount, R = model_.Game().RowCount;
    const TPixel next = image_->ToScreen(2 * editCol_ + 1 - C, 2 * editRow_ - 1 - R);
    QCursor::setPos(image_->mapToGlobal(QPoint(next.X, next.Y)));
    ui_.RadioGroupNumber->hide();
    CheckAnswers();
}

// A solve with a hint's help is congratulated, but sets no record. A folder that cannot
// take the record or the answer file is named with the reason.
void TFormMain::Solved(const TSolveOutcome& outcome)
{
    FollowHistory();
    ShowCaption();
    const QString congratulation = tr("　　お　め　で　と　う　　");
    dialogs_->ShowMessage(this, outcome.HintUsed ? congratulation + "\n" + tr("ヒントを使ったので，記録には残しません．") : congratulation);
    const QString folder = QString::fromStdString(model_.Records().Folder);
    if (outcome.RecordError)
        dialogs_->ShowMessage(this,
            tr("記録と解答ファイルを書けませんでした．\nフォルダー：%1\n%2").arg(folder, TErrorText::Of(*outcome.RecordError)));
    if (outcome.AnswerError)
        dialogs_->ShowMessage(this,
            tr("記録は書きましたが，解答ファイルを書けませんでした．\nフォルダー：%1\n%2")
                .arg(folder, TErrorText::Of(*outcome.AnswerError)));
}

// The user's short date, where the records file's code page can hold it; otherwise (digits
// of other scripts, for one) plain digits, so that the record is written all the same.
std::string RecordDate(const QLocale& locale, const QDate& date)
{
    const std::string shortDate = locale.toString(date, QLocale::ShortFormat).toStdString();
    try {
        Utf8ToCp932(shortDate);
        return shortDate;
    } catch (const ConvertError&) {
        return date.toString(QStringLiteral("yyyy/MM/dd")).toStdString();
    }
}

} // namespace quarvel
