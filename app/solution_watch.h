#pragma once

#include "background_job.h"
#include "solver/solver.h"

#include <QObject>

#include <functional>

namespace quarvel {

// Counts the answers of the clues being edited in a background job, so the window never
// waits for it. A new request cancels the one before; only the newest answer is reported.
// A count that fails (out of memory, a broken check) is reported as such: the worker never
// takes the program down with it.
class TSolutionWatch : public QObject {
    Q_OBJECT

public:
    using TCounter = std::function<TSolveResult(const TClueGrid&, std::stop_token)>;

    explicit TSolutionWatch(QObject* parent = nullptr);

    void SetCounter(TCounter counter) { counter_ = std::move(counter); } // CountSolutions by default

    void Restart(TClueGrid clues);
    void Cancel() { job_.Cancel(); }
    bool Running() const { return job_.Running(); }

signals:
    void Finished(const quarvel::TSolveResult& result);
    void Failed(const QString& reason);

private:
    void Counted(const QVariant& result);

    TCounter counter_;
    TBackgroundJob job_; // last: stopped and joined before the counter goes
};

} // namespace quarvel
