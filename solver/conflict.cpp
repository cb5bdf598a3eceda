#include "assistant.h"

#include "block_check.h"
#include "deletion_filter.h"
#include "prober.h"
#include "search.h"
#include "search_state.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>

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
// every clue they can still refute the rest without; the search then decides each clue
// left: an answer without it keeps it, a proof of none leaves it out. Most of those
// searches find an answer at once, but any one of them can be as hard as a whole puzzle, so
// each first gets a limit of choices, and when one gives up the rules shrink the
// neighbourhood in another order. The answers found on the way are kept: one may keep a
// clue of the next set without a search. The last try starts from the smallest set left
// and leaves the searches that give up for later passes with more choices, the last
// without a limit. Without a refutation by the rules, every clue of the whole board goes to
// the search. Every clue kept had an answer without it, at the time with more clues than in
// the end, so the set in the end has one without any one of its clues.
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
    // they refute on its own, doubled until it is one, shrunk in a few orders in turn. The
    // last order goes on without a limit to each count.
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
        std::vector<TCellPos> smallest;
        for (int order = 0; order < kOrders; ++order) {
            std::optional<std::vector<TCellPos>> cells = ShrinkByRules(Ordered(near, order), probe);
            if (!cells) return std::nullopt;
            TFiltered filtered = Filter(*cells, Reversed(*cells), kNodes);
            if (cancelled_) return std::nullopt;
            if (!filtered.Ended) return std::move(filtered.Cells);
            if (order == 0 || filtered.Cells.size() < smallest.size()) smallest = std::move(filtered.Cells);
        }
        return Patiently(std::move(smallest));
    }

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

    // Without every clue that the rules can refute the rest without, the last first.
    std::optional<std::vector<TCellPos>> ShrinkByRules(std::vector<TCellPos> cells, const TProbing& probe)
    {
        const TDropTest test = [&](const std::vector<TCellPos>& rest, TCellPos, std::stop_token stop) {
            const TClueGrid clues = Only(rest);
            TVerdict verdict = RefuteByRules(clues, TProbing {}, stop).Verdict;
            if (verdict == vdOpen && probe.Sweeps > 0) verdict = RefuteByRules(clues, probe, stop).Verdict;
            return TDropTrial {verdict == vdRefuted ? TDrop::Drop : verdict == vdOpen ? TDrop::Keep : TDrop::End, {}};
        };
        TFiltered filtered = FilterInParallel(cells, Reversed(cells), test, Never, stop_, threads_);
        if (filtered.Ended) cancelled_ = true;
        if (cancelled_) return std::nullopt;
        return std::move(filtered.Cells);
    }

    // The deletion filter by the exact count, from a set with no answer; when a count gives
    // up after `nodes` choices or is stopped, it ends with the set so far, which has no
    // answer either. A count that gives up leaves its clue undecided instead when `patient`.
    TFiltered Filter(std::vector<TCellPos> cells, const std::vector<TCellPos>& candidates, uint64_t nodes,
        bool patient = false)
    {
        const TDropTest test
            = [&](const std::vector<TCellPos>& rest, TCellPos candidate, std::stop_token stop) {
                  TExact exact = Exact(rest, nodes, stop);
                  if (patient && nodes > kNodes && exact.Verdict == vdStopped && exact.GaveUp)
                      exact = Otherwise(rest, candidate, nodes, stop);
                  TDropTrial trial {TDrop::Keep, [this, answers = std::move(exact.Answers)]() mutable {
                                        for (TClueGrid& answer : answers)
                                            answers_.push_back(std::move(answer));
                                    }};
                  if (exact.Verdict == vdRefuted) trial.Outcome = TDrop::Drop;
                  if (exact.Verdict == vdStopped)
                      trial.Outcome = patient && exact.GaveUp ? TDrop::Undecided : TDrop::End;
                  return trial;
              };
        const TDropKnown known = [&](const std::vector<TCellPos>& rest) { return Fits(rest); };
        TFiltered filtered = FilterInParallel(std::move(cells), candidates, test, known, stop_, threads_);
        if (stop_.stop_requested()) cancelled_ = true;
        return filtered;
    }
    std::optional<std::vector<TCellPos>> Minimal(std::vector<TCellPos> cells, uint64_t nodes)
    {
        TFiltered filtered = Filter(cells, Reversed(cells), nodes);
        if (filtered.Ended) return std::nullopt;
        return std::move(filtered.Cells);
    }

    // The last try, when every order gave up: the deletion filter passes over the set again
    // and again, each clue whose count gives up left for the next pass with ten times the
    // choices, the last pass without a limit; from the second pass on, a count that gives up
    // is asked again with the clue at each other value (see Otherwise). A clue kept had an
    // answer without it, and the set only gets smaller, so it keeps that answer; what a count
    // gave up on becomes easier as the clues around it go, which one hard count in the first
    // pass would have held up.
    std::optional<std::vector<TCellPos>> Patiently(std::vector<TCellPos> cells)
    {
        std::vector<TCellPos> undecided = cells;
        for (uint64_t nodes = kNodes; !undecided.empty();
             nodes = nodes >= kLastLimit ? kUnlimited : nodes * 10) {
            TFiltered filtered = Filter(std::move(cells), Reversed(undecided), nodes, true);
            if (cancelled_ || filtered.Ended) return std::nullopt;
            cells = std::move(filtered.Cells);
            undecided = std::move(filtered.Undecided);
        }
        return cells;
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
    TExact Otherwise(
        const std::vector<TCellPos>& rest, TCellPos candidate, uint64_t nodes, std::stop_token stop) const
    {
        TExact exact;
        if (AroundAlone(rest, candidate)) {
            exact.Verdict = vdOpen;
            exact.Answers.push_back(AloneClues(candidate));
            return exact;
        }
        std::vector<TCellPos> cells = rest;
        cells.push_back(candidate);
        TClueGrid clues = Only(cells);
        exact.Verdict = vdRefuted;
        for (uint8_t value = 0; value < 4; ++value) {
            if (value == clues_.Clue(candidate.I, candidate.J)) continue;
            clues.SetClue(candidate.I, candidate.J, value);
            auto search = std::make_unique<TSearch>(clues, stop, TSearch::TLimits {nodes, 1});
            const TSolveResult count = search->Run({});
            if (!count.Solutions.empty()) {
                exact.Answers.push_back(AnswerClues(clues_.Rows(), clues_.Cols(), count.Solutions.front()));
                exact.Verdict = vdOpen;
                return exact;
            }
            if (count.Cancelled) {
                exact.Verdict = vdStopped;
                exact.GaveUp = search->GaveUp();
                if (!exact.GaveUp) return exact;
            }
        }
        return exact;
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
    bool Fits(const std::vector<TCellPos>& cells) const
    {
        return std::any_of(answers_.begin(), answers_.end(), [&](const TClueGrid& answer) {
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
