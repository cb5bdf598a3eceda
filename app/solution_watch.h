#pragma once

#include "solver/solver.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace quarvel {

// Counts the answers of the clues being edited in a worker thread, so the window never
// waits for it. A new request cancels the one before; only the newest answer is reported.
// A count that fails (out of memory, a broken check) is reported as such: the worker never
// takes the program down with it.
class TSolutionWatch : public QObject {
    Q_OBJECT

public:
    using TCounter = std::function<TSolveResult(const TClueGrid&, std::stop_token)>;

    explicit TSolutionWatch(QObject* parent = nullptr);
    ~TSolutionWatch() override; // stops and joins every worker

    void SetCounter(TCounter counter) { counter_ = std::move(counter); } // CountSolutions by default

    void Restart(TClueGrid clues);
    void Cancel();
    bool Running() const { return running_; }

signals:
    void Finished(const quarvel::TSolveResult& result);
    void Failed(const QString& reason);

private:
    struct TWorker {
        std::jthread Thread;
        std::shared_ptr<std::atomic<bool>> Done;
    };
    void Retire();
    void Deliver(uint64_t generation, const TSolveResult& result);
    void DeliverFailure(uint64_t generation, const QString& reason);

    std::vector<TWorker> retired_; // cancelled, joined once they have stopped
    TCounter counter_;
    TWorker current_;
    uint64_t generation_ = 0;
    bool running_ = false;
};

} // namespace quarvel
