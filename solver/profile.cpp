#include "profile.h"

#include "edge_states.h"
#include "hint_reason.h"
#include "level_solver.h"
#include "solver.h"
#include "technique.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace quarvel {

namespace {

constexpr int kSearch = rfExpert + 1; // Moves' slot of the lines only the answer gives
// The weight per hundred cells that takes a score halfway through its level's hundred, by
// level (the last: search): about the median of generated puzzles of 10 x 10 to 30 x 30,
// which have as few clues as the level allows, so that a puzzle of the level with more
// clues to go by comes out under 50.
constexpr double kHalfway[] = {12, 40, 60, 250, 400};
constexpr double kAlongTheLine = 0.25;

TRuleFamily FamilyOfKind(TReasonKind kind)
{
    if (kind <= rkLoopDone) return rfEasy;
    if (kind <= rkNearby) return rfNormal;
    return kind == rkInsideOutside ? rfHard : rfExpert;
}

// Where a technique stands among the others: by family, then in the catalogue's order, then
// the kinds' order for the moves the catalogue does not name, the lines of search last.
struct TRank {
    int family = 0;
    int order = 0;
    friend auto operator<=>(const TRank&, const TRank&) = default;
};

TRank RankOf(const TMoveReason& reason, TRuleFamily& family)
{
    const std::vector<TTechnique>& catalogue = Techniques();
    if (const TTechnique* technique = TechniqueNamed(ReasonName(reason))) {
        family = technique->Family;
        return {family, static_cast<int>(technique - catalogue.data())};
    }
    family = FamilyOfKind(reason.Kind);
    return {family, static_cast<int>(catalogue.size()) + reason.Kind};
}

// The moves counted by technique while the solve goes on.
class TTally {
public:
    void Add(const TMoveReason& reason)
    {
        TRuleFamily family = rfEasy;
        const TRank rank = RankOf(reason, family);
        TTechniqueCount& count = counts_[{rank, std::string(ReasonName(reason))}];
        count.Name = ReasonName(reason);
        count.Family = family;
        ++count.Moves;
    }
    void AddSearch()
    {
        TTechniqueCount& count = counts_[{TRank {kSearch, 0}, "search"}];
        count = {"search", rfExpert, count.Moves + 1};
    }
    std::vector<TTechniqueCount> Counts() const
    {
        std::vector<TTechniqueCount> all;
        for (const auto& [key, count] : counts_)
            all.push_back(count);
        return all;
    }

private:
    std::map<std::tuple<TRank, std::string>, TTechniqueCount> counts_;
};

// The position of the solve: edge states by lattice position, with what is beyond the
// frame read as crossed, and the same as a list for the rules.
class TPosition {
public:
    explicit TPosition(const TClueGrid& clues)
        : states_(clues, {})
        , edges_(EdgesOf(clues))
    {
    }

    void Set(TEdgePos edge, int8_t state)
    {
        states_.Set(PosOf(edge), state);
        known_.push_back({edge, state});
    }
    int8_t State(TLatticePos p) const { return states_(p); }
    const TKnownEdges& Known() const { return known_; }
    bool Complete() const { return known_.size() == edges_; }
    size_t Index(TLatticePos p) const { return states_.Index(p); }
    size_t Size() const { return states_.Size(); }

    // The weakest kind of count at one clue or one dot that decides `edge` as `state` now,
    // or rkDeadEnd + 1 when none does: the kinds' order is the order of strength.
    int CountKind(TEdgePos edge, int8_t state) const
    {
        int kind = rkDeadEnd + 1;
        for (const TLatticePos p : Around({edge.Row, edge.Col}))
            kind = std::min(kind, KindAt(p, state));
        return kind;
    }

    // The two cells across an edge and the two dots along it.
    static std::array<TLatticePos, 4> Around(TLatticePos e)
    {
        if (e.Row % 2 == 0)
            return {{{e.Row, e.Col - 1}, {e.Row, e.Col + 1}, {e.Row - 1, e.Col}, {e.Row + 1, e.Col}}};
        return {{{e.Row - 1, e.Col}, {e.Row + 1, e.Col}, {e.Row, e.Col - 1}, {e.Row, e.Col + 1}}};
    }

private:
    int KindAt(TLatticePos p, int8_t state) const
    {
        if (!states_.Inside(p)) return rkDeadEnd + 1;
        const auto [lines, open] = CountAround(states_, p);
        if (p.Row % 2 == 1) { // a dot
            if (state == esCrossed && lines == 2) return rkDotHasTwoLines;
            if (state == esLine && lines == 1 && open == 1) return rkLineGoesOn;
            if (state == esCrossed && lines == 0 && open == 1) return rkDeadEnd;
            return rkDeadEnd + 1;
        }
        const int clue = states_.Clue(p);
        if (clue == kNoClue) return rkDeadEnd + 1;
        if (state == esCrossed && lines == clue) return rkClueHasItsLines;
        if (state == esLine && lines + open == clue) return rkClueNeedsTheRest;
        return rkDeadEnd + 1;
    }

    TEdgeStates states_;
    size_t edges_;
    TKnownEdges known_;
};

// The solve, move by move, as the profile counts it.
class TProfileSolve {
public:
    TProfileSolve(const TClueGrid& clues, TDifficultyProfile& profile, std::stop_token stop)
        : clues_(clues)
        , profile_(profile)
        , stop_(std::move(stop))
        , position_(clues)
        , batchAt_(position_.Size(), -1)
    {
    }

    // False when stopped.
    bool Run(const TLoopEdges& answer)
    {
        for (;;) {
            if (!EasyMoves()) return false;
            if (position_.Complete()) break;
            const TDeduction next = DeduceFirst(clues_, position_.Known(), 1, rfExpert, stop_);
            if (next.Cancelled) return false;
            if (!next.Forced.empty())
                Take(next.Forced.front());
            else if (next.Contradiction || !Search(answer))
                break;
        }
        profile_.Techniques = tally_.Counts();
        return true;
    }

private:
    // Every move the easy rules make from the position, the weakest kind of count first;
    // when no count decides any, the next in the order the rules found them, which the
    // moves before it in that order, all made, decide.
    bool EasyMoves()
    {
        const TDeduction easy = DeduceFirst(clues_, position_.Known(), SIZE_MAX, rfEasy, stop_);
        if (easy.Cancelled) return false;
        batch_ = easy.Forced;
        ready_.clear();
        for (size_t k = 0; k < batch_.size(); ++k) {
            batchAt_[position_.Index({batch_[k].Edge.Row, batch_[k].Edge.Col})] = static_cast<int>(k);
            Classify(static_cast<int>(k));
        }
        size_t inOrder = 0;
        for (size_t taken = 0; taken < batch_.size(); ++taken) {
            if (stop_.stop_requested()) return false;
            while (batchAt_[Index(inOrder)] < 0)
                ++inOrder;
            const int k = ready_.empty() ? static_cast<int>(inOrder) : ready_.begin()->second;
            ready_.erase({kinds_[static_cast<size_t>(k)], k});
            batchAt_[Index(static_cast<size_t>(k))] = -1;
            Take(batch_[static_cast<size_t>(k)]);
            Reclassify(batch_[static_cast<size_t>(k)].Edge);
        }
        return true;
    }

    size_t Index(size_t k) const { return position_.Index({batch_[k].Edge.Row, batch_[k].Edge.Col}); }

    void Classify(int k)
    {
        const TForcedEdge& move = batch_[static_cast<size_t>(k)];
        kinds_.resize(batch_.size());
        ready_.erase({kinds_[static_cast<size_t>(k)], k});
        kinds_[static_cast<size_t>(k)] = position_.CountKind(move.Edge, move.State);
        if (kinds_[static_cast<size_t>(k)] <= rkDeadEnd) ready_.insert({kinds_[static_cast<size_t>(k)], k});
    }

    // The counts that a new edge can change are those of its cells and dots, which decide
    // only their own edges.
    void Reclassify(TEdgePos edge)
    {
        for (const TLatticePos p : TPosition::Around({edge.Row, edge.Col}))
            for (const TLatticePos step : kLatticeSteps) {
                const TLatticePos side = p + step;
                if (side.Row < 0 || side.Col < 0 || position_.Index(side) >= batchAt_.size()) continue;
                const int k = batchAt_[position_.Index(side)];
                if (k >= 0) Classify(k);
            }
    }

    void Take(const TForcedEdge& move)
    {
        const TMoveReason reason = ExplainMove(clues_, position_.Known(), move);
        tally_.Add(reason);
        ++profile_.Moves[move.Family];
        profile_.Weight += MoveWeight(move.Family, reason.Kind);
        position_.Set(move.Edge, move.State);
    }

    // No rule decides an edge: the first line of the answer not yet drawn.
    bool Search(const TLoopEdges& answer)
    {
        const auto open = std::find_if(answer.begin(), answer.end(), [&](TEdgePos edge) {
            return position_.State({edge.Row, edge.Col}) == esBlank;
        });
        if (open == answer.end()) return false;
        tally_.AddSearch();
        ++profile_.Moves[kSearch];
        profile_.Weight += kSearchWeight;
        position_.Set(*open, esLine);
        return true;
    }

    const TClueGrid& clues_;
    TDifficultyProfile& profile_;
    std::stop_token stop_;
    TPosition position_;
    TTally tally_;
    std::vector<TForcedEdge> batch_; // the easy moves being made
    std::vector<int> batchAt_; // by lattice position: the batch's move there not yet made, or -1
    std::vector<int> kinds_; // by move of the batch: CountKind when it was last looked at
    std::set<std::pair<int, int>> ready_; // (kind, move) of the moves a count decides now
};

} // namespace

TDifficultyProfile ProfileOf(const TClueGrid& clues, std::stop_token stop)
{
    const TSolveResult count = CountSolutions(clues, stop);
    if (count.Cancelled || stop.stop_requested()) {
        TDifficultyProfile profile;
        profile.Cancelled = true;
        return profile;
    }
    if (count.Count != scOne) return {};
    return ProfileOf(clues, count.Solutions.front(), stop);
}

TDifficultyProfile ProfileOf(const TClueGrid& clues, const TLoopEdges& answer, std::stop_token stop)
{
    TDifficultyProfile profile;
    profile.Unique = true;
    profile.Level = LevelOf(clues, stop);
    if (stop.stop_requested() || !TProfileSolve(clues, profile, stop).Run(answer)) {
        profile.Cancelled = true;
        return profile;
    }
    profile.Score = DifficultyScore(profile.Level, profile.Weight, clues.Rows() * clues.Cols());
    return profile;
}

double MoveWeight(TRuleFamily found, TReasonKind kind)
{
    // A move of each family weighs as much as four of the one before. The easy moves, which
    // every puzzle is mostly made of, weigh nothing when a count at one clue or dot makes
    // them, a little when the player has to follow a line to see them.
    constexpr double kWeights[] = {0, 1, 4, 16};
    if (found == rfEasy && (kind == rkDeadEnd || kind == rkNoSmallLoop)) return kAlongTheLine;
    return kWeights[found];
}

int DifficultyScore(const std::optional<TRuleFamily>& level, double weight, int cells)
{
    const double density = 100 * weight / std::max(cells, 1);
    const int band = level ? static_cast<int>(*level) : kSearch;
    return 100 * band + static_cast<int>(std::lround(99 * density / (density + kHalfway[band])));
}

} // namespace quarvel
