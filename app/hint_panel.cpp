#include "hint_panel.h"

#include "board/board_geometry.h"
#include "board_display.h"
#include "error_dispatch.h"
#include "generate_dialog.h"
#include "hint_text.h"
#include "play/play_model.h"
#include "solver/known_edges.h"
#include "solver/technique.h"
#include "surface/my_image.h"
#include "technique_text.h"

#include <QLabel>

#include <algorithm>

namespace quarvel {

THintPanel::THintPanel(TPlayModel& model, TBoardDisplay& board, QLabel* line)
    : model_(model)
    , board_(board)
    , line_(line)
{
    qRegisterMetaType<THint>("quarvel::THint");
    connect(&hintJob_, &TBackgroundJob::Finished, this,
        [this](const QVariant& result) { Guarded([&] { HintFound(result.value<THint>()); }); });
    connect(&hintJob_, &TBackgroundJob::Failed, this, [this](const QString& reason) {
        Guarded([&] { Tell(tr("ヒントを探せませんでした：%1").arg(reason)); });
    });
    connect(&rewindJob_, &TBackgroundJob::Finished, this,
        [this](const QVariant& result) { Guarded([&] { AnswerFound(result.value<TSolveResult>()); }); });
    connect(&rewindJob_, &TBackgroundJob::Failed, this, [this](const QString& reason) {
        Guarded([&] { Tell(tr("答えを調べられませんでした：%1").arg(reason)); });
    });
    connect(line_, &QLabel::linkActivated, this, [this](const QString& id) { emit TechniqueAsked(id); });
}

void THintPanel::Tell(const QString& text)
{
    ShowLine(text);
    PlaceLine();
    line_->show();
}

void THintPanel::RewindClick()
{
    if (model_.Mode() != mdPlay) return;
    HideHint();
    Tell(tr("答えと照らし合わせています…"));
    rewindAt_ = model_.Game().HistoryCount;
    rewindJob_.Restart([clues = CluesOf(model_.Game())](std::stop_token stop, const TProgressReport&) {
        return QVariant::fromValue(CountSolutions(clues, stop));
    });
}

// Only for the position it was asked at: a move made meanwhile asks again.
void THintPanel::AnswerFound(const TSolveResult& count)
{
    if (model_.Mode() != mdPlay || rewindAt_ != model_.Game().HistoryCount || count.Cancelled) return;
    if (count.Count != scOne) {
        Tell(count.Count == scNone ? tr("この問題には答えがありません．")
                                   : tr("この問題は答えが一つではないので，戻せません．"));
        return;
    }
    TAnswerLines answer(model_.Game().RowCount, model_.Game().ColCount);
    for (const TEdgePos& edge : count.Solutions.front())
        answer.Add(edge.Row, edge.Col);
    const int taken = model_.Rewind(answer);
    Tell(taken == 0
            ? tr("答えと合わない手はありません．何も戻しませんでした．")
            : tr("答えと合わない最初の手から %1 手を戻しました（一手進むでやり直せます）．").arg(taken));
}

void THintPanel::HintClick()
{
    if (model_.Mode() != mdPlay) return;
    if (showingHint_ && hint_.Kind == hkMove && hintAt_ == model_.Game().HistoryCount) {
        if (hint_.Chain && chainAt_ <= static_cast<int>(hint_.Chain->Steps.size())) {
            ++chainAt_;
            line_->setText(ChainLine());
            board_.DrawBoard(); // without the step before's outlines
            ShowHintMarks();
            return;
        }
        PlayHint();
        return;
    }
    HideHint();
    ShowLine(tr("ヒントを探しています…"));
    PlaceLine();
    line_->show();
    hintAt_ = model_.Game().HistoryCount;
    hintJob_.Restart(
        [finder = finder_, clues = CluesOf(model_.Game()), position = KnownEdgesOf(model_.Game())](
            std::stop_token stop, const TProgressReport&) {
            return QVariant::fromValue(finder(clues, position, stop));
        });
}

void THintPanel::HintFound(const THint& hint)
{
    if (model_.Mode() != mdPlay || hintAt_ != model_.Game().HistoryCount || hint.Kind == hkCancelled) return;
    hint_ = hint;
    showingHint_ = true;
    chainAt_ = hint.Chain ? 0 : -1;
    // Seeing the move or the mistakes is help, whether or not the hint is then played.
    if (hint.Kind == hkMove || hint.Kind == hkMistakes) model_.HintShown();
    const bool explained = hint.Kind == hkMove && !hint.FromAnswer && !hint.Chain;
    ShowLine(hint.Chain ? ChainLine() : HintLine(hint), explained ? hint.Reason.Technique : std::string_view());
    // Why the technique holds, for a player who wants more than its name.
    const bool named = explained && !hint.Reason.Technique.empty();
    line_->setToolTip(named ? TTechniqueText::Explanation(hint.Reason.Technique) : QString());
    line_->show();
    ShowHintMarks();
}

QString THintPanel::HintLine(const THint& hint) const
{
    switch (hint.Kind) {
    case hkMove: {
        const QString state = hint.Move.State == esLine ? tr("線") : tr("線なし");
        if (hint.FromAnswer)
            return tr("推論では決まりません．答えでは，この辺は%1です．もう一度押すと打ちます．").arg(state);
        const TMoveReason& reason = hint.Reason;
        const int clue
            = reason.Cells.empty() ? 0 : model_.Game().Board(reason.Cells[0].Row, reason.Cells[0].Col).Value;
        const bool line = hint.Move.State == esLine;
        const QString rule = reason.Technique.empty() ? THintText::Reason(reason.Kind, clue, line)
                                                      : TTechniqueText::Name(reason.Technique);
        return THintText::MoveLine(TGenerateDialog::LevelName(hint.Move.Family), rule, line);
    }
    case hkMistakes:
        return tr("%1 か所が答えと合いません（どこが正しいかは言いません）．").arg(hint.Wrong.size());
    case hkSolved:
        return tr("線はもう全部引けています．");
    case hkNoAnswer:
        return tr("この問題には答えがありません．");
    case hkSeveral:
    case hkCancelled:
        break;
    }
    return tr("この問題は答えが一つではないので，ヒントは出せません．");
}

void THintPanel::ShowHintMarks()
{
    if (!showingHint_) return;
    PlaceLine();
    const TBoardPalette& palette = board_.Renderer().Palette();
    // A cross, to be made or made wrongly, is marked as a cross: a line would read as "draw here".
    if (hint_.Kind == hkMove && hint_.Chain) {
        MarkChain();
    } else if (hint_.Kind == hkMove) {
        if (!hint_.FromAnswer) MarkReason(hint_.Reason);
        if (hint_.Move.State == esLine)
            board_.MarkEdges({hint_.Move.Edge}, palette.HintMove);
        else
            board_.MarkCrosses({hint_.Move.Edge}, palette.HintMove);
    } else if (hint_.Kind == hkMistakes) {
        std::vector<TEdgePos> lines, crosses;
        for (const TKnownEdge& known : hint_.Wrong)
            (known.State == esLine ? lines : crosses).push_back(known.Edge);
        board_.MarkEdges(lines, palette.HintWrong);
        board_.MarkCrosses(crosses, palette.HintWrong);
    }
}

std::vector<TLatticePos> THintPanel::MarkedPlaces() const
{
    std::vector<TLatticePos> places;
    if (!showingHint_) return places;
    const auto add = [&](int row, int col) { places.push_back({row, col}); };
    if (hint_.Kind == hkMove) {
        add(hint_.Move.Edge.Row, hint_.Move.Edge.Col);
        if (hint_.Chain) {
            for (const TChainStep& step : hint_.Chain->Steps)
                add(step.Move.Edge.Row, step.Move.Edge.Col);
            places.push_back(hint_.Chain->FailsAt);
            places.insert(places.end(), hint_.Chain->Ring.begin(), hint_.Chain->Ring.end());
        }
        for (const TLatticePos& at : hint_.Reason.Cells)
            places.push_back(at);
        for (const TLatticePos& at : hint_.Reason.Dots)
            places.push_back(at);
    } else if (hint_.Kind == hkMistakes) {
        for (const TKnownEdge& known : hint_.Wrong)
            add(known.Edge.Row, known.Edge.Col);
    }
    return places;
}

// A move that a technique of the guide explains links to its page; any other line is plain
// text, and lets the mouse through to the board beneath it.
void THintPanel::ShowLine(const QString& text, std::string_view technique)
{
    const bool link = !technique.empty() && TechniqueNamed(technique);
    line_->setTextFormat(link ? Qt::RichText : Qt::PlainText);
    line_->setTextInteractionFlags(link ? Qt::LinksAccessibleByMouse : Qt::NoTextInteraction);
    line_->setAttribute(Qt::WA_TransparentForMouseEvents, !link);
    if (!link) {
        line_->setText(text);
        return;
    }
    const QString id = QString::fromUtf8(technique.data(), static_cast<qsizetype>(technique.size()));
    line_->setText(QStringLiteral("%1 <a href=\"%2\">%3</a>").arg(text.toHtmlEscaped(), id, tr("図解")));
}

// The line keeps off the board where there is room for it; on a board that fills the
// surface it takes the end that hides fewer of the hint's marks.
void THintPanel::PlaceLine()
{
    board_.PlaceNote(line_, MarkedPlaces());
}

// What the rule looks at: its clues outlined, its dots marked, in the hint's colour.
void THintPanel::MarkReason(const TMoveReason& reason)
{
    TBoardRenderer& renderer = board_.Renderer();
    for (const TLatticePos& cell : reason.Cells)
        renderer.HighlightCell(cell.Row, cell.Col, renderer.Palette().HintMove);
    for (const TLatticePos& dot : reason.Dots)
        renderer.HighlightDot(dot.Row, dot.Col, renderer.Palette().HintMove);
}

QString THintPanel::ChainLine() const
{
    const TGuessChain& chain = *hint_.Chain;
    const int steps = static_cast<int>(chain.Steps.size());
    if (chainAt_ <= 0)
        return THintText::SuppositionLine(
            TGenerateDialog::LevelName(rfExpert), chain.Supposition.State == esLine, steps);
    if (chainAt_ <= steps) {
        const TChainStep& step = chain.Steps[static_cast<size_t>(chainAt_ - 1)];
        const int clue = step.Reason.Cells.empty() ? 0 : ClueAt(step.Reason.Cells[0]);
        return THintText::StepLine(
            chainAt_, steps, THintText::Reason(step.Reason.Kind, clue), step.Move.State == esLine);
    }
    return THintText::FailureLine(
        chain.Failure, ClueAt(chain.FailsAt), hint_.Move.State == esLine, !chain.Ring.empty());
}

int THintPanel::ClueAt(TLatticePos cell) const
{
    if (cell.Row % 2 != 0 || cell.Col % 2 != 0) return 0;
    return model_.Game().Board(cell.Row, cell.Col).Value;
}

// The supposition and the steps so far in the trial colour, the rule of the last one
// outlined; at the end the place of the failure in the mistakes' colour. Nothing of it is
// the game's: the next whole redraw without the hint takes it away.
void THintPanel::MarkChain()
{
    const TGuessChain& chain = *hint_.Chain;
    const TBoardPalette& palette = board_.Renderer().Palette();
    std::vector<TEdgePos> lines, crosses;
    (chain.Supposition.State == esLine ? lines : crosses).push_back(chain.Supposition.Edge);
    const size_t shown = std::min(static_cast<size_t>(chainAt_), chain.Steps.size());
    for (size_t k = 0; k < shown; ++k)
        (chain.Steps[k].Move.State == esLine ? lines : crosses).push_back(chain.Steps[k].Move.Edge);
    if (chainAt_ >= 1 && shown == static_cast<size_t>(chainAt_)) MarkReason(chain.Steps[shown - 1].Reason);
    board_.MarkEdges(lines, palette.GuessChain);
    board_.MarkCrosses(crosses, palette.GuessChain);
    if (chainAt_ <= static_cast<int>(chain.Steps.size())) return;
    const TLatticePos at = chain.FailsAt;
    TBoardRenderer& renderer = board_.Renderer();
    if (at.Row % 2 == 0 && at.Col % 2 == 0)
        renderer.HighlightCell(at.Row, at.Col, palette.Mistake);
    else if (at.Row % 2 == 1 && at.Col % 2 == 1)
        renderer.HighlightDot(at.Row, at.Col, palette.Mistake);
    else
        board_.MarkEdges({{static_cast<int16_t>(at.Row), static_cast<int16_t>(at.Col)}}, palette.Mistake);
    for (const TLatticePos place : chain.Ring)
        if (place.Row % 2 == 0)
            renderer.HighlightCell(place.Row, place.Col, palette.Mistake);
        else
            renderer.HighlightDot(place.Row, place.Col, palette.Mistake);
}

// The hinted move, as a click would make it; it counts as the player's, and Undo takes it
// back.
void THintPanel::PlayHint()
{
    const TEdgePos edge = hint_.Move.Edge;
    HideHint();
    model_.Game().ClearTrace(); // as a click's release does: the solved test traces afresh
    model_.HintShown();
    if (hint_.Move.State == esLine)
        model_.Raise(edge.Row, edge.Col);
    else
        model_.Lower(edge.Row, edge.Col);
}

void THintPanel::HideHint()
{
    hintJob_.Cancel();
    rewindJob_.Cancel();
    line_->hide();
    if (!showingHint_) return;
    showingHint_ = false;
    board_.DrawBoard();
}

} // namespace quarvel
