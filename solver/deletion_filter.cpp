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

// A step tried ahead: the steps between the round's first and it, as guessed.
struct TNode {
    std::vector<bool> Path; // each step before it: dropped or not
    std::vector<TCellPos> Rest;
    TCellPos Candidate;
    bool Tested = false; // a thread tries it; otherwise it was known to keep
    std::optional<TDropTrial> Trial; // under the round's lock
};

class TFilter {
public:
    TFilter(std::vector<TCellPos> cells, const std::vector<TCellPos>& candidates, const TDropTest& test,
        const TDropKnown& known, const std::stop_token& stop, int threads)
        : candidates_(candidates)
        , test_(test)
        , known_(known)
        , stop_(stop)
        , threads_(std::max(threads, 1))
    {
        result_.Cells = std::move(cells);
    }

    TFiltered Run(const std::vector<TCellPos>& given)
    {
        while (next_ < candidates_.size() && !result_.Ended) {
            if (stop_.stop_requested()) result_.Ended = true;
            else Round();
        }
        // the steps went from the last candidate to the first: told in the order given
        const auto place = [&](TCellPos c) { return std::find(given.begin(), given.end(), c) - given.begin(); };
        std::sort(result_.Undecided.begin(), result_.Undecided.end(),
            [&](TCellPos a, TCellPos b) { return place(a) < place(b); });
        return std::move(result_);
    }

private:
    static constexpr size_t kMostKnown = 256; // steps known to keep, looked ahead in one round

    // The steps to try in this round, the likeliest first, as many as there are threads.
    std::vector<std::unique_ptr<TNode>> Choose() const
    {
        using TChance = std::pair<double, std::vector<bool>>;
        std::priority_queue<TChance> frontier;
        frontier.push({1.0, {}});
        std::vector<std::unique_ptr<TNode>> nodes;
        int tested = 0;
        while (!frontier.empty() && tested < threads_ && nodes.size() < kMostKnown) {
            auto [chance, path] = frontier.top();
            frontier.pop();
            if (next_ + path.size() >= candidates_.size()) continue;
            auto node = std::make_unique<TNode>(
                TNode {path, RestAfter(path), candidates_[next_ + path.size()], false, std::nullopt});
            node->Tested = !known_(node->Rest);
            const double drop = node->Tested ? guess_.DropAfter(path.empty() ? last_ : path.back()) : 0;
            path.push_back(false);
            frontier.push({chance * (1 - drop), path});
            if (node->Tested) {
                path.back() = true;
                frontier.push({chance * drop, path});
                ++tested;
            }
            nodes.push_back(std::move(node));
        }
        return nodes;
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

    void Round()
    {
        const std::vector<std::unique_ptr<TNode>> nodes = Choose();
        std::map<std::vector<bool>, TNode*> byPath;
        for (const auto& node : nodes)
            byPath[node->Path] = node.get();
        std::mutex mutex;
        std::condition_variable done;
        std::vector<std::jthread> workers;
        for (const auto& node : nodes) {
            if (!node->Tested) continue;
            workers.emplace_back([&, node = node.get()](std::stop_token stop) {
                TDropTrial trial = test_(node->Rest, node->Candidate, stop);
                const std::lock_guard lock(mutex);
                node->Trial = std::move(trial);
                done.notify_all();
            });
        }
        {
            const std::stop_callback onStop(stop_, [&] {
                for (std::jthread& worker : workers)
                    worker.request_stop();
            });
            Walk(byPath, mutex, done);
        }
        for (std::jthread& worker : workers)
            worker.request_stop(); // the steps beyond the walk were guessed wrong or not needed
    }

    // Takes the steps tried, in order, as far as they were guessed right.
    void Walk(const std::map<std::vector<bool>, TNode*>& byPath, std::mutex& mutex, std::condition_variable& done)
    {
        std::vector<bool> path;
        for (auto at = byPath.find(path); at != byPath.end(); at = byPath.find(path)) {
            TNode& node = *at->second;
            const TCellPos candidate = candidates_[next_];
            if (known_(node.Rest)) {
                path.push_back(false);
                ++next_;
                continue;
            }
            if (!node.Tested) return;
            TDropTrial trial;
            {
                std::unique_lock lock(mutex);
                done.wait(lock, [&] { return node.Trial.has_value(); });
                trial = std::move(*node.Trial);
            }
            if (trial.Outcome == TDrop::End) {
                result_.Ended = true;
                return;
            }
            if (trial.Commit) trial.Commit();
            const bool dropped = trial.Outcome == TDrop::Drop;
            if (dropped) result_.Cells = node.Rest;
            if (trial.Outcome == TDrop::Undecided) result_.Undecided.push_back(candidate);
            guess_.Saw(last_, dropped);
            last_ = dropped;
            path.push_back(dropped);
            ++next_;
        }
    }

    const std::vector<TCellPos>& candidates_;
    const TDropTest& test_;
    const TDropKnown& known_;
    const std::stop_token& stop_;
    const int threads_;
    TFiltered result_;
    size_t next_ = 0; // the candidate of the next step
    TGuess guess_;
    bool last_ = false; // whether the last step taken dropped its candidate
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
