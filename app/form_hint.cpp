// The hint button: the player's mistakes against the one answer, or the next move the
// weakest rules decide, found in the background and shown on the board with a line of
// text; a second press plays that move through the ordinary move rules.
#include "form_main.h"

#include "error_dispatch.h"
#include "generate_dialog.h"
#include "hint_text.h"
#include "solver/known_edges.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

namespace quarvel {

void TFormMain::ConnectHints()
{
    qRegisterMetaType<THint>("quarvel::THint");
    connect(&hintJob_, &TBackgroundJob::Finished, this, [this](const QVariant& result) {
        Guarded([&] { HintFound(result.value<THint>()); });
    });
    connect(&hintJob_, &TBackgroundJob::Failed, this, [this](const QString& reason) {
        Guarded([&] {
            ui_.LabelHint->setText(tr("ヒントを探せませんでした：%1").arg(reason));
            ui_.LabelHint->show();
        });
    });
}

void TFormMain::ButtonHintClick()
{
    if (model_.Mode() != mdPlay) return;
    if (showingHint_ && hint_.Kind == hkMove && hintAt_ == model_.Game().HistoryCount) {
        PlayHint();
        return;
    }
    HideHint();
    ui_.LabelHint->setText(tr("ヒントを探しています…"));
    ui_.LabelHint->show();
    hintAt_ = model_.Game().HistoryCount;
    hintJob_.Restart([clues = CluesOf(model_.Game()), position = KnownEdgesOf(model_.Game())](
                         std::stop_token stop, const TProgressReport&) {
        return QVariant::fromValue(FindHint(clues, position, stop));
    });
}

void TFormMain::HintFound(const THint& hint)
{
    if (model_.Mode() != mdPlay || hintAt_ != model_.Game().HistoryCount || hint.Kind == hkCancelled) return;
    hint_ = hint;
    showingHint_ = true;
    // Seeing the move or the mistakes is help, whether or not the hint is then played.
    if (hint.Kind == hkMove || hint.Kind == hkMistakes) model_.HintShown();
    QString text;
    switch (hint.Kind) {
    case hkMove: {
        const QString state = hint.Move.State == esLine ? tr("線") : tr("×");
        if (hint.FromAnswer) {
            text = tr("推論では決まりません．答えでは，この辺は%1です．もう一度押すと打ちます．").arg(state);
        } else {
            const TMoveReason& reason = hint.Reason;
            const int clue = reason.Cells.empty() ? 0 : model_.Game().Board(reason.Cells[0].Row, reason.Cells[0].Col).Value;
            text = THintText::MoveLine(TGenerateDialog::LevelName(hint.Move.Family),
                THintText::Reason(reason.Kind, clue), hint.Move.State == esLine);
        }
        break;
    }
    case hkMistakes:
        text = tr("%1 か所が答えと合いません（どこが正しいかは言いません）．").arg(hint.Wrong.size());
        break;
    case hkSolved:
        text = tr("線はもう全部引けています．");
        break;
    case hkNoAnswer:
        text = tr("この問題には答えがありません．");
        break;
    case hkSeveral:
    case hkCancelled:
        text = tr("この問題は答えが一つではないので，ヒントは出せません．");
        break;
    }
    ui_.LabelHint->setText(text);
    ui_.LabelHint->show();
    ShowHintMarks();
}

// The hint's marks over the board; a whole redraw while the hint shows puts them back.
void TFormMain::ShowHintMarks()
{
    if (!showingHint_) return;
    if (hint_.Kind == hkMove) {
        if (!hint_.FromAnswer) MarkReason(hint_.Reason);
        MarkEdges({hint_.Move.Edge}, renderer_.Palette().HintMove);
    } else if (hint_.Kind == hkMistakes) {
        std::vector<TEdgePos> wrong;
        for (const TKnownEdge& known : hint_.Wrong)
            wrong.push_back(known.Edge);
        MarkEdges(wrong, renderer_.Palette().HintWrong);
    }
}

// What the rule looks at: its clues outlined, its dots marked, in the hint's colour.
void TFormMain::MarkReason(const TMoveReason& reason)
{
    for (const TLatticePos& cell : reason.Cells)
        renderer_.HighlightCell(cell.Row, cell.Col, renderer_.Palette().HintMove);
    for (const TLatticePos& dot : reason.Dots)
        renderer_.HighlightDot(dot.Row, dot.Col, renderer_.Palette().HintMove);
}

// The hinted move, as a click would make it; it counts as the player's, and Undo takes it
// back.
void TFormMain::PlayHint()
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

// Games saved after a hint are remembered by their text, outside the file, so that the file
// stays as any reader expects it and the game still sets no record once opened again.
THintedGames TFormMain::HintedGames()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return THintedGames((folder + QStringLiteral("/hinted-games.txt")).toStdString());
}

// A list that cannot be read keeps no game from opening: the list only adds to what the
// game itself says.
bool TFormMain::WasHinted(const TLineList& gameText)
{
    try {
        return HintedGames().Contains(gameText.Text());
    } catch (const FileError&) {
        return false;
    }
}

void TFormMain::HideHint()
{
    hintJob_.Cancel();
    ui_.LabelHint->hide();
    if (!showingHint_) return;
    showingHint_ = false;
    DrawBoard();
}

} // namespace quarvel
