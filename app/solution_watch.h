#pragma once

#include "background_job.h"
#include "solver/deduce.h"
#include "solver/solver.h"

#include <QObject>

#include <functional>

namespace quarvel {

// Counts the answers of the clues being edited in a background job, so the window never
// waits for it, and when there is exactly one, finds the puzzle's level in a second job,
// then its difficulty score in a third: the level shows at once, the score, which solves
// the puzzle move by move, when it comes. A new request cancels the ones before; only the
// newest answer, level and score are reported.
// A count that fails (out of memory, a broken check) is reported as such: the worker never
// takes the program down with it.
class TSolutionWatch : public QObject {
    Q_OBJECT

public:
    using TCounter = std::function<TSolveResult(const TClueGrid&, std::stop_token)>;
    // The weakest level that solves the clues, kBeyond when none does.
    using TGrader = std::function<int(const TClueGrid&, std::stop_token)>;
    static constexpr int kBeyond = -1;
    // The difficulty score of clues with their one answer (TDifficultyProfile's), or kNoScore.
    using TScorer = std::function<int(const TClueGrid&, const TLoopEdges&, std::stop_token)>;
    static constexpr int kNoScore = -1;

    explicit TSolutionWatch(QObject* parent = nullptr);

    void SetCounter(TCounter counter) { counter_ = std::move(counter); } // CountSolutions by default
    void SetGrader(TGrader grader) { grader_ = std::move(grader); } // LevelOf by default
    void SetScorer(TScorer scorer) { scorer_ = std::move(scorer); } // ProfileOf by default

    void Restart(TClueGrid clues);
    void Cancel();
    bool Running() const { return job_.Running() || gradeJob_.Running() || scoreJob_.Running(); }

signals:
    void Finished(const quarvel::TSolveResult& result);
    void Failed(const QString& reason);
    void Graded(int level); // a TRuleFamily, or kBeyond
    void GradeFailed(const QString& reason); // the count shown stays, without its level
    void Scored(int score);
    void ScoreFailed(const QString& reason); // the level shown stays, without its score

private:
    void Counted(const QVariant& result);
    void Grade();
    void Score();

    TCounter counter_;
    TGrader grader_;
    TScorer scorer_;
    TClueGrid clues_; // of the newest request, for its grading
    TLoopEdges answer_; // its one answer, once counted, for its score
    // Last: stopped and joined before the functions they call go.
    TBackgroundJob job_;
    TBackgroundJob gradeJob_;
    TBackgroundJob scoreJob_;
};

} // namespace quarvel
