#pragma once

#include "symmetry.h"

#include <functional>
#include <stop_token>
#include <vector>

namespace quarvel {

// What one step of a deletion filter decides for its candidate.
enum class TDrop : uint8_t {
    Keep, // the rest without the candidate fails the test: it stays
    Drop, // the rest without it still passes: it goes
    Undecided, // the test gave up: it stays for now, and is told as undecided
    End, // the test gave up or was stopped, and the filter ends here
};

struct TDropTrial {
    TDrop Outcome = TDrop::Keep;
    // What the step leaves the steps after it (an answer found, say), called only when the
    // step is taken and in the order of the steps.
    std::function<void()> Commit;
};

// The test of one step: `rest` is the set without `candidate`. It must only read what does
// not change during the filter and look at `stop`, which asks it to end early.
using TDropTest
    = std::function<TDropTrial(const std::vector<TCellPos>& rest, TCellPos candidate, std::stop_token stop)>;
// Whether the step's outcome is Keep without a test (from what earlier steps committed).
using TDropKnown = std::function<bool(const std::vector<TCellPos>& rest)>;

struct TFiltered {
    std::vector<TCellPos> Cells; // in their order in the set given
    std::vector<TCellPos> Undecided; // in their order in the set given
    bool Ended = false;
};

// The deletion filter: each candidate in turn is tried on the set as the steps before it left
// it, and goes when the set without it still passes the test. The outcome is that of taking
// the steps one by one, whatever `threads` is: the steps ahead are tried at once on threads
// of their own, on the sets they will see as the outcomes so far guess them, and a step is
// taken only when the steps before it are. `threads` at most run at once; 1 tries one step at
// a time. Stopped through `stop`, it ends at the step it was in, with Ended set.
TFiltered FilterInParallel(std::vector<TCellPos> cells, const std::vector<TCellPos>& candidates,
    const TDropTest& test, const TDropKnown& known, const std::stop_token& stop, int threads);

// The threads a filter uses on this machine: one for each core, within reason.
int FilterThreads();

} // namespace quarvel
