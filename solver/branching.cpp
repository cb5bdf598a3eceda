#include "branching.h"

#include <algorithm>

namespace quarvel {

namespace {

// A well-mixed 16-bit hash of a dot and the run number.
uint32_t Mix(int dot, int run)
{
    uint32_t h = static_cast<uint32_t>(dot) * 2654435761u ^ (static_cast<uint32_t>(run) * 40503u + 17u);
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return h & 0xFFFF;
}

} // namespace

TBranching::TBranching(const TSearchState& state)
    : width_(state.Width())
    , pad_(kReach * state.Width() + kReach)
    , trouble_(static_cast<size_t>(state.Width()) * (2 * state.Rows() + 3) + 2 * static_cast<size_t>(pad_), 0)
{
}

bool TBranching::Choose(const TSearchState& state, int run, TBranch& branch) const
{
    branch.count = 0;
    return ChooseAtEnd(state, run, branch) || ChooseStart(state, branch);
}

void TBranching::BranchAt(const TSearchState& state, int end, TBranch& branch) const
{
    for (const int dir : {-width_, width_, -1, 1})
        if (state.State(end + dir) == kOpen) branch.choices[branch.count++] = {end + dir, kOn};
}

uint64_t TBranching::Trouble(int dot) const
{
    return trouble_[static_cast<size_t>(pad_ + dot)];
}

bool TBranching::ChooseAtEnd(const TSearchState& state, int run, TBranch& branch) const
{
    int best = -1;
    int bestOpen = 5;
    uint64_t bestTrouble = 0;
    uint32_t bestMix = 0;
    for (const int d : state.Dots()) {
        if (state.Lines(d) != 1 || state.Open(d) > bestOpen) continue;
        const uint64_t trouble = Trouble(d);
        const uint32_t mix = Mix(d, run);
        if (state.Open(d) < bestOpen || trouble > bestTrouble || (trouble == bestTrouble && mix < bestMix)) {
            best = d;
            bestOpen = state.Open(d);
            bestTrouble = trouble;
            bestMix = mix;
        }
    }
    if (best < 0) return false;
    BranchAt(state, best, branch);
    return true;
}

// No path yet: a line or a cross on an edge of the most demanding clue, or on any open edge
// when there is no clue.
bool TBranching::ChooseStart(const TSearchState& state, TBranch& branch) const
{
    int best = -1;
    int bestScore = -1;
    for (const int cell : state.ClueCells()) {
        const int score = state.Open(cell) > 0 ? 10 * state.Clue(cell) - state.Open(cell) : -1;
        if (score > bestScore) {
            bestScore = score;
            best = cell;
        }
    }
    int edge = -1;
    if (best >= 0) {
        for (const int dir : {-width_, width_, -1, 1})
            if (edge < 0 && state.State(best + dir) == kOpen) edge = best + dir;
    } else {
        const auto it = std::find_if(
            state.Edges().begin(), state.Edges().end(), [&](int e) { return state.State(e) == kOpen; });
        edge = it == state.Edges().end() ? -1 : *it;
    }
    if (edge < 0) return false;
    branch.choices[0] = {edge, kOn};
    branch.choices[1] = {edge, kOff};
    branch.count = 2;
    return true;
}

// A dot's trouble is the dead ends found within kReach lattice steps of it, in its square
// of three cells each way; a dead end adds to the trouble of every position in its square.
// A spot that keeps failing is seldom a single cell: measured on the generator's puzzles
// with clues taken out, a square of three cells each way found the answers with a third
// of the decisions that a square of one cell needed.
void TBranching::NoteConflict(int position)
{
    for (int dr = -kReach; dr <= kReach; ++dr) {
        const size_t row = static_cast<size_t>(pad_ + position + dr * width_);
        for (int dc = -kReach; dc <= kReach; ++dc)
            ++trouble_[row + static_cast<size_t>(dc)];
    }
}

} // namespace quarvel
