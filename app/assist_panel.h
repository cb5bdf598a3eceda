#pragma once

#include "assist_marks.h"
#include "background_job.h"
#include "solver/assistant.h"

#include <QObject>

#include <functional>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;

namespace quarvel {

class TBoardDisplay;
class TPlayModel;
struct TMainControls;

// What the author's assistant found for the clues of one count.
struct TAssistFinding {
    enum TKind { afNothing, afAdditions, afConflict, afRemovals } Kind = afNothing;
    std::vector<TClueAt> Clues; // to add
    std::vector<TCellPos> Cells; // that cannot all hold, or that can go
    bool Possible = true; // additions: some do leave one answer
    bool Cancelled = false;
};

// What the assistant is asked for: the clues as they are, the answer to follow (additions),
// the level to keep (removals) and the symmetry to keep.
struct TAssistRequest {
    TAssistFinding::TKind Kind = TAssistFinding::afNothing;
    TClueGrid Clues;
    TLoopEdges Answer;
    TRuleFamily Level = rfEasy;
    TSymmetry Symmetry = syNone;
};
using TAssistant = std::function<TAssistFinding(const TAssistRequest&, std::stop_token)>;
// The solver's assistant: ProposeAdditions, FindConflict or ProposeRemovals, as asked.
TAssistFinding Assist(const TAssistRequest& request, std::stop_token stop);

// The author's assistant beside the answer count. Once the count is known it works in a
// background job of its own, so the window never waits: with several answers the fewest
// clues to add that leave the chosen one of the two answers shown, with no answer the
// clues that cannot all hold, with one answer the clues that can go keeping the level
// chosen, each keeping the symmetry the editor follows. What it finds is marked over the
// board and told in a line; its additions and removals are the play model's proposal,
// which the Assist command makes as one step. A change of the clues drops it all and stops
// the job.
class TAssistPanel : public QObject {
    Q_OBJECT

public:
    TAssistPanel(TPlayModel& model, TBoardDisplay& board, TMainControls& ui);

    void SetAssistant(TAssistant assistant) { assistant_ = std::move(assistant); } // Assist by default

    void Drop(); // the clues changed: what was found is stale
    void Counted(const TSolveResult& result);
    void Graded(int level); // a TRuleFamily, or TSolutionWatch::kBeyond
    // Its own job, or the level it waits for, could not be finished: it says why.
    void Failed(const QString& reason);
    void Rerun(); // a choice changed: the answer, the level or the symmetry
    void ChooseLevel(int level); // the author's, a TRuleFamily
    void FollowMode(); // the line shows and the job runs while editing only
    void PlaceLine(); // after a whole redraw
    bool Running() const { return job_.Running(); }
    const TAssistFinding& Finding() const { return finding_; }

private:
    void Run(TAssistFinding::TKind kind);
    TBackgroundJob::TWork Work(TAssistFinding::TKind kind, int answer) const;
    void Found(const TAssistFinding& finding);
    void ShowFinding();
    QString FindingLine(int count) const;
    void Tell(const QString& text);
    void ShowLevels(int own);
    void ShowChoices(bool answers, bool levels);
    void NameButton();
    TSymmetry Symmetry() const;
    std::optional<TRuleFamily> KeptLevel() const;

    TPlayModel& model_;
    TBoardDisplay& board_;
    TMainControls& ui_;
    static constexpr int kNoLevel = -2; // not graded yet; TSolutionWatch::kBeyond is -1
    bool counted_ = false; // the count of the clues as they are is known
    bool waiting_ = false; // for the editor's return, to look again
    TSolveResult answers_;
    int level_ = kNoLevel; // of the one answer
    std::optional<TRuleFamily> levelChosen_; // by the author, kept between counts
    uint64_t revision_ = 0; // of the clues the job looks at
    TAssistFinding finding_;
    TAssistant assistant_;
    TBackgroundJob job_; // last: stopped and joined before the rest goes
};

} // namespace quarvel

Q_DECLARE_METATYPE(quarvel::TAssistFinding)
