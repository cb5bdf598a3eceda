#pragma once

#include "background_job.h"
#include "solver/hint.h"

#include <QObject>

#include <functional>
#include <stop_token>

class QLabel;

namespace quarvel {

class TBoardDisplay;
class TPlayModel;

// The hint: the player's mistakes against the one answer, or the next move the weakest
// rules decide, found in the background and shown on the board with a line of text; a
// second press plays that move through the ordinary move rules. A move only a guess finds
// is shown as its chain first: each press one step further, drawn over the board in the
// trial colour, up to the failure; the press after that plays the move.
class THintPanel : public QObject {
    Q_OBJECT

public:
    THintPanel(TPlayModel& model, TBoardDisplay& board, QLabel* line);

    void HintClick();
    // Takes back the moves after the last position that agrees with the one answer, found
    // in the background, and says how many on the hint's line.
    void RewindClick();
    void HideHint();
    void ShowNote(const QString& text) { Tell(text); } // on the hint's line, until the next hint or move
    void ShowHintMarks(); // the hint's marks over the board, after a whole redraw
    bool Showing() const { return showingHint_; }
    bool Finding() const { return hintJob_.Running() || rewindJob_.Running(); }
    // What the hint's job asks: FindHint unless a test gives another.
    using TFinder = std::function<THint(const TClueGrid&, const TKnownEdges&, std::stop_token)>;
    void SetFinder(TFinder finder) { finder_ = std::move(finder); }
    // How far the chain is shown: 0 the supposition, then each step, at the end the
    // failure; -1 for a hint without a chain.
    int ChainShown() const { return showingHint_ ? chainAt_ : -1; }

signals:
    // The line's link to the guide's page of the technique that explains the move.
    void TechniqueAsked(const QString& id);

private:
    void HintFound(const THint& hint);
    void AnswerFound(const TSolveResult& count);
    void Tell(const QString& text);
    QString HintLine(const THint& hint) const;
    void MarkReason(const TMoveReason& reason);
    QString ChainLine() const;
    void MarkChain();
    int ClueAt(TLatticePos cell) const;
    std::vector<TLatticePos> MarkedPlaces() const;
    void ShowLine(const QString& text, std::string_view technique = {});
    void PlaceLine();
    void PlayHint();

    TPlayModel& model_;
    TBoardDisplay& board_;
    QLabel* line_;
    TBackgroundJob hintJob_;
    TFinder finder_ = [](const TClueGrid& clues, const TKnownEdges& position, std::stop_token stop) {
        return FindHint(clues, position, stop);
    };
    TBackgroundJob rewindJob_; // the answer the moves are told against
    int rewindAt_ = -1; // the history's length when the rewind was asked for
    THint hint_;
    bool showingHint_ = false;
    int hintAt_ = -1; // the history's length when the hint was found
    int chainAt_ = -1; // as ChainShown
};

} // namespace quarvel
