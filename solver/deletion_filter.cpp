#include "deletion_filter.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <thread>

namespace quarvel {

namespace {

// How the steps so far went, to guess the next ones: the chance that a step drops its
// candidate after a step that dropped one and after a step that kept one, the recent steps
// weighing more. Runs of either are common: the far clues of a neighbourhood go, the near
// ones stay.
class TGuess {
public:
    double DropAfter(bool dropped) const
    {
        const double* seen = seen_[dropped];
        return (seen[1] + 1) / (seen[0] + seen[1] + 2);
    }
    void Saw(bool before, bool dropped)
    {
        for (auto& row : seen_)
            for (double& count : row)
                count *= kFade;
        seen_[before][dropped] += 1;
    }

private:
    static constexpr double kFade = 0.9;
    double seen_[2][2] = {};
};

// A step tried ahead: the steps between the walk's next one and it, as guessed.
struct TNode {
    std::vector<bool> Path; // each step before it: dropped or not
    std::vector<TCellPos> Rest;
    TCellPos Candidate;
    bool Known = false; // kept without a test
    double Chance = 0; // that the walk comes to it, as last guessed
    std::stop_source Stop; // asked when the walk leaves its path
    std::optional<TDropTrial> Trial; // under the filter's lock
};
using TNodes = std::map<std::vector<bool>, std::shared_ptr<TNode>>;

// The steps ahead run on a few workers without a pause: whenever a test ends, a worker
// takes the likeliest step not yet tried, and when the walk takes a step, the steps on the
// path it left are stopped. A test that ended shows which way its step went, so what is
// tried beyond it follows its outcome rather than a guess. No worker waits for a round of
// guesses to end, and a long test holds up only the steps that need its outcome.
class TFilter {
public:
    TFilter(std::vector<TCellPos> cells, const std::vector<TCellPos>& candidates, const TDropTest& test,
        const TDropKnown& known, const std::stop_token& stop, int threads)
        : candidates_(candidates)
        , test_(test)
        , known_(known)
        , stop_(stop)
        , threads_(std::clamp(threads, 1, std::max(1, static_cast<int>(candidates.size()))))
    {
        result_.Cells = std::move(cells);
    }

    TFiltered Run(const std::vector<TCellPos>& given)
    {
        const std::stop_callback onStop(stop_, [this] {
            const std::lock_guard lock(mutex_); // the walk is waiting or looks at the stop next
            walk_.notify_all();
        });
        std::vector<std::jthread> workers;
        for (int k = 0; k < threads_; ++k)
            workers.emplace_back([this] { Work(); });
        {
            std::unique_lock lock(mutex_);
            Walk(lock);
            for (const auto& [path, node] : live_)
                node->Stop.request_stop();
            quit_ = true;
        }
        work_.notify_all();
        workers.clear();
        // the steps went from the last candidate to the first: told in the order given
        const auto place = [&](TCellPos c) { return std::find(given.begin(), given.end(), c) - given.begin(); };
        std::sort(result_.Undecided.begin(), result_.Undecided.end(),
            [&](TCellPos a, TCellPos b) { return place(a) < place(b); });
        return std::move(result_);
    }

private:
    static constexpr int kMostLooked = 256; // steps looked at in one choice of the next to try

    // Takes the steps in order, each once its outcome is known.
    void Walk(std::unique_lock<std::mutex>& lock)
    {
        while (next_ < candidates_.size()) {
            if (stop_.stop_requested()) {
                result_.Ended = true;
                return;
            }
            Choose();
            TNode& node = *live_.at({});
            if (!node.Known && known_(node.Rest)) {
                node.Known = true;
                node.Stop.request_stop();
            }
            if (!node.Known && !node.Trial) {
                walk_.wait(lock); // until some test ends: a worker is free
                continue;
            }
            if (!Take(node, lock)) return;
        }
    }

    // The step at the walk, whose outcome is known; false when it ends the filter. What the
    // step leaves is committed without the lock: it may ask the filter to stop.
    bool Take(TNode& node, std::unique_lock<std::mutex>& lock)
    {
        bool dropped = false;
        if (!node.Known) {
            TDropTrial trial = std::move(*node.Trial);
            if (trial.Outcome == TDrop::End) {
                result_.Ended = true;
                return false;
            }
            if (trial.Commit) {
                lock.unlock();
                trial.Commit();
                lock.lock();
            }
            dropped = trial.Outcome == TDrop::Drop;
            if (dropped) result_.Cells = node.Rest;
            if (trial.Outcome == TDrop::Undecided) result_.Undecided.push_back(node.Candidate);
            guess_.Saw(last_, dropped);
            last_ = dropped;
        }
        ++next_;
        TNodes ahead;
        for (auto& [path, later] : live_) {
            if (path.empty()) continue;
            if (path.front() != dropped) {
                later->Stop.request_stop();
                continue;
            }
            later->Path.erase(later->Path.begin());
            ahead.emplace(later->Path, std::move(later));
        }
        live_ = std::move(ahead);
        return true;
    }

    // Adds the likeliest steps not tried yet to the work, until as many are being tried as
    // there are workers: through the steps that ended, the way they went.
    void Choose()
    {
        int trying = 0;
        for (const auto& [path, node] : live_)
            if (!node->Known && !node->Trial) ++trying;
        using TChance = std::pair<double, std::vector<bool>>;
        std::priority_queue<TChance> frontier;
        frontier.push({1.0, {}});
        for (int looked = 0; !frontier.empty() && trying < threads_ && looked < kMostLooked; ++looked) {
            auto [chance, path] = frontier.top();
            frontier.pop();
            if (next_ + path.size() >= candidates_.size()) continue;
            std::shared_ptr<TNode>& node = live_[path];
            if (!node) {
                node = std::make_shared<TNode>();
                node->Path = path;
                node->Rest = RestAfter(path);
                node->Candidate = candidates_[next_ + path.size()];
                node->Known = known_(node->Rest);
                if (!node->Known) {
                    queue_.push_back(node);
                    ++trying;
                    work_.notify_one();
                }
            }
            node->Chance = chance;
            const bool before = path.empty() ? last_ : path.back();
            path.push_back(false);
            if (node->Known || (node->Trial && node->Trial->Outcome != TDrop::Drop)) {
                if (node->Known || node->Trial->Outcome != TDrop::End) frontier.push({chance, path});
                continue;
            }
            const double drop = node->Trial ? 1 : guess_.DropAfter(before);
            if (drop < 1) frontier.push({chance * (1 - drop), path});
            path.back() = true;
            frontier.push({chance * drop, path});
        }
    }

    std::vector<TCellPos> RestAfter(const std::vector<bool>& path) const
    {
        std::vector<TCellPos> rest = result_.Cells;
        const auto drop = [&](TCellPos c) {
            const auto at = std::find(rest.begin(), rest.end(), c);
            if (at != rest.end()) rest.erase(at);
        };
        for (size_t k = 0; k < path.size(); ++k)
            if (path[k]) drop(candidates_[next_ + k]);
        drop(candidates_[next_ + path.size()]);
        return rest;
    }

    // A worker: the likeliest step waiting, each in turn, until the walk is over.
    void Work()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            work_.wait(lock, [&] { return quit_ || !queue_.empty(); });
            if (quit_) return;
            const auto likeliest = std::max_element(queue_.begin(), queue_.end(),
                [](const auto& a, const auto& b) { return a->Chance < b->Chance; });
            const std::shared_ptr<TNode> node = std::move(*likeliest);
            queue_.erase(likeliest);
            if (node->Stop.stop_requested()) continue; // the walk left it before it began
            lock.unlock();
            TDropTrial trial = test_(node->Rest, node->Candidate, node->Stop.get_token());
            lock.lock();
            node->Trial = std::move(trial);
            walk_.notify_all();
        }
    }

    const std::vector<TCellPos>& candidates_;
    const TDropTest& test_;
    const TDropKnown& known_;
    const std::stop_token& stop_;
    const int threads_;
    TFiltered result_;
    size_t next_ = 0; // the candidate of the walk's next step
    TGuess guess_;
    bool last_ = false; // whether the last step taken dropped its candidate
    std::mutex mutex_;
    std::condition_variable walk_; // a test ended, or a stop was asked
    std::condition_variable work_; // a step waits, or the walk is over
    TNodes live_; // the steps tried or known on the path of the walk, by their path from it
    std::vector<std::shared_ptr<TNode>> queue_; // waiting for a worker
    bool quit_ = false;
};

} // namespace

TFiltered FilterInParallel(std::vector<TCellPos> cells, const std::vector<TCellPos>& candidates,
    const TDropTest& test, const TDropKnown& known, const std::stop_token& stop, int threads)
{
    const std::vector<TCellPos> given = cells;
    return TFilter(std::move(cells), candidates, test, known, stop, threads).Run(given);
}

int FilterThreads()
{
    constexpr unsigned kMost = 16;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMost));
}

} // namespace quarvel
