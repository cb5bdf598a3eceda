// The answer count of the clues on the board, kept up to date while a puzzle is edited:
// a worker thread counts on a copy of the clues, so the window never waits for it.
#include "form_main.h"

#include "display_text.h"
#include "generate_dialog.h"

#include "surface/myimageu.h"

#include <QLabel>
#include <QPushButton>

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
}

void TFormMain::CheckAnswers()
{
    HideDifference();
    answers_ = {};
    ui_.ButtonChigai->setEnabled(false);
    ui_.LabelKai->setText(tr("解：調査中…"));
    FitFont(ui_.LabelKai);
    ui_.LabelKai->setToolTip(QString());
    solutionWatch_.Restart(CluesOf(model_.Game()));
}

void TFormMain::AnswersFound(const TSolveResult& result)
{
    answers_ = result;
    switch (result.Count) {
    case scNone:
        ui_.LabelKai->setText(tr("解：なし"));
        break;
    case scOne:
        ui_.LabelKai->setText(tr("解：一意"));
        break;
    case scSeveral:
        ui_.LabelKai->setText(tr("解：複数"));
        break;
    }
    FitFont(ui_.LabelKai);
    ui_.ButtonChigai->setEnabled(result.Count == scSeveral && result.Solutions.size() == 2);
}

// With one answer, the level follows: the weakest rules that solve the puzzle.
void TFormMain::AnswersGraded(int level)
{
    if (answers_.Count != scOne) return;
    const QString name = level == TSolutionWatch::kBeyond ? tr("要探索") : TGenerateDialog::LevelName(TRuleFamily(level));
    ui_.LabelKai->setText(tr("解：一意（%1）").arg(name));
    FitFont(ui_.LabelKai);
}

// The count could not be finished; the editing goes on, and the next change counts again.
void TFormMain::AnswersFailed(const QString& reason)
{
    ui_.LabelKai->setText(tr("解：調査失敗"));
    FitFont(ui_.LabelKai);
    ui_.LabelKai->setToolTip(TDisplayText::CountFailedTip(reason));
}

// Until the next click on the board, the edges on which two answers differ stand out.
void TFormMain::ButtonChigaiClick()
{
    if (answers_.Solutions.size() != 2) return;
    MarkEdges(DifferingEdges(answers_.Solutions[0], answers_.Solutions[1]), clFuchsia);
    showingDifference_ = true;
}

// Edges drawn over in a colour of their own until the board is next drawn whole.
void TFormMain::MarkEdges(const std::vector<TEdgePos>& edges, TColor color)
{
    for (const TEdgePos& edge : edges) {
        if (edge.Row % 2 == 1)
            renderer_.DrawHorzEdge(edge.Row, edge.Col, color, 3);
        else
            renderer_.DrawVertEdge(edge.Row, edge.Col, color, 3);
    }
}

void TFormMain::HideDifference()
{
    if (!showingDifference_) return;
    showingDifference_ = false;
    DrawBoard();
}

} // namespace quarvel
