#include "deduce.h"

#include "block_check.h"
#include "clue_patterns.h"
#include "known_edges.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

namespace quarvel {

namespace {

// Deduce on one state. The easy rules run on the state itself, without corner pairs or
// colours. A stronger step marks the state, enqueues the whole board, runs its own rules
// until they decide an edge, keeps only that first edge and undoes the rest, so that the
// weaker rules get the next chance again and every edge carries the weakest family that
// could find it.
class TDeducer {
public:
    TDeducer(const TClueGrid& clues, std::stop_token stop);
    TDeduction Run(const TKnownEdges& known, TRuleFamily strongest, size_t most);
    std::vector<TRefutedEdge> Refute(const TKnownEdges& known, TEdgePos near, size_t most, size_t enough);

private:
    enum TStep : uint8_t { stFound, stNothing, stContradiction, stStopped };

    bool Easy();
    void CrossTheRest();
    TStep Beyond(TRuleFamily strongest);
    TStep Corners();
    TStep Patterns();
    TStep Colours();
    TStep Trials();
    struct TTrial {
        bool Fits = false;
        bool Stopped = false;
        size_t Decided = 0; // edges the rules decided before they were done or failed
    };
    TTrial Try(int e, int8_t value);
    bool Settle();
    TStep Take(const TSearchState::TMark& mark, TRuleFamily family);
    TStep Force(int e, int8_t value, TRuleFamily family);
    TStep Failed(const TSearchState::TMark& mark);
    void Record(TRuleFamily first);
    void End(TStep step);

    TSearchState state_;
    TBlockCheck blocks_;
    std::stop_token stop_;
    std::vector<uint8_t> given_; // by position: a known edge, not to be reported
    size_t recorded_ = 0; // edges of the trail already in the result
    TDeduction result_;
};

TDeducer::TDeducer(const TClueGrid& clues, std::stop_token stop)
    : state_(clues)
    , blocks_(state_)
    , stop_(std::move(stop))
    , given_(static_cast<size_t>(state_.Width()) * static_cast<size_t>(2 * state_.Rows() + 3), 0)
{
    state_.WatchStop(&stop_);
}

TDeduction TDeducer::Run(const TKnownEdges& known, TRuleFamily strongest, size_t most)
{
    const std::vector<TGivenEdge> given = GivenEdges(state_, known);
    for (const TGivenEdge& g : given)
        given_[static_cast<size_t>(g.edge)] = 1;
    const bool placed = PlaceGivenEdges<lrCounting>(state_, given);
    Record(rfEasy);
    TStep step = placed ? stFound : stContradiction;
    while (step == stFound && result_.Forced.size() < most && Easy()) {
        if (state_.Closed()) {
            CrossTheRest();
            break;
        }
        // Every edge decided and no loop closed: there is no loop at all.
        step = state_.OpenEdgeCount() == 0 ? stContradiction : Beyond(strongest);
    }
    End(step);
    return result_;
}

void TDeducer::End(TStep step)
{
    if (stop_.stop_requested() || state_.Stopped()) {
        result_.Cancelled = true;
        return;
    }
    result_.Contradiction = result_.Contradiction || step == stContradiction;
    result_.Decided = !result_.Contradiction && state_.OpenEdgeCount() == 0;
}

bool TDeducer::Easy()
{
    const bool ok = state_.Propagate<lrCounting>();
    Record(rfEasy);
    if (!ok && !state_.Stopped()) result_.Contradiction = true;
    return ok;
}

// A closed loop that meets the clues is the answer: a line anywhere else would be a second.
void TDeducer::CrossTheRest()
{
    for (const int e : state_.Edges())
        if (state_.State(e) == kOpen) state_.Assign<lrCounting>(e, kOff);
    Record(rfEasy);
}

TDeducer::TStep TDeducer::Beyond(TRuleFamily strongest)
{
    if (stop_.stop_requested()) return stStopped;
    TStep step = stNothing;
    if (strongest >= rfNormal && step == stNothing) step = Corners();
    if (strongest >= rfNormal && step == stNothing) step = Patterns();
    if (strongest >= rfHard && step == stNothing) step = Colours();
    if (strongest >= rfExpert && step == stNothing) step = Trials();
    return step;
}

TDeducer::TStep TDeducer::Corners()
{
    const TSearchState::TMark mark = state_.Mark();
    state_.EnqueueAll();
    if (!state_.Propagate<lrCorners>()) return Failed(mark);
    return Take(mark, rfNormal);
}

TDeducer::TStep TDeducer::Patterns()
{
    const TPatternEdge found = ThreesSideBySide(state_);
    return found.edge < 0 ? stNothing : Force(found.edge, found.value, rfNormal);
}

TDeducer::TStep TDeducer::Colours()
{
    const TSearchState::TMark mark = state_.Mark();
    state_.EnqueueAll();
    if (!state_.RelateDecided() || !state_.Propagate<lrAll>()) return Failed(mark);
    if (state_.Mark().edges == mark.edges && !state_.Closed() && blocks_.Run(state_) < 0) {
        state_.UndoTo(mark);
        return stContradiction;
    }
    return Take(mark, rfHard);
}

// Each open edge tried as a line and as a cross, with every rule but trials after it; a
// value that fails leaves the other.
TDeducer::TStep TDeducer::Trials()
{
    const TSearchState::TMark root = state_.Mark();
    state_.EnqueueAll();
    if (!state_.RelateDecided() || !state_.Propagate<lrAll>()) return Failed(root);
    for (const int e : state_.Edges()) {
        if (state_.State(e) != kOpen) continue;
        if (stop_.stop_requested()) return Failed(root);
        for (const int8_t value : {kOn, kOff}) {
            const TTrial trial = Try(e, value);
            if (trial.Stopped) return Failed(root);
            if (!trial.Fits) {
                state_.UndoTo(root);
                return Force(e, value == kOn ? kOff : kOn, rfExpert);
            }
        }
    }
    state_.UndoTo(root);
    return stNothing;
}

// `value` at `e` with every rule but trials after it, taken back at once.
TDeducer::TTrial TDeducer::Try(int e, int8_t value)
{
    const TSearchState::TMark mark = state_.Mark();
    TTrial trial;
    trial.Fits = state_.Assign(e, value) && Settle();
    trial.Decided = state_.Mark().edges - mark.edges;
    trial.Stopped = state_.Stopped();
    state_.UndoTo(mark);
    return trial;
}

// The rules and the block check in turn until neither decides more, as the search's.
bool TDeducer::Settle()
{
    for (;;) {
        if (!state_.Propagate<lrAll>()) return false;
        if (state_.Closed()) return true;
        const int forced = blocks_.Run(state_);
        if (forced <= 0) return forced == 0;
    }
}

std::vector<TRefutedEdge> TDeducer::Refute(const TKnownEdges& known, TEdgePos near, size_t most, size_t enough)
{
    std::vector<TRefutedEdge> refuted;
    if (!PlaceGivenEdges<lrCounting>(state_, GivenEdges(state_, known))) return refuted;
    state_.EnqueueAll();
    if (!state_.RelateDecided() || !state_.Propagate<lrAll>()) return refuted;
    std::vector<std::pair<int, int>> open; // distance from `near`, edge
    for (const int e : state_.Edges())
        if (state_.State(e) == kOpen)
            open.push_back({std::abs(state_.RowOf(e) - near.Row) + std::abs(state_.ColOf(e) - near.Col), e});
    std::stable_sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    open.resize(std::min(open.size(), most));
    for (const auto& [distance, e] : open) {
        if (refuted.size() == enough) break;
        for (const int8_t value : {kOn, kOff}) {
            if (stop_.stop_requested()) return {};
            const TTrial trial = Try(e, value);
            if (trial.Stopped) return {};
            if (trial.Fits) continue;
            const TEdgePos pos {static_cast<int16_t>(state_.RowOf(e)), static_cast<int16_t>(state_.ColOf(e))};
            refuted.push_back({{pos, value == kOn ? esCrossed : esLine, rfExpert}, trial.Decided});
            break;
        }
    }
    std::stable_sort(refuted.begin(), refuted.end(),
        [](const TRefutedEdge& a, const TRefutedEdge& b) { return a.Decided < b.Decided; });
    return refuted;
}

// The first edge decided since `mark`, on its own.
TDeducer::TStep TDeducer::Take(const TSearchState::TMark& mark, TRuleFamily family)
{
    if (state_.Mark().edges == mark.edges) {
        state_.UndoTo(mark);
        return stNothing;
    }
    const int e = state_.Decided(mark.edges);
    const int8_t value = state_.State(e);
    state_.UndoTo(mark);
    return Force(e, value, family);
}

TDeducer::TStep TDeducer::Force(int e, int8_t value, TRuleFamily family)
{
    const bool ok = state_.Assign<lrCounting>(e, value);
    Record(family);
    return ok ? stFound : stContradiction;
}

TDeducer::TStep TDeducer::Failed(const TSearchState::TMark& mark)
{
    const bool stopped = state_.Stopped() || stop_.stop_requested();
    state_.UndoTo(mark);
    return stopped ? stStopped : stContradiction;
}

// The edges decided since the last record: the first by `first`, the rest by the easy
// rules that followed from it at once (a loop that must not close).
void TDeducer::Record(TRuleFamily first)
{
    const size_t end = state_.Mark().edges;
    for (size_t k = recorded_; k < end; ++k) {
        const int e = state_.Decided(k);
        if (given_[static_cast<size_t>(e)]) continue;
        const TEdgePos pos {static_cast<int16_t>(state_.RowOf(e)), static_cast<int16_t>(state_.ColOf(e))};
        result_.Forced.push_back(
            {pos, state_.State(e) == kOn ? esLine : esCrossed, k == recorded_ ? first : rfEasy});
    }
    recorded_ = end;
}

} // namespace

TDeduction Deduce(
    const TClueGrid& clues, const TKnownEdges& known, TRuleFamily strongest, std::stop_token stop)
{
    return DeduceFirst(clues, known, SIZE_MAX, strongest, std::move(stop));
}

TDeduction DeduceFirst(
    const TClueGrid& clues, const TKnownEdges& known, size_t most, TRuleFamily strongest, std::stop_token stop)
{
    auto deducer = std::make_unique<TDeducer>(clues, std::move(stop));
    return deducer->Run(known, strongest, most);
}

std::vector<TRefutedEdge> Refutations(const TClueGrid& clues, const TKnownEdges& known, TEdgePos near,
    size_t most, size_t enough, std::stop_token stop)
{
    auto deducer = std::make_unique<TDeducer>(clues, std::move(stop));
    return deducer->Refute(known, near, most, enough);
}

} // namespace quarvel
