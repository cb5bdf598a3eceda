#include "assistant.h"

#include "block_check.h"
#include "deletion_filter.h"
#include "prober.h"
#include "search.h"
#include "search_state.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <thread>

namespace quarvel {

namespace {

enum TVerdict : uint8_t { vdRefuted, vdOpen, vdStopped };

struct TRefutation {
    TVerdict Verdict = vdOpen;
    int At = 0; // where the rules met the contradiction: a position of the solver's lattice
    int Sweeps = 0; // of probing, the last one included
};

// How far the rules probe: not at all, every open edge, or only the edges listed.
struct TProbing {
    int Sweeps = 0; // the most sweeps, each after the other rules have no more to decide
    bool Everywhere = false;
    std::vector<int> Edges; // when not everywhere
};

// The rules without a decision: the local ones and the block check until neither decides
// more, and with probing the edges tried each way on top, as the exact search starts.
// A contradiction here is a proof that the clues have no answer; no contradiction proves
// nothing. With `telling`, the probes that concluded something are added to it.
TRefutation RefuteByRules(const TClueGrid& clues, const TProbing& probing, const std::stop_token& stop,
    std::vector<int>* telling = nullptr)
{
    auto state = std::make_unique<TSearchState>(clues);
    state->WatchStop(&stop);
    TBlockCheck blocks(*state);
    int sweeps = 0;
    const auto failed = [&] {
        const bool stopped = state->Stopped() || stop.stop_requested();
        return TRefutation {stopped ? vdStopped : vdRefuted, state->ConflictAt(), sweeps};
    };
    for (;;) {
        if (!state->Propagate()) return failed();
        if (state->Closed()) return {};
        const int forced = blocks.Run(*state);
        if (forced < 0) return failed();
        if (forced > 0) continue;
        if (sweeps++ == probing.Sweeps) return {};
        const TProber::TOutcome outcome
            = TProber::Sweep(*state, stop, probing.Everywhere ? state->Edges() : probing.Edges, telling);
        if (outcome == TProber::poContradiction) return failed();
        if (outcome == TProber::poStopped) return {vdStopped, 0};
        if (outcome == TProber::poUnchanged || state->Closed()) return {};
    }
}

// A set of clues that has no answer, made minimal. When the rules alone refute the whole
// board, they refute a neighbourhood of where they met the contradiction too, and leave out
// every clue they can still refute the rest without, in a few orders at once; the search
// then decides each clue left of the smallest set: an answer without it keeps it, a proof of
// none leaves it out. Most of those searches find an answer at once, but any one of them
// can be as hard as a whole puzzle, so each first gets a limit of choices, and a clue whose
// search gives up is left for later passes with more choices, the last without a limit.
// The answers found on the way are kept: one may keep a clue of a later set without a
// search. Without a refutation by the rules, every clue of the whole board goes to the
// search. Every clue kept had an answer without it, at the time with more clues than in the
// end, so the set in the end has one without any one of its clues.
class TConflictSearch {
public:
    TConflictSearch(const TClueGrid& clues, std::stop_token stop)
        : clues_(clues)
        , stop_(std::move(stop))
    {
        for (int i = 1; i <= clues.Rows(); ++i)
            for (int j = 1; j <= clues.Cols(); ++j)
                if (clues.Clue(i, j) != kNoClue) all_.push_back({i, j});
    }

    TConflict Run()
    {
        std::optional<std::vector<TCellPos>> cells = Attempts();
        if (!cells && !cancelled_) {
            const TExact whole = Exact(all_, kUnlimited, stop_);
            if (whole.Verdict == vdStopped) cancelled_ = true;
            if (whole.Verdict == vdRefuted) cells = Minimal(all_, kUnlimited);
        }
        TConflict result;
        result.Cancelled = cancelled_;
        if (cells && !cancelled_) result.Cells = RowOrder(std::move(*cells));
        return result;
    }

private:
    static constexpr uint64_t kUnlimited = UINT64_MAX;
    static constexpr uint64_t kNodes = 20'000; // a few hundredths of a second on 30 x 30
    static constexpr uint64_t kLastLimit = 20'000'000; // the last pass of the last try has none
    static constexpr int kOrders = 4;
    static constexpr size_t kFewUndecided = 2; // left by a first pass, cheaper than another pass
    static constexpr int kReach = 4; // two cells on the solver's lattice, around each probe that told

    // The clues within `radius` cells of `at`, nearest first.
    std::vector<TCellPos> Around(int at, int radius) const
    {
        const int width = 2 * clues_.Cols() + 3;
        const int row = at / width, col = at % width;
        const auto distance
            = [&](TCellPos c) { return std::max(std::abs(2 * c.I - row), std::abs(2 * c.J - col)); };
        std::vector<TCellPos> near;
        for (const TCellPos& c : all_)
            if (distance(c) <= 2 * radius) near.push_back(c);
        std::stable_sort(
            near.begin(), near.end(), [&](TCellPos a, TCellPos b) { return distance(a) < distance(b); });
        return near;
    }

    // When the rules refute the whole board: a neighbourhood of their contradiction that
    // they refute on its own, doubled until it is one, shrunk by the rules in a few orders
    // and then by the search.
    std::optional<std::vector<TCellPos>> Attempts()
    {
        TProbing probe;
        TRefutation whole = Refute(all_, probe);
        if (whole.Verdict == vdOpen) whole = FirstProbes(probe);
        if (whole.Verdict != vdRefuted) return std::nullopt;
        std::vector<TCellPos> near = all_;
        for (int radius = 2; radius < std::max(clues_.Rows(), clues_.Cols()); radius *= 2) {
            std::vector<TCellPos> around = Around(whole.At, radius);
            const TVerdict verdict = Refute(around, probe).Verdict;
            if (verdict == vdStopped) return std::nullopt;
            if (verdict != vdRefuted) continue;
            near = std::move(around);
            break;
        }
        std::optional<std::vector<std::vector<TCellPos>>> shrunk = ShrunkInEveryOrder(near, probe);
        if (!shrunk) return std::nullopt;
        return Patiently(std::move(*shrunk));
    }

    // The rules' shrinking in every order at once, each on its share of the threads; the sets
    // they leave, the smallest first (in the order of the orders when as large). The smallest
    // has the fewest searches and, with the fewest clues to hold an answer up, ends the
    // likeliest: of the orders tried one after the other, the one whose filter ended after
    // others had given up was the one with the smallest set.
    std::optional<std::vector<std::vector<TCellPos>>> ShrunkInEveryOrder(
        const std::vector<TCellPos>& near, const TProbing& probe)
    {
        std::vector<TFiltered> shrunk(kOrders);
        {
            std::vector<std::jthread> orders;
            for (int order = 0; order < kOrders; ++order)
                orders.emplace_back([&, order] {
                    shrunk[order] = ShrinkByRules(Ordered(near, order), probe, Share(order, kOrders));
                });
        }
        const bool ended
            = std::any_of(shrunk.begin(), shrunk.end(), [](const TFiltered& f) { return f.Ended; });
        if (ended || stop_.stop_requested()) cancelled_ = true;
        if (cancelled_) return std::nullopt;
        std::stable_sort(shrunk.begin(), shrunk.end(),
            [](const TFiltered& a, const TFiltered& b) { return a.Cells.size() < b.Cells.size(); });
        std::vector<std::vector<TCellPos>> sets;
        for (TFiltered& f : shrunk)
            sets.push_back(std::move(f.Cells));
        return sets;
    }
    // The threads of the `k`th of `n` tasks run at once.
    int Share(int k, int n) const { return std::max(1, (threads_ + k) / n); }

    // The clues to leave out in turn: the farthest first, the nearest first, then shuffled.
    static std::vector<TCellPos> Ordered(std::vector<TCellPos> near, int order)
    {
        if (order == 1) std::reverse(near.begin(), near.end());
        if (order >= 2) std::shuffle(near.begin(), near.end(), std::mt19937(static_cast<unsigned>(order)));
        return near;
    }

    // Probing everywhere on the whole board, as often as it concludes something; what the
    // subsets get from then on is as many sweeps over only the edges within two cells of a
    // probe that concluded something here. The other probes changed nothing with every clue,
    // and a subset has fewer clues, so they seldom would there; a subset the rules cannot
    // refute, the usual case while shrinking, then costs a fraction of a sweep of the board.
    // The neighbourhood is for what a subset must probe where the whole board had propagated
    // without: with only the probes that told, the sets stay larger and the searches harder.
    // The rules stay sound with any probes, and every set kept is one they refuted.
    TRefutation FirstProbes(TProbing& probe)
    {
        const TProbing everywhere {INT_MAX, true, {}};
        const TClueGrid clues = Only(all_);
        std::vector<int> telling;
        const TRefutation whole = RefuteByRules(clues, everywhere, stop_, &telling);
        if (whole.Verdict == vdStopped) cancelled_ = true;
        probe = {whole.Sweeps, false, {}};
        const auto order = std::make_unique<TSearchState>(clues); // the order of a sweep
        const int width = 2 * clues_.Cols() + 3;
        const auto near = [&](int e) {
            return std::any_of(telling.begin(), telling.end(), [&](int t) {
                return std::max(std::abs(e / width - t / width), std::abs(e % width - t % width)) <= kReach;
            });
        };
        for (const int e : order->Edges())
            if (near(e)) probe.Edges.push_back(e);
        return whole;
    }

    // Without every clue that the rules can refute the rest without, the last first; ended
    // when stopped.
    TFiltered ShrinkByRules(std::vector<TCellPos> cells, const TProbing& probe, int threads) const
    {
        const TDropTest test = [&](const std::vector<TCellPos>& rest, TCellPos, std::stop_token stop) {
            const TClueGrid clues = Only(rest);
            TVerdict verdict = RefuteByRules(clues, TProbing {}, stop).Verdict;
            if (verdict == vdOpen && probe.Sweeps > 0) verdict = RefuteByRules(clues, probe, stop).Verdict;
            return TDropTrial {verdict == vdRefuted ? TDrop::Drop : verdict == vdOpen ? TDrop::Keep : TDrop::End, {}};
        };
        return FilterInParallel(cells, Reversed(cells), test, Never, stop_, threads);
    }

    // How a deletion filter by the exact count goes: each count gives up after `Nodes`
    // choices; one that does ends the filter, or when `Patient`, leaves its clue undecided
    // and tells `Undecided`, in the order of the steps.
    struct TPass {
        uint64_t Nodes = kNodes;
        bool Patient = false;
        int Threads = 1;
        std::stop_token Stop;
        std::function<void()> Undecided;
    };
    // The deletion filter by the exact count, from a set with no answer; when it ends, it
    // ends with the set so far, which has no answer either. The answers it finds join
    // `answers`, which keep clues without a count.
    TFiltered Filter(std::vector<TCellPos> cells, const std::vector<TCellPos>& candidates, const TPass& pass,
        std::vector<TClueGrid>& answers) const
    {
        const TDropTest test
            = [&](const std::vector<TCellPos>& rest, TCellPos candidate, std::stop_token stop) {
                  TExact exact = pass.Patient && pass.Nodes > kNodes
                      ? ExactOrOtherwise(rest, candidate, pass.Nodes, stop)
                      : Exact(rest, pass.Nodes, stop);
                  TDrop outcome = exact.Verdict == vdRefuted ? TDrop::Drop : TDrop::Keep;
                  if (exact.Verdict == vdStopped)
                      outcome = pass.Patient && exact.GaveUp ? TDrop::Undecided : TDrop::End;
                  const bool undecided = outcome == TDrop::Undecided;
                  return TDropTrial {
                      outcome, [&answers, &pass, undecided, found = std::move(exact.Answers)]() mutable {
                          for (TClueGrid& answer : found)
                              answers.push_back(std::move(answer));
                          if (undecided && pass.Undecided) pass.Undecided();
                      }};
              };
        const TDropKnown known = [&](const std::vector<TCellPos>& rest) { return Fits(answers, rest); };
        return FilterInParallel(std::move(cells), candidates, test, known, pass.Stop, pass.Threads);
    }
    std::optional<std::vector<TCellPos>> Minimal(std::vector<TCellPos> cells, uint64_t nodes)
    {
        TFiltered filtered = Filter(cells, Reversed(cells), {nodes, false, threads_, stop_, {}}, answers_);
        if (stop_.stop_requested()) cancelled_ = true;
        if (filtered.Ended) return std::nullopt;
        return std::move(filtered.Cells);
    }

    // The filter by the exact count over the smallest of the sets the rules left (see
    // FirstPass), passing over it again and again: each clue whose count gives up is left
    // for the next pass with ten times the choices, the last pass without a limit; from the
    // second pass on, a count that gives up is asked again with the clue at each other value
    // (see ExactOrOtherwise). A clue kept had an answer without it, and the set only gets
    // smaller, so it keeps that answer; what a count gave up on becomes easier as the clues
    // around it go, which one hard count would have held up.
    std::optional<std::vector<TCellPos>> Patiently(const std::vector<std::vector<TCellPos>>& sets)
    {
        TFiltered filtered = FirstPass(sets);
        for (uint64_t nodes = kNodes * 10; !filtered.Undecided.empty();
             nodes = nodes >= kLastLimit ? kUnlimited : nodes * 10) {
            if (stop_.stop_requested() || filtered.Ended) break;
            const std::vector<TCellPos> undecided = std::move(filtered.Undecided);
            const TPass pass {nodes, true, threads_, stop_, {}};
            filtered = Filter(std::move(filtered.Cells), Reversed(undecided), pass, answers_);
        }
        if (stop_.stop_requested()) cancelled_ = true;
        if (cancelled_ || filtered.Ended) return std::nullopt;
        return std::move(filtered.Cells);
    }

    // A first pass over one of the larger sets, beside the smallest set's.
    struct TRival {
        std::vector<TClueGrid> Answers;
        size_t Known = 0; // of the answers, those found before it began
        std::stop_source Cut;
        std::atomic<size_t> Undecided = 0;
        TFiltered Filtered;
        std::jthread Thread; // the last member: joined before the others go
    };
    // The first pass over the smallest set. Once it has left more than a few clues undecided,
    // the larger sets get a first pass each beside it, each ended as soon as it leaves as
    // many undecided as the smallest set's did in the end; the passes after go on from the
    // pass that left the fewest, the earlier set when as many. The clues left undecided are
    // what holds the passes after up (each takes a count with ten times the choices, a few of
    // them less than another first pass): a set that left eight took seconds where another's
    // that left one ended at once. A larger set's pass is taken only when it ran to the end,
    // counting with the answers found before it began, so the outcome never depends on which
    // pass got how far first.
    TFiltered FirstPass(const std::vector<std::vector<TCellPos>>& sets)
    {
        std::atomic<size_t> most = SIZE_MAX; // the smallest set's undecided clues, once told
        std::vector<std::unique_ptr<TRival>> rivals;
        const auto start = [&] {
            const int others = static_cast<int>(sets.size()) - 1;
            for (int k = 1; k <= others; ++k) {
                TRival* rival = rivals.emplace_back(std::make_unique<TRival>()).get();
                rival->Answers = answers_;
                rival->Known = answers_.size();
                rival->Thread = std::jthread([&, rival, k, others] {
                    const std::stop_callback forward(stop_, [rival] { rival->Cut.request_stop(); });
                    const TPass pass {kNodes, true, Share(k - 1, others), rival->Cut.get_token(), [&] {
                                          if (++rival->Undecided >= most) rival->Cut.request_stop();
                                      }};
                    rival->Filtered = Filter(sets[k], Reversed(sets[k]), pass, rival->Answers);
                });
            }
        };
        size_t undecided = 0;
        const TPass pass {kNodes, true, threads_, stop_, [&] {
                              if (++undecided > kFewUndecided && rivals.empty()) start();
                          }};
        TFiltered first = Filter(sets.front(), Reversed(sets.front()), pass, answers_);
        most = first.Undecided.size();
        for (const auto& rival : rivals) {
            if (rival->Undecided >= most) rival->Cut.request_stop();
            rival->Thread.join();
        }
        if (first.Ended) return first;
        TRival* best = nullptr;
        for (const auto& rival : rivals) {
            const TFiltered& filtered = rival->Filtered;
            const size_t fewest = best ? best->Filtered.Undecided.size() : most.load();
            if (!filtered.Ended && filtered.Undecided.size() < fewest) best = rival.get();
        }
        if (!best) return first;
        answers_.insert(answers_.end(), best->Answers.begin() + best->Known, best->Answers.end());
        return std::move(best->Filtered);
    }

    TRefutation Refute(const std::vector<TCellPos>& cells, const TProbing& probe)
    {
        const TRefutation refutation = RefuteByRules(Only(cells), probe, stop_);
        if (refutation.Verdict == vdStopped) cancelled_ = true;
        return refutation;
    }
    struct TExact {
        TVerdict Verdict = vdOpen;
        bool GaveUp = false; // stopped after its choices rather than by a stop request
        std::vector<TClueGrid> Answers; // the clues of each answer found
    };
    // Refuted when the clues of `cells` have no answer, open when they have one, stopped
    // when the search gave up after `nodes` choices or was stopped.
    TExact Exact(const std::vector<TCellPos>& cells, uint64_t nodes, std::stop_token stop) const
    {
        auto search = std::make_unique<TSearch>(Only(cells), std::move(stop), TSearch::TLimits {nodes, 1});
        const TSolveResult count = search->Run({});
        TExact exact;
        for (const TLoopEdges& answer : count.Solutions)
            exact.Answers.push_back(AnswerClues(clues_.Rows(), clues_.Cols(), answer));
        if (!count.Solutions.empty()) return exact;
        exact.Verdict = count.Cancelled ? vdStopped : vdRefuted;
        exact.GaveUp = search->GaveUp();
        return exact;
    }
    // The count without `candidate` as counts with it at each other value: an answer without
    // it gives its cell a count, not the one it has (the set has no answer), so 4 (the loop
    // around that cell alone) or another clue. Where the search gave up on the empty cell it
    // often decides each value at once; seen there, these counts decide what it gave up on.
    // They run beside the count without it, each on a thread of its own, and are asked only
    // when that one gives up: the outcome of asking them after it, in the time of the longest
    // (the passes that ask them have few clues left to decide, and threads to spare).
    TExact ExactOrOtherwise(
        const std::vector<TCellPos>& rest, TCellPos candidate, uint64_t nodes, std::stop_token stop) const
    {
        const bool alone = AroundAlone(rest, candidate);
        std::stop_source others;
        const std::stop_callback forward(stop, [&] { others.request_stop(); });
        std::array<TValueCount, 4> counts;
        {
            std::vector<std::jthread> threads;
            for (uint8_t value = 0; value < 4 && !alone; ++value)
                if (value != clues_.Clue(candidate.I, candidate.J))
                    threads.emplace_back([&, value] {
                        counts[value] = CountAt(rest, candidate, value, nodes, others.get_token());
                    });
            TExact exact = Exact(rest, nodes, stop);
            if (exact.Verdict != vdStopped || !exact.GaveUp) {
                others.request_stop();
                return exact;
            }
        }
        TExact exact;
        if (alone) {
            exact.Verdict = vdOpen;
            exact.Answers.push_back(AloneClues(candidate));
            return exact;
        }
        exact.Verdict = vdRefuted;
        for (uint8_t value = 0; value < 4; ++value) {
            if (value == clues_.Clue(candidate.I, candidate.J)) continue;
            const TValueCount& count = counts[value];
            if (count.Answer) {
                exact.Answers.push_back(AnswerClues(clues_.Rows(), clues_.Cols(), *count.Answer));
                exact.Verdict = vdOpen;
                return exact;
            }
            if (count.Stopped) {
                exact.Verdict = vdStopped;
                exact.GaveUp = count.GaveUp;
                if (!exact.GaveUp) return exact;
            }
        }
        return exact;
    }
    struct TValueCount {
        std::optional<TLoopEdges> Answer;
        bool Stopped = false;
        bool GaveUp = false; // stopped after its choices rather than by a stop request
    };
    // The count of the clues of `rest` with `candidate` at `value`, to the first answer.
    TValueCount CountAt(const std::vector<TCellPos>& rest, TCellPos candidate, uint8_t value, uint64_t nodes,
        std::stop_token stop) const
    {
        TClueGrid clues = Only(rest);
        clues.SetClue(candidate.I, candidate.J, value);
        auto search = std::make_unique<TSearch>(clues, std::move(stop), TSearch::TLimits {nodes, 1});
        const TSolveResult count = search->Run({});
        TValueCount result;
        if (!count.Solutions.empty())
            result.Answer = count.Solutions.front();
        else if (count.Cancelled)
            result = {std::nullopt, true, search->GaveUp()};
        return result;
    }
    // The clues of the loop around `cell` alone (its own count, 4, is no clue).
    TClueGrid AloneClues(TCellPos cell) const
    {
        TClueGrid alone(clues_.Rows(), clues_.Cols());
        for (int i = 1; i <= clues_.Rows(); ++i)
            for (int j = 1; j <= clues_.Cols(); ++j)
                alone.SetClue(i, j, std::abs(i - cell.I) + std::abs(j - cell.J) == 1 ? 1 : 0);
        alone.SetClue(cell.I, cell.J, kNoClue);
        return alone;
    }
    bool AroundAlone(const std::vector<TCellPos>& rest, TCellPos cell) const
    {
        const TClueGrid alone = AloneClues(cell);
        return std::all_of(rest.begin(), rest.end(),
            [&](TCellPos c) { return alone.Clue(c.I, c.J) == clues_.Clue(c.I, c.J); });
    }

    // Whether an answer found before meets the clues of `cells`.
    bool Fits(const std::vector<TClueGrid>& answers, const std::vector<TCellPos>& cells) const
    {
        return std::any_of(answers.begin(), answers.end(), [&](const TClueGrid& answer) {
            return std::all_of(cells.begin(), cells.end(),
                [&](TCellPos c) { return answer.Clue(c.I, c.J) == clues_.Clue(c.I, c.J); });
        });
    }

    TClueGrid Only(const std::vector<TCellPos>& cells) const
    {
        TClueGrid only(clues_.Rows(), clues_.Cols());
        for (const TCellPos& c : cells)
            only.SetClue(c.I, c.J, clues_.Clue(c.I, c.J));
        return only;
    }
    static std::vector<TCellPos> Reversed(std::vector<TCellPos> cells)
    {
        std::reverse(cells.begin(), cells.end());
        return cells;
    }
    static bool Never(const std::vector<TCellPos>&) { return false; }
    static std::vector<TCellPos> RowOrder(std::vector<TCellPos> cells)
    {
        std::sort(cells.begin(), cells.end(),
            [](TCellPos a, TCellPos b) { return a.I != b.I ? a.I < b.I : a.J < b.J; });
        return cells;
    }

    const TClueGrid& clues_;
    std::stop_token stop_;
    std::vector<TCellPos> all_;
    std::vector<TClueGrid> answers_; // the clues of every answer of a subset found so far
    bool cancelled_ = false;
    int threads_ = FilterThreads();
};

} // namespace

TConflict FindConflict(const TClueGrid& clues, std::stop_token stop)
{
    return TConflictSearch(clues, std::move(stop)).Run();
}

} // namespace quarvel
