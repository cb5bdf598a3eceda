#include "level_solver.h"

#include "clue_patterns.h"

namespace quarvel {

TLevelSolver::TLevelSolver(const TClueGrid& clues, std::stop_token stop)
    : state_(clues)
    , blocks_(state_)
    , stop_(std::move(stop))
{
    state_.WatchStop(&stop_);
    root_ = fixed_ = core_ = state_.Mark();
    SetArea(1, 1, state_.Rows(), state_.Cols());
}

void TLevelSolver::SetArea(int top, int left, int bottom, int right)
{
    area_[0] = 2 * top - 1;
    area_[1] = 2 * left - 1;
    area_[2] = 2 * bottom + 1;
    area_[3] = 2 * right + 1;
}

// The rectangle's dots and cells, with the cells just outside, whose outline edges are open.
void TLevelSolver::EnqueueArea()
{
    state_.EnqueueArea(area_[0] - 1, area_[1] - 1, area_[2] + 1, area_[3] + 1);
}

bool TLevelSolver::Solves(TRuleFamily level)
{
    state_.UndoTo(root_);
    fixed_ = core_ = root_;
    SetArea(1, 1, state_.Rows(), state_.Cols());
    state_.EnqueueAll();
    const bool solved = Close(level);
    state_.UndoTo(root_);
    return solved;
}

void TLevelSolver::FixOutside(const TLoopEdges& answer, int top, int left, int bottom, int right)
{
    state_.UndoTo(root_);
    fixedFits_ = true;
    answer_.assign(static_cast<size_t>(state_.Width()) * static_cast<size_t>(2 * state_.Rows() + 3), kOff);
    for (const TEdgePos& edge : answer)
        answer_[static_cast<size_t>(state_.Pos(edge.Row, edge.Col))] = kOn;
    SetArea(top, left, bottom, right);
    // Assigned without the rules running, so that nothing is concluded from a clue inside
    // that may yet go; the rules run in SolvesInside.
    for (const int e : state_.Edges()) {
        const int row = state_.RowOf(e);
        const int col = state_.ColOf(e);
        const bool inside = row >= area_[0] && row <= area_[2] && col >= area_[1] && col <= area_[3];
        if (!inside) fixedFits_ = state_.Assign(e, answer_[static_cast<size_t>(e)]) && fixedFits_;
    }
    fixed_ = core_ = state_.Mark();
}

bool TLevelSolver::SolvesInside(TRuleFamily level)
{
    if (!fixedFits_) return true; // not the answer of these clues: no quick no
    state_.UndoTo(fixed_);
    core_ = fixed_;
    EnqueueArea();
    const bool solved = Close(level);
    state_.UndoTo(fixed_);
    return solved;
}

bool TLevelSolver::PrepareCore(TRuleFamily level)
{
    state_.UndoTo(fixed_);
    EnqueueArea();
    // A contradiction cannot come of fewer clues than the answer meets; should the fixed
    // edges not fit, the looks start from them alone.
    if (!fixedFits_ || !Apply(level) || Stopped()) state_.UndoTo(fixed_);
    core_ = state_.Mark();
    return state_.Closed() && !Stopped();
}

bool TLevelSolver::SolvesFromCore(TRuleFamily level, const std::vector<std::pair<int, int>>& added)
{
    if (!fixedFits_) return true;
    state_.UndoTo(core_);
    if (state_.Closed()) return true;
    for (const auto& [i, j] : added)
        state_.EnqueueArea(2 * i - 1, 2 * j - 1, 2 * i + 1, 2 * j + 1);
    if (core_.edges == fixed_.edges) EnqueueArea();
    const bool solved = Close(level);
    state_.UndoTo(core_);
    return solved;
}

// Whether the rules of the level, from what is queued, finish the puzzle.
bool TLevelSolver::Close(TRuleFamily level)
{
    return Apply(level) && state_.Closed() && !Stopped();
}

// The rules of the level until none decides more, from what is queued. False on a
// contradiction.
bool TLevelSolver::Apply(TRuleFamily level)
{
    bool ok = false;
    switch (level) {
    case rfEasy:
        ok = state_.Propagate<lrCounting>();
        break;
    case rfNormal:
        ok = Settle<lrCorners>(true, false);
        break;
    case rfHard:
        ok = Settle<lrAll>(true, true);
        break;
    case rfExpert:
        ok = Settle<lrAll>(true, true);
        for (int forced = 1; ok && forced > 0 && !state_.Closed();)
            ok = Trials(forced);
        break;
    }
    return ok;
}

// The local rules and, as asked, two 3s side by side and the block check, in turn until
// none decides more. False on a contradiction.
template <TLocalRules R> bool TLevelSolver::Settle(bool patterns, bool blocks)
{
    for (;;) {
        if (!state_.Propagate<R>()) return false;
        if (state_.Closed()) return true;
        const TPatternEdge pattern = patterns ? ThreesSideBySide(state_) : TPatternEdge {};
        if (pattern.edge >= 0) {
            if (!state_.Assign<R>(pattern.edge, pattern.value)) return false;
            continue;
        }
        if (!blocks) return true;
        const int forced = blocks_.Run(state_);
        if (forced <= 0) return forced == 0;
    }
}

// One sweep of trials: each open edge set each way, with the hard rules after it but for
// the pattern of 3s, as Deduce tries them; a value that fails leaves the other, and the
// hard rules go on from there. `forced` counts the edges the sweep decided.
bool TLevelSolver::Trials(int& forced)
{
    forced = 0;
    for (const int e : state_.Edges()) {
        if (state_.State(e) != kOpen) continue;
        if (stop_.stop_requested()) return false;
        for (const int8_t value : {kOn, kOff}) {
            const TSearchState::TMark mark = state_.Mark();
            const bool fits = state_.Assign(e, value) && Settle<lrAll>(false, true) && !state_.Stopped();
            state_.UndoTo(mark);
            if (state_.Stopped()) return false;
            if (fits) continue;
            ++forced;
            if (!state_.Assign(e, value == kOn ? kOff : kOn) || !Settle<lrAll>(true, true)) return false;
            if (state_.Closed()) return true;
            break;
        }
    }
    return true;
}

std::optional<TRuleFamily> LevelOf(const TClueGrid& clues, std::stop_token stop)
{
    TLevelSolver solver(clues, std::move(stop));
    for (const TRuleFamily level : {rfEasy, rfNormal, rfHard, rfExpert})
        if (solver.Solves(level)) return level;
    return std::nullopt;
}

} // namespace quarvel
