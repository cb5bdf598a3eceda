#pragma once

#include "solver/solver.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace quarvel {

// Counts the answers of the clues being edited in a worker thread, so the window never
// waits for it. A new request cancels the one before; only the newest answer is reported.
class TSolutionWatch : public QObject {
    Q_OBJECT

public:
    explicit TSolutionWatch(QObject* parent = nullptr);
    ~TSolutionWatch() override; // stops and joins every worker

    void Restart(TClueGrid clues);
    void Cancel();
    bool Running() const { return running_; }

signals:
    void Finished(const quarvel::TSolveResult& result);

private:
    struct TWorker {
        std::jthread Thread;
        std::shared_ptr<std::atomic<bool>> Done;
    };
    void Retire();
    void Deliver(uint64_t generation, const TSolveResult& result);

    std::vector<TWorker> retired_; // cancelled, joined once they have stopped
    TWorker current_;
    uint64_t generation_ = 0;
    bool running_ = false;
};

} // namespace quarvel
