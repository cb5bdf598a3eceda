#include "solution_watch.h"

#include "solver/level_solver.h"

namespace quarvel {

TSolutionWatch::TSolutionWatch(QObject* parent)
    : QObject(parent)
    , counter_([](const TClueGrid& clues, std::stop_token stop) { return CountSolutions(clues, stop); })
    , grader_([](const TClueGrid& clues, std::stop_token stop) {
        const std::optional<TRuleFamily> level = LevelOf(clues, stop);
        return level ? static_cast<int>(*level) : kBeyond;
    })
{
    qRegisterMetaType<TSolveResult>("quarvel::TSolveResult");
    connect(&job_, &TBackgroundJob::Finished, this, &TSolutionWatch::Counted);
    connect(&job_, &TBackgroundJob::Failed, this, &TSolutionWatch::Failed);
    connect(&gradeJob_, &TBackgroundJob::Finished, this, [this](const QVariant& level) {
        if (level.isValid()) emit Graded(level.toInt());
    });
    // A count already shown stays: the level is only left out.
    connect(&gradeJob_, &TBackgroundJob::Failed, this, &TSolutionWatch::GradeFailed);
}

void TSolutionWatch::Restart(TClueGrid clues)
{
    gradeJob_.Cancel();
    clues_ = clues;
    job_.Restart([counter = counter_, clues = std::move(clues)](std::stop_token stop,
                     const TProgressReport&) { return QVariant::fromValue(counter(clues, stop)); });
}

void TSolutionWatch::Cancel()
{
    job_.Cancel();
    gradeJob_.Cancel();
}

void TSolutionWatch::Counted(const QVariant& result)
{
    const TSolveResult count = result.value<TSolveResult>();
    if (count.Cancelled) return;
    emit Finished(count);
    if (count.Count != scOne) return;
    gradeJob_.Restart([grader = grader_, clues = clues_](std::stop_token stop, const TProgressReport&) {
        const int level = grader(clues, stop);
        return stop.stop_requested() ? QVariant() : QVariant(level);
    });
}

} // namespace quarvel
