#include "solution_watch.h"

namespace quarvel {

TSolutionWatch::TSolutionWatch(QObject* parent)
    : QObject(parent)
    , counter_([](const TClueGrid& clues, std::stop_token stop) { return CountSolutions(clues, stop); })
{
    qRegisterMetaType<TSolveResult>("quarvel::TSolveResult");
    connect(&job_, &TBackgroundJob::Finished, this, &TSolutionWatch::Counted);
    connect(&job_, &TBackgroundJob::Failed, this, &TSolutionWatch::Failed);
}

void TSolutionWatch::Restart(TClueGrid clues)
{
    job_.Restart([counter = counter_, clues = std::move(clues)](std::stop_token stop,
                     const TProgressReport&) { return QVariant::fromValue(counter(clues, stop)); });
}

void TSolutionWatch::Counted(const QVariant& result)
{
    const TSolveResult count = result.value<TSolveResult>();
    if (!count.Cancelled) emit Finished(count);
}

} // namespace quarvel
