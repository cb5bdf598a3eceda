#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace quarvel {

// How far a piece of work has got: `done` of `total` steps. The work may call it as often
// as it likes; the window hears the latest figures, not every call.
using TProgressReport = std::function<void(uint64_t done, uint64_t total)>;

// Runs work on a worker thread, so that the window never waits for it, and hands what
// comes of it to the window's thread by queued calls: progress, then a result or a failure.
// A new run stops the one before, and only the newest run is ever heard from: a stopped
// run's progress, result and failure are dropped, however late they come. An exception of
// the work is a failure, worded by TErrorText; it never takes the program down.
//
// To be used from the thread the job lives on. The work gets a stop token, which it should
// look at now and then, and a progress report valid while it runs.
class TBackgroundJob : public QObject {
    Q_OBJECT

public:
    using TWork = std::function<QVariant(std::stop_token stop, const TProgressReport& report)>;

    explicit TBackgroundJob(QObject* parent = nullptr);
    ~TBackgroundJob() override; // stops every worker and waits for it

    void Restart(TWork work);
    void Cancel();
    // From Restart until its result or failure is delivered, or Cancel.
    bool Running() const { return running_; }

signals:
    void Progress(quint64 done, quint64 total);
    void Finished(const QVariant& result);
    void Failed(const QString& reason);

private:
    struct TRun; // what a worker shares with the job
    struct TWorker {
        std::jthread Thread;
        std::shared_ptr<TRun> Run;
    };
    void Perform(TWork work, const std::stop_token& stop, const std::shared_ptr<TRun>& run);
    void Report(const std::shared_ptr<TRun>& run, uint64_t done, uint64_t total);
    void DeliverProgress(TRun& run);
    void Deliver(uint64_t generation, const QVariant& result);
    void DeliverFailure(uint64_t generation, const std::exception_ptr& error);
    void Retire();

    std::vector<TWorker> retired_; // stopped, joined once they have ended
    TWorker current_;
    uint64_t generation_ = 0;
    bool running_ = false;
};

} // namespace quarvel
