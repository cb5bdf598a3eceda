#include "answer_panel.h"

#include "board_display.h"
#include "display_text.h"
#include "error_dispatch.h"
#include "generate_dialog.h"
#include "play/play_model.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace quarvel {

namespace {
constexpr TColor clFuchsia = RGBColor(255, 0, 255); // apart from every colour of the board
constexpr int kStatusPixels = 14;

// The status line's own size, or smaller for a text that would not fit in it otherwise.
void FitFont(QLabel* label)
{
    QFont font = label->font();
    for (int pixels = kStatusPixels; pixels >= 9; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= label->contentsRect().width()) break;
    }
    label->setFont(font);
}
} // namespace

TAnswerPanel::TAnswerPanel(TPlayModel& model, TBoardDisplay& board, QLabel* label, QPushButton* differences)
    : model_(model)
    , board_(board)
    , labelKai_(label)
    , buttonChigai_(differences)
{
    connect(&solutionWatch_, &TSolutionWatch::Finished, this,
        [this](const TSolveResult& result) { Guarded([&] { AnswersFound(result); }); });
    connect(&solutionWatch_, &TSolutionWatch::Failed, this,
        [this](const QString& reason) { Guarded([&] { AnswersFailed(reason); }); });
    connect(&solutionWatch_, &TSolutionWatch::Graded, this,
        [this](int level) { Guarded([&] { AnswersGraded(level); }); });
    connect(&solutionWatch_, &TSolutionWatch::Scored, this,
        [this](int score) { Guarded([&] { AnswersScored(score); }); });
    connect(&solutionWatch_, &TSolutionWatch::ScoreFailed, this,
        [this](const QString& reason) { Guarded([&] { ScoreFailed(reason); }); });
}

void TAnswerPanel::Show(const QString& text)
{
    labelKai_->setText(text);
    FitFont(labelKai_);
}

void TAnswerPanel::CheckAnswers()
{
    board_.CluesChanged();
    emit Checking();
    HideDifference();
    answers_ = {};
    buttonChigai_->setEnabled(false);
    Show(tr("解：調査中…"));
    labelKai_->setToolTip(QString());
    solutionWatch_.Restart(CluesOf(model_.Game()));
}

void TAnswerPanel::AnswersFound(const TSolveResult& result)
{
    answers_ = result;
    switch (result.Count) {
    case scNone:
        Show(tr("解：なし"));
        break;
    case scOne:
        Show(tr("解：一意"));
        break;
    case scSeveral:
        Show(tr("解：複数"));
        break;
    }
    buttonChigai_->setEnabled(result.Count == scSeveral && result.Solutions.size() == 2);
}

void TAnswerPanel::AnswersGraded(int level)
{
    if (answers_.Count != scOne) return;
    const QString name
        = level == TSolutionWatch::kBeyond ? tr("要探索") : TGenerateDialog::LevelName(TRuleFamily(level));
    Show(tr("解：一意（%1）").arg(name));
    labelKai_->setToolTip(tr("難しさの点数を計算中…"));
}

// The score's hundred is the level's: the tip says which hundred, so that the figure means
// something without the manual.
void TAnswerPanel::AnswersScored(int score)
{
    if (answers_.Count != scOne) return;
    const int band = std::clamp(score / 100, 0, 4);
    const QString level = band == 4 ? tr("要探索") : TGenerateDialog::LevelName(TRuleFamily(band));
    labelKai_->setToolTip(tr("難しさの点数：%1（「%2」は %3〜%4 点．0〜499 点で，大きいほど難しい）")
                              .arg(score)
                              .arg(level)
                              .arg(100 * band)
                              .arg(100 * band + 99));
}

void TAnswerPanel::ScoreFailed(const QString& reason)
{
    labelKai_->setToolTip(reason.isEmpty() ? tr("難しさの点数を出せませんでした")
                                           : tr("難しさの点数を出せませんでした：%1").arg(reason));
}

// The count could not be finished; the editing goes on, and the next change counts again.
void TAnswerPanel::AnswersFailed(const QString& reason)
{
    Show(tr("解：調査失敗"));
    labelKai_->setToolTip(TDisplayText::CountFailedTip(reason));
}

// Until the next click on the board, the edges on which two answers differ stand out.
void TAnswerPanel::ButtonChigaiClick()
{
    if (answers_.Solutions.size() != 2) return;
    board_.MarkEdges(DifferingEdges(answers_.Solutions[0], answers_.Solutions[1]), clFuchsia);
    showingDifference_ = true;
}

void TAnswerPanel::HideDifference()
{
    if (!showingDifference_) return;
    showingDifference_ = false;
    board_.DrawBoard();
}

} // namespace quarvel
