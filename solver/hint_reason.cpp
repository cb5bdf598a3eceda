#include "hint_reason.h"

#include "edge_states.h"
#include "technique_match.h"

#include "core/errors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <optional>
#include <string>

namespace quarvel {

namespace {

// An edge's neighbours along it (its dots) or across it (its cells), on the board or not.
std::vector<TLatticePos> Along(TLatticePos edge)
{
    return edge.Row % 2 == 0 ? std::vector<TLatticePos> {{edge.Row - 1, edge.Col}, {edge.Row + 1, edge.Col}}
                             : std::vector<TLatticePos> {{edge.Row, edge.Col - 1}, {edge.Row, edge.Col + 1}};
}

std::vector<TLatticePos> Across(TLatticePos edge)
{
    return edge.Row % 2 == 0 ? std::vector<TLatticePos> {{edge.Row, edge.Col - 1}, {edge.Row, edge.Col + 1}}
                             : std::vector<TLatticePos> {{edge.Row - 1, edge.Col}, {edge.Row + 1, edge.Col}};
}

// What one clue or one dot alone says about an edge of its own, if it decides it.
std::optional<TReasonKind> SingleKind(const TEdgeStates& states, TLatticePos at, int8_t state)
{
    const TEdgeCount count = CountAround(states, at);
    if (states.IsDot(at)) {
        if (state == esCrossed && count.Lines == 2) return rkDotHasTwoLines;
        if (state == esCrossed && count.Lines == 0 && count.Open == 1) return rkDeadEnd;
        if (state == esLine && count.Lines == 1 && count.Open == 1) return rkLineGoesOn;
        return std::nullopt;
    }
    const int clue = states.Clue(at);
    if (clue == kNoClue) return std::nullopt;
    if (state == esCrossed && count.Lines == clue) return rkClueHasItsLines;
    if (state == esLine && count.Lines + count.Open == clue) return rkClueNeedsTheRest;
    return std::nullopt;
}

TMoveReason ReasonAt(const TEdgeStates& states, TReasonKind kind, const std::vector<TLatticePos>& at)
{
    TMoveReason reason {kind, {}, {}, {}};
    for (const TLatticePos p : at)
        (states.IsDot(p) ? reason.Dots : reason.Cells).push_back(p);
    return reason;
}

// The clues beside the edge first: a count the player sees at once.
std::optional<TMoveReason> SingleReason(const TEdgeStates& states, const TForcedEdge& move)
{
    std::vector<TLatticePos> looked = Across(PosOf(move.Edge));
    for (const TLatticePos dot : Along(PosOf(move.Edge)))
        looked.push_back(dot);
    for (const TLatticePos p : looked)
        if (const std::optional<TReasonKind> kind = SingleKind(states, p, move.State))
            return ReasonAt(states, *kind, {p});
    return std::nullopt;
}

// The one line at `dot` other than `via`; none when there are none or several.
std::optional<TLatticePos> OnlyOtherLine(const TEdgeStates& states, TLatticePos dot, TLatticePos via)
{
    std::optional<TLatticePos> found;
    for (const TLatticePos step : kLatticeSteps) {
        const TLatticePos edge = dot + step;
        if (edge == via || states(edge) != esLine) continue;
        if (found) return std::nullopt;
        found = edge;
    }
    return found;
}

struct TWalk {
    TLatticePos Last;
    int Length = 0;
    bool Closed = false; // back at the start
};

// Along the lines from `start`, leaving by `edge`, until they end or branch. Bounded by the
// number of lines, so that a branch leading into a circle cannot keep it going.
TWalk Walk(const TEdgeStates& states, TLatticePos start, TLatticePos edge)
{
    TWalk walk {start};
    for (TLatticePos via = edge; walk.Length <= states.LineCount();) {
        walk.Last = via + (via - walk.Last);
        ++walk.Length;
        if (walk.Last == start) {
            walk.Closed = true;
            return walk;
        }
        const std::optional<TLatticePos> next = OnlyOtherLine(states, walk.Last, via);
        if (!next) return walk;
        via = *next;
    }
    return walk;
}

// Would every clue have as many lines as it says, with `extra` drawn as a line as well?
bool CluesMet(const TEdgeStates& states, const std::optional<TLatticePos>& extra)
{
    for (int i = 1; i <= states.Rows(); ++i)
        for (int j = 1; j <= states.Cols(); ++j) {
            const TLatticePos cell {2 * i, 2 * j};
            const int clue = states.Clue(cell);
            if (clue == kNoClue) continue;
            int lines = CountAround(states, cell).Lines;
            if (extra)
                for (const TLatticePos side : Across(*extra))
                    lines += side == cell;
            if (lines != clue) return false;
        }
    return true;
}

std::optional<TMoveReason> SmallLoopReason(const TEdgeStates& states, const TForcedEdge& move)
{
    const std::vector<TLatticePos> ends = Along(PosOf(move.Edge));
    if (move.State != esCrossed) return std::nullopt;
    for (const TLatticePos end : ends)
        if (CountAround(states, end).Lines != 1) return std::nullopt;
    const std::optional<TLatticePos> line = OnlyOtherLine(states, ends[0], PosOf(move.Edge));
    if (!line) return std::nullopt;
    const TWalk walk = Walk(states, ends[0], *line);
    if (walk.Closed || !(walk.Last == ends[1])) return std::nullopt;
    if (walk.Length == states.LineCount() && CluesMet(states, PosOf(move.Edge))) return std::nullopt;
    return TMoveReason {rkNoSmallLoop, {}, ends, {}};
}

std::optional<TLatticePos> SomeLine(const TEdgeStates& states)
{
    for (int row = 1; row <= 2 * states.Rows() + 1; ++row)
        for (int col = 1 + row % 2; col <= 2 * states.Cols() + 1; col += 2)
            if (states({row, col}) == esLine) return TLatticePos {row, col};
    return std::nullopt;
}

std::optional<TMoveReason> LoopDoneReason(const TEdgeStates& states, const TForcedEdge& move)
{
    if (move.State != esCrossed) return std::nullopt;
    const std::optional<TLatticePos> line = SomeLine(states);
    if (!line) return std::nullopt;
    const TWalk walk = Walk(states, Along(*line)[0], *line);
    if (!walk.Closed || walk.Length != states.LineCount() || !CluesMet(states, std::nullopt))
        return std::nullopt;
    return TMoveReason {rkLoopDone, {}, {}, {}};
}

bool Before(TLatticePos a, TLatticePos b)
{
    return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col;
}

// The dots a line over `edge` could reach from `end` without another cross or the edge
// itself; none when they hold the edge's other end. A loop passes in and out of any set of
// dots an even number of times, so it cannot go over an edge that is the only way out.
std::optional<std::vector<TLatticePos>> Pocket(const TEdgeStates& states, TLatticePos edge, TLatticePos end)
{
    const TLatticePos other = edge + (edge - end);
    std::vector<char> seen(states.Size(), 0);
    std::vector<TLatticePos> pocket {end};
    seen[states.Index(end)] = 1;
    for (size_t k = 0; k < pocket.size(); ++k)
        for (const TLatticePos step : kLatticeSteps) {
            const TLatticePos via = pocket[k] + step;
            if (via == edge || states(via) == esCrossed) continue;
            const TLatticePos next = via + step;
            if (next == other) return std::nullopt;
            if (seen[states.Index(next)]) continue;
            seen[states.Index(next)] = 1;
            pocket.push_back(next);
        }
    std::sort(pocket.begin(), pocket.end(), Before);
    return pocket;
}

std::optional<TMoveReason> PocketReason(const TEdgeStates& states, const TForcedEdge& move)
{
    if (move.State != esCrossed) return std::nullopt;
    std::optional<TMoveReason> reason;
    for (const TLatticePos end : Along(PosOf(move.Edge))) {
        std::optional<std::vector<TLatticePos>> pocket = Pocket(states, PosOf(move.Edge), end);
        if (pocket && (!reason || pocket->size() < reason->Dots.size()))
            reason = TMoveReason {rkDeadEnd, {}, std::move(*pocket), {}};
    }
    return reason;
}

// A local proof: clues and dots whose limits, with the known edges, leave the move's edge
// only the move's state. The smallest come from sets of up to three that touch one another;
// windows around the edge, cut down to what they need, catch longer chains.
constexpr size_t kMostInSmallProof = 3;
constexpr int kWindowRadii[] = {2, 3, 4, 5, 6};
// The normal family's corner pairs may pass along a long chain before they decide an edge;
// the stronger families' moves seldom have a local proof at all, so only these look wider.
constexpr int kWideRadii[] = {8, 11, 14};
constexpr int kMostSearchSteps = 2000;

using TConstraintSet = std::vector<TLatticePos>;

int DistanceTo(TLatticePos a, TLatticePos b)
{
    return std::max(std::abs(a.Row - b.Row), std::abs(a.Col - b.Col));
}

int8_t Other(int8_t state)
{
    return state == esLine ? esCrossed : esLine;
}

// The pair of edges where a clue and the dot at one of its corners meet: which of its four
// values (2 * horizontal + vertical) both still allow. A 1 with its two outer edges at a
// corner crossed tells the dot there "one or none", and the dot passes that on; chains of
// 2s corner to corner and the corners of 3s work the same way. Without the pairs the search
// would have to try every way along such a chain.
struct TCorner {
    int Pair = 0; // index of the pair's values
    int Horizontal = 0; // slots of the limit that hold the pair's edges
    int Vertical = 0;
};

// A clue or a dot as a limit on its four edges (slots in the order of kLatticeSteps).
struct TLimit {
    int Slots[4] = {-1, -1, -1, -1}; // the index of an open edge in the problem; -1 when known
    uint8_t KnownLines = 0; // bit k: slot k is known to be a line
    uint8_t Allowed = 0; // bit n: n lines in all are allowed
    bool Dot = false;
    std::vector<TCorner> Corners;
};

// What the search knows at one of its steps.
struct TValues {
    std::vector<int8_t> Edges; // 1 line, 0 crossed, -1 not yet known
    std::vector<uint8_t> Pairs; // bit v: value v of the pair is still allowed
};

int SlotOf(TLatticePos at, TLatticePos edge)
{
    return static_cast<int>(std::find(std::begin(kLatticeSteps), std::end(kLatticeSteps), edge - at) - std::begin(kLatticeSteps));
}

// The open edges that a set of clues and dots touches, searched for a way to meet them all.
class TLocalProblem {
public:
    TLocalProblem(const TEdgeStates& states, TConstraintSet set, TLatticePos edge)
        : set_(std::move(set))
        , edges_ {edge}
    {
        // The edges nearest the move's are tried first, where a contradiction shows soonest.
        std::stable_sort(set_.begin(), set_.end(),
            [&](TLatticePos a, TLatticePos b) { return DistanceTo(a, edge) < DistanceTo(b, edge); });
        for (const TLatticePos at : set_)
            limits_.push_back(LimitOf(states, at));
        limitsAt_.resize(edges_.size());
        for (size_t k = 0; k < limits_.size(); ++k)
            for (const int e : limits_[k].Slots)
                if (e >= 0) limitsAt_[static_cast<size_t>(e)].push_back(static_cast<int>(k));
        PairCorners();
    }

    // Can the move's edge be `value` with every limit met? None when the search ran too
    // long to say.
    std::optional<bool> Allows(int8_t value)
    {
        TValues values {
            std::vector<int8_t>(edges_.size(), kUnknown), std::vector<uint8_t>(pairLimits_.size(), 0b1111)};
        values.Edges[0] = value == esLine ? 1 : 0;
        std::vector<int> queue(limits_.size());
        for (size_t k = 0; k < queue.size(); ++k)
            queue[k] = static_cast<int>(k);
        used_.assign(limits_.size(), false);
        int steps = kMostSearchSteps;
        const bool found = Search(values, std::move(queue), steps);
        if (steps < 0) return std::nullopt;
        return found;
    }

    // After Allows said no: the clues and dots that decided something or failed on the
    // way. The same search holds with them alone, so they are a proof by themselves.
    TConstraintSet Used() const
    {
        TConstraintSet used;
        for (size_t k = 0; k < set_.size(); ++k)
            if (used_[k]) used.push_back(set_[k]);
        return used;
    }

private:
    static constexpr int8_t kUnknown = -1;

    TLimit LimitOf(const TEdgeStates& states, TLatticePos at)
    {
        TLimit limit;
        limit.Dot = states.IsDot(at);
        limit.Allowed = limit.Dot ? 0b101 : static_cast<uint8_t>(1u << states.Clue(at));
        for (int k = 0; k < 4; ++k) {
            const TLatticePos edge = at + kLatticeSteps[k];
            if (states(edge) == esLine) limit.KnownLines |= static_cast<uint8_t>(1u << k);
            if (states(edge) != esBlank) continue;
            auto found = std::find(edges_.begin(), edges_.end(), edge);
            if (found == edges_.end()) found = edges_.insert(edges_.end(), edge);
            limit.Slots[k] = static_cast<int>(found - edges_.begin());
        }
        return limit;
    }

    // A pair for each clue of the set and each dot of the set at its corners, where one of
    // the two edges between them is open.
    void PairCorners()
    {
        for (size_t c = 0; c < set_.size(); ++c) {
            if (limits_[c].Dot) continue;
            for (const TLatticePos diagonal : {TLatticePos {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
                const TLatticePos dot = set_[c] + diagonal;
                const auto d = std::find(set_.begin(), set_.end(), dot);
                if (d == set_.end()) continue;
                const TLatticePos horizontal {set_[c].Row + diagonal.Row, set_[c].Col};
                const TLatticePos vertical {set_[c].Row, set_[c].Col + diagonal.Col};
                AddPair(c, static_cast<size_t>(d - set_.begin()), horizontal, vertical);
            }
        }
    }

    void AddPair(size_t cell, size_t dot, TLatticePos horizontal, TLatticePos vertical)
    {
        const int h = SlotOf(set_[cell], horizontal);
        const int v = SlotOf(set_[cell], vertical);
        if (limits_[cell].Slots[h] < 0 && limits_[cell].Slots[v] < 0) return;
        const int pair = static_cast<int>(pairLimits_.size());
        pairLimits_.push_back({static_cast<int>(cell), static_cast<int>(dot)});
        limits_[cell].Corners.push_back({pair, h, v});
        limits_[dot].Corners.push_back({pair, SlotOf(set_[dot], horizontal), SlotOf(set_[dot], vertical)});
    }

    // The ways to set the limit's four edges (bit k: slot k a line) that fit everything known.
    uint16_t FittingWays(const TLimit& limit, const TValues& values) const
    {
        uint16_t ways = 0;
        for (unsigned way = 0; way < 16; ++way) {
            if (!(limit.Allowed >> std::popcount(way) & 1)) continue;
            bool fits = true;
            for (int k = 0; k < 4 && fits; ++k) {
                const int e = limit.Slots[k];
                const int line = way >> k & 1;
                fits = e < 0 ? line == (limit.KnownLines >> k & 1)
                             : values.Edges[static_cast<size_t>(e)] == kUnknown
                        || values.Edges[static_cast<size_t>(e)] == line;
            }
            for (const TCorner& corner : limit.Corners)
                fits = fits && (values.Pairs[static_cast<size_t>(corner.Pair)] >> PairValue(way, corner) & 1);
            if (fits) ways |= static_cast<uint16_t>(1u << way);
        }
        return ways;
    }

    static unsigned PairValue(unsigned way, const TCorner& corner)
    {
        return 2 * (way >> corner.Horizontal & 1) + (way >> corner.Vertical & 1);
    }

    // Sets what each limit's fitting ways agree on, edges and pairs, until nothing changes;
    // false when a limit has no way left.
    bool Settle(TValues& values, std::vector<int>& queue)
    {
        while (!queue.empty()) {
            const size_t k = static_cast<size_t>(queue.back());
            queue.pop_back();
            const TLimit& limit = limits_[k];
            const uint16_t ways = FittingWays(limit, values);
            if (ways == 0) return used_[k] = true, false;
            for (int slot = 0; slot < 4; ++slot)
                if (Decide(values, limit, slot, ways, queue)) used_[k] = true;
            for (const TCorner& corner : limit.Corners)
                if (Narrow(values, corner, ways, queue)) used_[k] = true;
        }
        return true;
    }

    bool Decide(TValues& values, const TLimit& limit, int slot, uint16_t ways, std::vector<int>& queue) const
    {
        const int e = limit.Slots[slot];
        if (e < 0 || values.Edges[static_cast<size_t>(e)] != kUnknown) return false;
        bool on = false;
        bool off = false;
        for (unsigned way = 0; way < 16; ++way)
            if (ways >> way & 1) (way >> slot & 1 ? on : off) = true;
        if (on == off) return false;
        values.Edges[static_cast<size_t>(e)] = on ? 1 : 0;
        const std::vector<int>& next = limitsAt_[static_cast<size_t>(e)];
        queue.insert(queue.end(), next.begin(), next.end());
        return true;
    }

    bool Narrow(TValues& values, const TCorner& corner, uint16_t ways, std::vector<int>& queue) const
    {
        uint8_t seen = 0;
        for (unsigned way = 0; way < 16; ++way)
            if (ways >> way & 1) seen |= static_cast<uint8_t>(1u << PairValue(way, corner));
        uint8_t& pair = values.Pairs[static_cast<size_t>(corner.Pair)];
        if ((pair & seen) == pair) return false;
        pair &= seen;
        queue.push_back(pairLimits_[static_cast<size_t>(corner.Pair)][0]);
        queue.push_back(pairLimits_[static_cast<size_t>(corner.Pair)][1]);
        return true;
    }

    // Where a line ends at a dot it has to go on: trying its ways there follows the line
    // and runs into a contradiction soonest. Else the open edge nearest the move's.
    std::optional<size_t> NextEdge(const TValues& values) const
    {
        for (const TLimit& limit : limits_) {
            if (!limit.Dot) continue;
            int lines = std::popcount(limit.KnownLines);
            std::optional<size_t> open;
            for (const int e : limit.Slots) {
                if (e < 0) continue;
                lines += values.Edges[static_cast<size_t>(e)] == 1;
                if (values.Edges[static_cast<size_t>(e)] == kUnknown && !open) open = static_cast<size_t>(e);
            }
            if (lines == 1 && open) return open;
        }
        const auto open = std::find(values.Edges.begin(), values.Edges.end(), kUnknown);
        if (open == values.Edges.end()) return std::nullopt;
        return static_cast<size_t>(open - values.Edges.begin());
    }

    bool Search(TValues& values, std::vector<int> queue, int& steps)
    {
        if (--steps < 0 || !Settle(values, queue)) return false;
        const std::optional<size_t> next = NextEdge(values);
        if (!next) return true;
        for (const int8_t value : {int8_t(0), int8_t(1)}) {
            TValues tried = values;
            tried.Edges[*next] = value;
            if (Search(tried, limitsAt_[*next], steps)) return true;
        }
        return false;
    }

    TConstraintSet set_;
    std::vector<TLatticePos> edges_; // the move's edge first
    std::vector<TLimit> limits_; // in the order of set_
    std::vector<std::vector<int>> limitsAt_; // by edge
    std::vector<std::array<int, 2>> pairLimits_; // by pair: its clue and its dot
    std::vector<bool> used_; // by limit
};

// The clues and dots of `set` that leave the move's edge no other state than the move's;
// none when they do not. A search cut short proves nothing.
std::optional<TConstraintSet> Refutation(
    const TEdgeStates& states, const TConstraintSet& set, const TForcedEdge& move)
{
    TLocalProblem problem(states, set, PosOf(move.Edge));
    if (problem.Allows(Other(move.State)) != std::optional(false)) return std::nullopt;
    TConstraintSet used = problem.Used();
    std::sort(used.begin(), used.end(), Before);
    return used;
}

// A proof also leaves a way to meet its clues and dots: else it would only show that the
// position is wrong. Asked of small sets alone, as the search may lose its way in a window.
bool Possible(const TEdgeStates& states, const TConstraintSet& set, const TForcedEdge& move)
{
    return TLocalProblem(states, set, PosOf(move.Edge)).Allows(move.State) == std::optional(true);
}

std::optional<TConstraintSet> ProofFrom(
    const TEdgeStates& states, const TConstraintSet& set, const TForcedEdge& move)
{
    std::optional<TConstraintSet> used = Refutation(states, set, move);
    if (!used || !Possible(states, *used, move)) return std::nullopt;
    return used;
}

// The clues and dots that share an open edge with `at`: those whose limits meet its own.
std::vector<TLatticePos> Neighbours(const TEdgeStates& states, TLatticePos at)
{
    std::vector<TLatticePos> found;
    for (const TLatticePos step : kLatticeSteps) {
        const TLatticePos edge = at + step;
        if (states(edge) != esBlank) continue;
        for (const TLatticePos next : kLatticeSteps)
            if (!(edge + next == at) && states.Limits(edge + next)) found.push_back(edge + next);
    }
    return found;
}

std::vector<TConstraintSet> Grown(const TEdgeStates& states, const std::vector<TConstraintSet>& sets)
{
    std::vector<TConstraintSet> grown;
    for (const TConstraintSet& set : sets)
        for (const TLatticePos member : set)
            for (const TLatticePos next : Neighbours(states, member)) {
                if (std::find(set.begin(), set.end(), next) != set.end()) continue;
                TConstraintSet larger = set;
                larger.insert(std::upper_bound(larger.begin(), larger.end(), next, Before), next);
                grown.push_back(std::move(larger));
            }
    std::sort(grown.begin(), grown.end(), [](const TConstraintSet& a, const TConstraintSet& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), Before);
    });
    grown.erase(std::unique(grown.begin(), grown.end()), grown.end());
    return grown;
}

bool AreThrees(const TEdgeStates& states, const std::vector<TLatticePos>& cells)
{
    return cells.size() == 2 && states.Clue(cells[0]) == 3 && states.Clue(cells[1]) == 3;
}

bool AllAmong(const std::vector<TLatticePos>& dots, const std::vector<TLatticePos>& allowed)
{
    return std::all_of(dots.begin(), dots.end(),
        [&](TLatticePos dot) { return std::find(allowed.begin(), allowed.end(), dot) != allowed.end(); });
}

std::vector<TLatticePos> CornersOf(TLatticePos cell)
{
    return {cell + TLatticePos {-1, -1}, cell + TLatticePos {-1, 1}, cell + TLatticePos {1, -1},
        cell + TLatticePos {1, 1}};
}

// A name says what the player should look at; a proof that needs more than the name's
// clues and dots is only "nearby".
TReasonKind KindOfProof(const TEdgeStates& states, const TMoveReason& proof, const TForcedEdge& move)
{
    const std::vector<TLatticePos>& cells = proof.Cells;
    if (cells.size() + proof.Dots.size() == 1)
        return SingleKind(states, cells.empty() ? proof.Dots[0] : cells[0], move.State).value_or(rkNearby);
    if (cells.size() == 1 && AllAmong(proof.Dots, CornersOf(cells[0]))) return rkClueCorner;
    if (!AreThrees(states, cells)) return rkNearby;
    const TLatticePos apart = cells[1] - cells[0];
    const TLatticePos middle {(cells[0].Row + cells[1].Row) / 2, (cells[0].Col + cells[1].Col) / 2};
    const bool sideBySide = std::abs(apart.Row) + std::abs(apart.Col) == 2;
    if (sideBySide && AllAmong(proof.Dots, Along(middle))) return rkAdjacentThrees;
    if (!sideBySide && std::abs(apart.Row) == 2 && std::abs(apart.Col) == 2 && AllAmong(proof.Dots, {middle}))
        return rkDiagonalThrees;
    return rkNearby;
}

// Among proofs of one size, one with a name says more to the player than "nearby".
std::optional<TMoveReason> BestProof(
    const TEdgeStates& states, const std::vector<TConstraintSet>& sets, const TForcedEdge& move)
{
    std::optional<TMoveReason> best;
    for (const TConstraintSet& set : sets) {
        const std::optional<TConstraintSet> used = ProofFrom(states, set, move);
        if (!used) continue;
        TMoveReason proof = ReasonAt(states, rkNearby, *used);
        proof.Kind = KindOfProof(states, proof, move);
        if (proof.Kind != rkNearby) return proof;
        if (!best) best = std::move(proof);
    }
    return best;
}

std::optional<TMoveReason> SmallProofReason(const TEdgeStates& states, const TForcedEdge& move)
{
    std::vector<TConstraintSet> sets;
    for (const TLatticePos step : kLatticeSteps)
        if (states.Limits(PosOf(move.Edge) + step)) sets.push_back({PosOf(move.Edge) + step});
    for (size_t size = 1; size <= kMostInSmallProof && !sets.empty(); ++size) {
        if (std::optional<TMoveReason> proof = BestProof(states, sets, move)) return proof;
        if (size < kMostInSmallProof) sets = Grown(states, sets);
    }
    return std::nullopt;
}

TConstraintSet Window(const TEdgeStates& states, TLatticePos edge, int radius)
{
    TConstraintSet window;
    for (int row = edge.Row - radius; row <= edge.Row + radius; ++row)
        for (int col = edge.Col - radius; col <= edge.Col + radius; ++col)
            if (states.Limits({row, col})) window.push_back({row, col});
    return window;
}

// Leaves out the run of `run` clues and dots from `first` on if the proof holds without
// them, and with them whatever else the search did not use.
bool LeaveOut(
    const TEdgeStates& states, TConstraintSet& set, size_t first, size_t run, const TForcedEdge& move)
{
    TConstraintSet without = set;
    const auto from = without.begin() + static_cast<std::ptrdiff_t>(first);
    without.erase(from, from + static_cast<std::ptrdiff_t>(std::min(run, set.size() - first)));
    const std::optional<TConstraintSet> used = Refutation(states, without, move);
    if (!used) return false;
    std::erase_if(
        without, [&](TLatticePos at) { return std::find(used->begin(), used->end(), at) == used->end(); });
    set = std::move(without);
    return true;
}

// Leaves out, the farthest first, every clue and dot that the proof holds without: first
// in runs, which drops most of a large window in a few searches, at last one at a time.
TConstraintSet Needed(const TEdgeStates& states, TConstraintSet set, const TForcedEdge& move)
{
    const TLatticePos edge = PosOf(move.Edge);
    std::stable_sort(set.begin(), set.end(),
        [&](TLatticePos a, TLatticePos b) { return DistanceTo(a, edge) > DistanceTo(b, edge); });
    for (size_t run = std::max<size_t>(set.size() / 4, 1);; run /= 2) {
        for (size_t k = 0; k < set.size();)
            if (!LeaveOut(states, set, k, run, move)) k += run;
        if (run == 1) break;
    }
    std::sort(set.begin(), set.end(), Before);
    return set;
}

std::optional<TMoveReason> WindowProofReason(const TEdgeStates& states, const TForcedEdge& move)
{
    std::vector<int> radii(std::begin(kWindowRadii), std::end(kWindowRadii));
    if (move.Family <= rfNormal) radii.insert(radii.end(), std::begin(kWideRadii), std::end(kWideRadii));
    for (const int radius : radii) {
        const std::optional<TConstraintSet> used
            = Refutation(states, Window(states, PosOf(move.Edge), radius), move);
        if (!used) continue;
        const TConstraintSet needed = Needed(states, *used, move);
        if (!Possible(states, needed, move)) return std::nullopt;
        TMoveReason proof = ReasonAt(states, rkNearby, needed);
        proof.Kind = KindOfProof(states, proof, move);
        return proof;
    }
    return std::nullopt;
}

// The dots at the ends of the edge between two cells side by side.
std::vector<TLatticePos> DotsBetween(TLatticePos a, TLatticePos b)
{
    return Along({(a.Row + b.Row) / 2, (a.Col + b.Col) / 2});
}

// Could the loop around the two cells be the whole answer? Only then may the edge between
// two 3s stay empty.
bool RectangleMayBeWhole(const TEdgeStates& states, TLatticePos a, TLatticePos b)
{
    const TLatticePos between {(a.Row + b.Row) / 2, (a.Col + b.Col) / 2};
    std::vector<TLatticePos> around;
    for (const TLatticePos cell : {a, b})
        for (const TLatticePos step : kLatticeSteps)
            if (!(cell + step == between)) around.push_back(cell + step);
    int lines = 0;
    for (const TLatticePos edge : around) {
        if (states(edge) == esCrossed) return false;
        lines += states(edge) == esLine;
    }
    if (lines != states.LineCount()) return false;
    for (int i = 1; i <= states.Rows(); ++i)
        for (int j = 1; j <= states.Cols(); ++j) {
            const TLatticePos cell {2 * i, 2 * j};
            if (states.Clue(cell) == kNoClue) continue;
            const auto sides = std::count_if(around.begin(), around.end(), [&](TLatticePos edge) {
                return std::abs(edge.Row - cell.Row) + std::abs(edge.Col - cell.Col) == 1;
            });
            if (sides != states.Clue(cell)) return false;
        }
    return true;
}

// Two 3s side by side take more than the small proofs look at: the edge between them needs
// the loop, the two beyond them both 3s and the two dots between.
std::optional<TMoveReason> ThreesSideBySideReason(const TEdgeStates& states, const TForcedEdge& move)
{
    if (move.State != esLine) return std::nullopt;
    const TLatticePos edge = PosOf(move.Edge);
    const std::vector<TLatticePos> beside = Across(edge);
    if (AreThrees(states, beside) && !RectangleMayBeWhole(states, beside[0], beside[1]))
        return TMoveReason {rkAdjacentThrees, beside, Along(edge), {}};
    for (const TLatticePos near : beside) {
        const TLatticePos far = near + (near - edge) + (near - edge);
        if (!AreThrees(states, {near, far})) continue;
        const std::vector<TLatticePos> dots = DotsBetween(near, far);
        if (ProofFrom(states, {near, far, dots[0], dots[1]}, move))
            return TMoveReason {rkAdjacentThrees, {near, far}, dots, {}};
    }
    return std::nullopt;
}

TMoveReason FamilyReason(const TEdgeStates& states, const TForcedEdge& move)
{
    const TLatticePos edge = PosOf(move.Edge);
    if (move.Family != rfHard) return TMoveReason {rkTrial, {}, Along(edge), {}};
    TMoveReason reason {rkInsideOutside, {}, {}, {}};
    for (const TLatticePos cell : Across(edge))
        if (states.IsCell(cell)) reason.Cells.push_back(cell);
    return reason;
}

// The technique of a rule that holds by itself: the rule's own.
std::string_view RuleTechnique(const TEdgeStates& states, const TMoveReason& reason)
{
    switch (reason.Kind) {
    case rkClueHasItsLines:
        return states.Clue(reason.Cells[0]) == 0 ? "zero" : "clue-full";
    case rkClueNeedsTheRest:
        return "clue-needs-rest";
    case rkDotHasTwoLines:
        return "dot-full";
    case rkLineGoesOn:
        return "line-goes-on";
    case rkDeadEnd:
        return reason.Dots.size() == 1 ? "dead-end" : "closed-pocket";
    case rkNoSmallLoop:
        return "small-loop";
    case rkLoopDone:
        return "loop-done";
    default:
        return {};
    }
}

// A local proof takes the name of the pattern that explains its move, with the pattern's
// cells and dots. Two 3s that the pattern does not name (where nothing beyond needs the
// loop) are still named by the proof, which checked them; other proofs by their shape.
TMoveReason Named(const TEdgeStates& states, const TForcedEdge& move, TMoveReason reason)
{
    reason.Technique = RuleTechnique(states, reason);
    if (reason.Kind == rkInsideOutside)
        reason.Technique = ColourTechnique(states, PosOf(move.Edge), move.State);
    if (!reason.Technique.empty() || reason.Kind < rkAdjacentThrees || reason.Kind > rkNearby) return reason;
    if (const std::optional<TTechniqueMatch> match = MatchTechnique(states, PosOf(move.Edge), move.State)) {
        TMoveReason named = ReasonAt(states, rkNearby, match->Marked);
        named.Kind = KindOfProof(states, named, move);
        named.Technique = match->Technique->Id;
        return named;
    }
    if (reason.Kind == rkAdjacentThrees) reason.Technique = "adjacent-3s";
    if (reason.Kind == rkDiagonalThrees) reason.Technique = "diagonal-3s";
    if (reason.Technique.empty()) reason.Technique = ShapeTechnique(states, reason);
    return reason;
}

} // namespace

TMoveReason ExplainMove(const TClueGrid& clues, const TKnownEdges& position, const TForcedEdge& move)
{
    const TEdgeStates states(clues, position);
    states.CheckEdge(move.Edge);
    using TRule = std::optional<TMoveReason> (*)(const TEdgeStates&, const TForcedEdge&);
    for (const TRule rule :
        {TRule(SingleReason), TRule(SmallLoopReason), TRule(LoopDoneReason), TRule(PocketReason),
            TRule(SmallProofReason), TRule(ThreesSideBySideReason), TRule(WindowProofReason)})
        if (std::optional<TMoveReason> reason = rule(states, move))
            return Named(states, move, std::move(*reason));
    TMoveReason reason = Named(states, move, FamilyReason(states, move));
    if (reason.Technique.empty() && move.Family == rfHard)
        reason.Technique = BlockTechnique(clues, position, move);
    return reason;
}

std::string_view ReasonName(const TMoveReason& reason)
{
    constexpr std::string_view kNames[]
        = {"clue-full", "clue-needs-rest", "dot-full", "line-goes-on", "dead-end", "small-loop", "loop-done",
            "adjacent-3s", "diagonal-3s", "clue-corner", "clues-nearby", "inside-outside", "trial"};
    static_assert(std::size(kNames) == rkTrial + 1);
    return reason.Technique.empty() ? kNames[reason.Kind] : reason.Technique;
}

} // namespace quarvel
