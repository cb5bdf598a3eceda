#include "assist_panel.h"

#include "board/board_geometry.h"
#include "board_display.h"
#include "error_dispatch.h"
#include "generate_dialog.h"
#include "main_controls.h"
#include "play/play_model.h"
#include "solution_watch.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>

namespace quarvel {

TAssistPanel::TAssistPanel(TPlayModel& model, TBoardDisplay& board, TMainControls& ui)
    : model_(model)
    , board_(board)
    , ui_(ui)
    , assistant_(Assist)
{
    qRegisterMetaType<TAssistFinding>("quarvel::TAssistFinding");
    connect(&job_, &TBackgroundJob::Finished, this,
        [this](const QVariant& result) { Guarded([&] { Found(result.value<TAssistFinding>()); }); });
    // As the answer count tells its failure: the editing goes on, the next change tries again.
    connect(&job_, &TBackgroundJob::Failed, this,
        [this](const QString& reason) { Guarded([&] { Failed(reason); }); });
}

void TAssistPanel::Failed(const QString& reason)
{
    Tell(tr("補助は答えを出せませんでした：%1").arg(reason));
}

void TAssistPanel::Drop()
{
    job_.Cancel();
    counted_ = false;
    waiting_ = false;
    answers_ = {};
    level_ = kNoLevel;
    finding_ = {};
    if (TAssistMarks* marks = board_.AssistMarks()) marks->Clear();
    ShowChoices(false, false);
    NameButton();
    Tell(QString());
}

void TAssistPanel::Counted(const TSolveResult& result)
{
    counted_ = true;
    answers_ = result;
    level_ = kNoLevel;
    ShowChoices(result.Count == scSeveral && !result.Solutions.empty(), result.Count == scOne);
    ui_.ButtonAnswerSecond->setEnabled(result.Solutions.size() >= 2);
    if (result.Count == scSeveral && result.Solutions.size() < 2) SetSelectedIndex(ui_.AnswerItems, 0);
    ui_.ComboKeepLevel->setEnabled(false); // until the level is known
    if (result.Count == scOne)
        Tell(tr("外せる手掛かりは，レベルが決まってから探します…"));
    else
        Rerun();
}

void TAssistPanel::Graded(int level)
{
    if (!counted_ || answers_.Count != scOne) return;
    level_ = level;
    if (level == TSolutionWatch::kBeyond) {
        Tell(tr("推論だけでは解けない問題なので，外せる手掛かりは探しません．"));
        return;
    }
    ShowLevels(level);
    Rerun();
}

// Only the editor's puzzle is worked on: in the playing panel the job waits for the
// editor's return.
void TAssistPanel::Rerun()
{
    if (!counted_) return;
    if (model_.Mode() != mdEdit) {
        job_.Cancel();
        waiting_ = true;
        return;
    }
    waiting_ = false;
    if (answers_.Count == scSeveral && !answers_.Solutions.empty())
        Run(TAssistFinding::afAdditions);
    else if (answers_.Count == scNone)
        Run(TAssistFinding::afConflict);
    else if (answers_.Count == scOne && KeptLevel())
        Run(TAssistFinding::afRemovals);
}

// The level chosen before stays while the puzzle's own is no harder; the levels below the
// puzzle's own cannot be kept, so they cannot be chosen.
void TAssistPanel::ShowLevels(int own)
{
    auto* items = qobject_cast<QStandardItemModel*>(ui_.ComboKeepLevel->model());
    for (int level = rfEasy; level <= rfExpert; ++level)
        if (QStandardItem* item = items ? items->item(level) : nullptr) item->setEnabled(level >= own);
    ui_.ComboKeepLevel->setCurrentIndex(*KeptLevel());
    ui_.ComboKeepLevel->setEnabled(true);
}

void TAssistPanel::ChooseLevel(int level)
{
    levelChosen_ = TRuleFamily(level);
    Rerun();
}

std::optional<TRuleFamily> TAssistPanel::KeptLevel() const
{
    if (level_ < 0) return std::nullopt;
    return TRuleFamily(std::max(level_, static_cast<int>(levelChosen_.value_or(rfEasy))));
}

TSymmetry TAssistPanel::Symmetry() const
{
    const TSymmetry symmetry = board_.EditSymmetry();
    const TGame& game = model_.Game();
    return SymmetryFits(symmetry, game.RowCount, game.ColCount) ? symmetry : syNone;
}

void TAssistPanel::Run(TAssistFinding::TKind kind)
{
    job_.Cancel();
    finding_ = {};
    if (TAssistMarks* marks = board_.AssistMarks()) marks->Clear();
    NameButton();
    revision_ = model_.ClueRevision();
    model_.Propose(revision_, {});
    const int answer = std::max(0, SelectedIndex(ui_.AnswerItems));
    if (kind == TAssistFinding::afAdditions)
        Tell(tr("解%1 に合わせて足す手掛かりを探しています…").arg(answer + 1));
    else if (kind == TAssistFinding::afConflict)
        Tell(tr("両立しない手掛かりを探しています…"));
    else
        Tell(tr("外せる手掛かりを探しています…"));
    job_.Restart(Work(kind, answer));
}

// What the job runs: a copy of everything it reads, so it never looks at the window.
TBackgroundJob::TWork TAssistPanel::Work(TAssistFinding::TKind kind, int answer) const
{
    TAssistRequest request {kind, CluesOf(model_.Game()), {}, KeptLevel().value_or(rfEasy), Symmetry()};
    if (kind == TAssistFinding::afAdditions) request.Answer = answers_.Solutions.at(answer);
    return [assistant = assistant_, request = std::move(request)](std::stop_token stop,
               const TProgressReport&) { return QVariant::fromValue(assistant(request, stop)); };
}

TAssistFinding Assist(const TAssistRequest& request, std::stop_token stop)
{
    TAssistFinding finding;
    finding.Kind = request.Kind;
    if (request.Kind == TAssistFinding::afAdditions) {
        const TAdditions found = ProposeAdditions(request.Clues, request.Answer, request.Symmetry, stop);
        finding.Clues = found.Clues;
        finding.Possible = found.Possible;
        finding.Cancelled = found.Cancelled;
    } else if (request.Kind == TAssistFinding::afConflict) {
        const TConflict found = FindConflict(request.Clues, stop);
        finding.Cells = found.Cells;
        finding.Cancelled = found.Cancelled;
    } else if (request.Kind == TAssistFinding::afRemovals) {
        const TRemovals found = ProposeRemovals(request.Clues, request.Level, request.Symmetry, stop);
        finding.Cells = found.Cells;
        finding.Cancelled = found.Cancelled;
    }
    return finding;
}

void TAssistPanel::Found(const TAssistFinding& finding)
{
    if (finding.Cancelled || revision_ != model_.ClueRevision()) return;
    finding_ = finding;
    std::vector<TClueEdit> proposal;
    for (const TClueAt& clue : finding.Clues)
        proposal.push_back({clue.Cell.I, clue.Cell.J, clue.Clue});
    if (finding.Kind == TAssistFinding::afRemovals)
        for (const TCellPos& cell : finding.Cells)
            proposal.push_back({cell.I, cell.J, kNoClue});
    ShowFinding();
    model_.Propose(revision_, std::move(proposal));
}

// Additions as the digits to add, the clues that fight framed in the mistakes' colour, the
// clues that can go struck through.
void TAssistPanel::ShowFinding()
{
    const TBoardPalette& palette = board_.Renderer().Palette();
    std::vector<TAssistMarks::TMark> marks;
    for (const TClueAt& clue : finding_.Clues)
        marks.push_back({clue.Cell, clue.Clue});
    for (const TCellPos& cell : finding_.Cells)
        marks.push_back({cell, kNoClue});
    Tell(FindingLine(static_cast<int>(marks.size())));
    const TAssistMarks::TStyle style = finding_.Kind == TAssistFinding::afConflict ? TAssistMarks::asConflict
        : finding_.Kind == TAssistFinding::afRemovals                              ? TAssistMarks::asRemove
                                                                                   : TAssistMarks::asAdd;
    if (TAssistMarks* shown = board_.AssistMarks())
        shown->Show(
            std::move(marks), style, style == TAssistMarks::asConflict ? palette.Mistake : palette.HintMove);
    NameButton();
    PlaceLine();
}

QString TAssistPanel::FindingLine(int count) const
{
    const int answer = std::max(0, SelectedIndex(ui_.AnswerItems)) + 1;
    const QString level = KeptLevel() ? TGenerateDialog::LevelName(*KeptLevel()) : QString();
    switch (finding_.Kind) {
    case TAssistFinding::afAdditions:
        return finding_.Possible
            ? tr("解%1 に合わせて，盤の %n 個の数を足すと，解が一つになります．", nullptr, count).arg(answer)
            : tr("解%1 は，どの空きマスの数もほかの答えと同じなので，足しても一つになりません．").arg(answer);
    case TAssistFinding::afConflict:
        return tr("枠の %n 個の手掛かりは，同時には成り立ちません．", nullptr, count);
    case TAssistFinding::afRemovals:
        return count > 0
            ? tr("印の %n 個の手掛かりは，外しても解は一つで，%1までの推論で解けます．", nullptr, count)
                  .arg(level)
            : tr("どの手掛かりも，外すと解が一つでなくなるか，%1までの推論では解けなくなります．").arg(level);
    case TAssistFinding::afNothing:
        break;
    }
    return QString();
}

void TAssistPanel::ShowChoices(bool answers, bool levels)
{
    ui_.ButtonAnswerFirst->setVisible(answers);
    ui_.ButtonAnswerSecond->setVisible(answers);
    ui_.ButtonAnswerFirst->setEnabled(answers);
    ui_.ComboKeepLevel->setVisible(levels);
}

// The command's button says what a press does.
void TAssistPanel::NameButton()
{
    switch (finding_.Kind) {
    case TAssistFinding::afAdditions:
        ui_.ButtonAssist->setText(tr("手掛かりを足す"));
        break;
    case TAssistFinding::afRemovals:
        ui_.ButtonAssist->setText(tr("手掛かりを外す"));
        break;
    default:
        ui_.ButtonAssist->setText(tr("提案を反映"));
    }
}

void TAssistPanel::Tell(const QString& text)
{
    ui_.LabelAssist->setText(text);
    FollowMode();
    PlaceLine();
}

void TAssistPanel::FollowMode()
{
    const bool editing = model_.Mode() == mdEdit;
    ui_.LabelAssist->setVisible(editing && !ui_.LabelAssist->text().isEmpty());
    if (editing ? waiting_ : job_.Running()) Rerun();
}

void TAssistPanel::PlaceLine()
{
    std::vector<TLatticePos> places;
    if (const TAssistMarks* marks = board_.AssistMarks())
        for (const TAssistMarks::TMark& mark : marks->Marks())
            places.push_back({2 * mark.Cell.I, 2 * mark.Cell.J});
    board_.PlaceNote(ui_.LabelAssist, places);
}

} // namespace quarvel
