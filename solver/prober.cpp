#include "prober.h"

namespace quarvel {

TProber::TOutcome TProber::Sweep(TSearchState& state, const std::stop_token& stop)
{
    return Sweep(state, stop, state.Edges());
}

TProber::TOutcome TProber::Sweep(TSearchState& state, const std::stop_token& stop,
    const std::vector<int>& edges, std::vector<int>* telling)
{
    bool changed = false;
    int sinceCheck = 0;
    for (const int e : edges) {
        if (state.State(e) != kOpen) continue;
        if (++sinceCheck == 64) {
            sinceCheck = 0;
            if (stop.stop_requested()) return poStopped;
        }
        const TOutcome outcome = Probe(state, e);
        if (state.Stopped()) return poStopped;
        if (telling && outcome != poUnchanged) telling->push_back(e);
        if (outcome == poContradiction) return poContradiction;
        changed = changed || outcome == poChanged;
        if (state.Closed()) return poChanged;
    }
    return changed ? poChanged : poUnchanged;
}

TProber::TOutcome TProber::Probe(TSearchState& state, int e)
{
    for (const int8_t value : {kOn, kOff}) {
        const TSearchState::TMark mark = state.Mark();
        const bool fits = state.Assign(e, value) && state.Propagate();
        const bool answer = fits && state.Closed();
        state.UndoTo(mark);
        if (state.Stopped()) return poUnchanged;
        if (answer) return poUnchanged; // a whole answer fits: nothing to conclude for either value
        if (!fits) {
            const int8_t other = value == kOn ? kOff : kOn;
            return state.Assign(e, other) && state.Propagate() ? poChanged : poContradiction;
        }
    }
    return poUnchanged;
}

} // namespace quarvel
