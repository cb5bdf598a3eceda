#include "solution_watch.h"

#include "solver/level_solver.h"
#include "solver/profile.h"

namespace quarvel {

TSolutionWatch::TSolutionWatch(QObject* parent)
    : QObject(parent)
    , counter_([](const TClueGrid& clues, std::stop_token stop) { return CountSolutions(clues, stop); })
    , grader_([](const TClueGrid& clues, std::stop_token stop) {
        const std::optional<TRuleFamily> level = LevelOf(clues, stop);
        return level ? static_cast<int>(*level) : kBeyond;
    })
    , scorer_([](const TClueGrid& clues, const TLoopEdges& answer, std::stop_token stop) {
        const TDifficultyProfile profile = ProfileOf(clues, answer, stop);
        return profile.Unique && !profile.Cancelled ? profile.Score : kNoScore;
    })
{
    qRegisterMetaType<TSolveResult>("quarvel::TSolveResult");
    connect(&job_, &TBackgroundJob::Finished, this, &TSolutionWatch::Counted);
    connect(&job_, &TBackgroundJob::Failed, this, &TSolutionWatch::Failed);
    connect(&gradeJob_, &TBackgroundJob::Finished, this, [this](const QVariant& level) {
        if (!level.isValid()) return;
        emit Graded(level.toInt());
        Score();
    });
    // A count already shown stays: the level is only left out, and the score with it.
    connect(&gradeJob_, &TBackgroundJob::Failed, this, &TSolutionWatch::GradeFailed);
    connect(&scoreJob_, &TBackgroundJob::Finished, this, [this](const QVariant& score) {
        if (score.isValid() && score.toInt() != kNoScore) emit Scored(score.toInt());
    });
    connect(&scoreJob_, &TBackgroundJob::Failed, this, &TSolutionWatch::ScoreFailed);
}

void TSolutionWatch::Restart(TClueGrid clues)
{
    gradeJob_.Cancel();
    scoreJob_.Cancel();
    clues_ = clues;
    job_.Restart([counter = counter_, clues = std::move(clues)](std::stop_token stop,
                     const TProgressReport&) { return QVariant::fromValue(counter(clues, stop)); });
}

void TSolutionWatch::Cancel()
{
    job_.Cancel();
    gradeJob_.Cancel();
    scoreJob_.Cancel();
}

void TSolutionWatch::Counted(const QVariant& result)
{
    const TSolveResult count = result.value<TSolveResult>();
    if (count.Cancelled) return;
    emit Finished(count);
    if (count.Count != scOne) return;
    answer_ = count.Solutions.front();
    Grade();
}

void TSolutionWatch::Grade()
{
    gradeJob_.Restart([grader = grader_, clues = clues_](std::stop_token stop, const TProgressReport&) {
        const int level = grader(clues, stop);
        return stop.stop_requested() ? QVariant() : QVariant(level);
    });
}

void TSolutionWatch::Score()
{
    scoreJob_.Restart(
        [scorer = scorer_, clues = clues_, answer = answer_](std::stop_token stop, const TProgressReport&) {
            const int score = scorer(clues, answer, stop);
            return stop.stop_requested() ? QVariant() : QVariant(score);
        });
}

} // namespace quarvel
