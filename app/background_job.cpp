#include "background_job.h"

#include "error_text.h"

#include <QMetaObject>

#include <utility>

namespace quarvel {

struct TBackgroundJob::TRun {
    uint64_t Generation = 0;
    std::atomic<bool> Ended {false};
    std::mutex Lock; // guards the figures below
    uint64_t Done = 0;
    uint64_t Total = 0;
    bool ProgressPosted = false; // a delivery is on its way and will read the latest figures
};

TBackgroundJob::TBackgroundJob(QObject* parent)
    : QObject(parent)
{
}

TBackgroundJob::~TBackgroundJob()
{
    Cancel();
    retired_.clear(); // each jthread asks its worker to stop and joins it
}

void TBackgroundJob::Restart(TWork work)
{
    Cancel();
    auto run = std::make_shared<TRun>();
    run->Generation = ++generation_;
    running_ = true;
    current_.Run = run;
    current_.Thread = std::jthread([this, run, work = std::move(work)](std::stop_token stop) mutable {
        Perform(std::move(work), stop, run);
        run->Ended.store(true);
    });
}

void TBackgroundJob::Cancel()
{
    ++generation_; // whatever is already on its way is dropped
    running_ = false;
    if (current_.Thread.joinable()) {
        current_.Thread.request_stop();
        retired_.push_back(std::move(current_));
        current_ = {};
    }
    Retire();
}

// On the worker. The work is destroyed here, after its outcome is on its way.
void TBackgroundJob::Perform(TWork work, const std::stop_token& stop, const std::shared_ptr<TRun>& run)
{
    const uint64_t generation = run->Generation;
    const TProgressReport report = [this, run](uint64_t done, uint64_t total) { Report(run, done, total); };
    try {
        QVariant result = work(stop, report);
        if (stop.stop_requested()) return; // stopped from here: no one waits for it
        QMetaObject::invokeMethod(
            this, [this, generation, result = std::move(result)] { Deliver(generation, result); },
            Qt::QueuedConnection);
    } catch (...) {
        // Worded on the window's thread, as every error the user reads.
        QMetaObject::invokeMethod(
            this, [this, generation, error = std::current_exception()] { DeliverFailure(generation, error); },
            Qt::QueuedConnection);
    }
}

// On the worker: one delivery on its way at a time, so that a work that reports on every
// step does not flood the window's event queue.
void TBackgroundJob::Report(const std::shared_ptr<TRun>& run, uint64_t done, uint64_t total)
{
    {
        const std::lock_guard lock(run->Lock);
        run->Done = done;
        run->Total = total;
        if (std::exchange(run->ProgressPosted, true)) return;
    }
    QMetaObject::invokeMethod(
        this, [this, run] { DeliverProgress(*run); }, Qt::QueuedConnection);
}

void TBackgroundJob::DeliverProgress(TRun& run)
{
    uint64_t done;
    uint64_t total;
    {
        const std::lock_guard lock(run.Lock);
        done = run.Done;
        total = run.Total;
        run.ProgressPosted = false;
    }
    if (run.Generation == generation_ && running_) emit Progress(done, total);
}

void TBackgroundJob::Deliver(uint64_t generation, const QVariant& result)
{
    if (generation != generation_ || !running_) return;
    running_ = false;
    Retire();
    emit Finished(result);
}

void TBackgroundJob::DeliverFailure(uint64_t generation, const std::exception_ptr& error)
{
    if (generation != generation_ || !running_) return;
    running_ = false;
    Retire();
    emit Failed(TErrorText::Of(error));
}

// Joins the stopped workers that have already ended; the others are left running until
// they notice, which is up to their work.
void TBackgroundJob::Retire()
{
    std::erase_if(retired_, [](const TWorker& worker) { return worker.Run->Ended.load(); });
}

} // namespace quarvel
