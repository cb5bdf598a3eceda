#include "solution_watch.h"

#include <QMetaObject>

#include <algorithm>

namespace quarvel {

TSolutionWatch::TSolutionWatch(QObject* parent)
    : QObject(parent)
    , counter_([](const TClueGrid& clues, std::stop_token stop) { return CountSolutions(clues, stop); })
{
    qRegisterMetaType<TSolveResult>("quarvel::TSolveResult");
}

TSolutionWatch::~TSolutionWatch()
{
    Cancel();
    retired_.clear(); // each jthread asks its worker to stop and joins it
}

void TSolutionWatch::Restart(TClueGrid clues)
{
    Cancel();
    const uint64_t generation = ++generation_;
    auto done = std::make_shared<std::atomic<bool>>(false);
    running_ = true;
    current_.Done = done;
    current_.Thread = std::jthread([this, generation, done, counter = counter_, clues = std::move(clues)](
                                       std::stop_token stop) {
        try {
            TSolveResult result = counter(clues, stop);
            if (!result.Cancelled)
                QMetaObject::invokeMethod(
                    this, [this, generation, result] { Deliver(generation, result); }, Qt::QueuedConnection);
        } catch (const std::exception& error) {
            const QString reason = QString::fromUtf8(error.what());
            QMetaObject::invokeMethod(
                this, [this, generation, reason] { DeliverFailure(generation, reason); },
                Qt::QueuedConnection);
        } catch (...) {
            QMetaObject::invokeMethod(
                this, [this, generation] { DeliverFailure(generation, QString()); }, Qt::QueuedConnection);
        }
        done->store(true);
    });
}

void TSolutionWatch::Cancel()
{
    ++generation_; // an answer already on its way is dropped
    running_ = false;
    if (current_.Thread.joinable()) {
        current_.Thread.request_stop();
        retired_.push_back(std::move(current_));
        current_ = {};
    }
    Retire();
}

// Joins the cancelled workers that have already stopped; the others are left running
// until they notice, which takes them a few milliseconds.
void TSolutionWatch::Retire()
{
    std::erase_if(retired_, [](const TWorker& worker) { return worker.Done->load(); });
}

void TSolutionWatch::Deliver(uint64_t generation, const TSolveResult& result)
{
    if (generation != generation_) return;
    running_ = false;
    Retire();
    emit Finished(result);
}

void TSolutionWatch::DeliverFailure(uint64_t generation, const QString& reason)
{
    if (generation != generation_) return;
    running_ = false;
    Retire();
    emit Failed(reason);
}

} // namespace quarvel
