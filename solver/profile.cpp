#include "profile.h"

#include "hint_reason.h"
#include "level_solver.h"
#include "solver.h"
#include "technique.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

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

// Which edges the solve has decided, by lattice position.
class TDecided {
public:
    explicit TDecided(const TClueGrid& clues)
        : width_(2 * clues.Cols() + 3)
        , known_(static_cast<size_t>(width_) * static_cast<size_t>(2 * clues.Rows() + 3), false)
    {
    }
    void Set(TEdgePos edge) { known_[Index(edge)] = true; }
    bool Has(TEdgePos edge) const { return known_[Index(edge)]; }

private:
    size_t Index(TEdgePos edge) const { return static_cast<size_t>(edge.Row * width_ + edge.Col); }
    int width_;
    std::vector<bool> known_;
};

// The solve itself: the rules' moves in their order, then a line of the answer whenever
// they are stuck. False when stopped.
bool Solve(
    const TClueGrid& clues, const TLoopEdges& answer, TDifficultyProfile& profile, std::stop_token stop)
{
    TKnownEdges position;
    TDecided decided(clues);
    TTally tally;
    for (;;) {
        const TDeduction deduction = Deduce(clues, position, rfExpert, stop);
        if (deduction.Cancelled) return false;
        for (const TForcedEdge& move : deduction.Forced) {
            if (stop.stop_requested()) return false;
            const TMoveReason reason = ExplainMove(clues, position, move);
            tally.Add(reason);
            ++profile.Moves[move.Family];
            profile.Weight += MoveWeight(move.Family, reason.Kind);
            position.push_back({move.Edge, move.State});
            decided.Set(move.Edge);
        }
        if (deduction.Decided || deduction.Contradiction) break;
        const auto open
            = std::find_if(answer.begin(), answer.end(), [&](TEdgePos edge) { return !decided.Has(edge); });
        if (open == answer.end()) break;
        tally.AddSearch();
        ++profile.Moves[kSearch];
        profile.Weight += kSearchWeight;
        position.push_back({*open, esLine});
        decided.Set(*open);
    }
    profile.Techniques = tally.Counts();
    return true;
}

} // namespace

TDifficultyProfile ProfileOf(const TClueGrid& clues, std::stop_token stop)
{
    TDifficultyProfile profile;
    const TSolveResult count = CountSolutions(clues, stop);
    if (count.Cancelled || stop.stop_requested()) {
        profile.Cancelled = true;
        return profile;
    }
    profile.Unique = count.Count == scOne;
    if (!profile.Unique) return profile;
    profile.Level = LevelOf(clues, stop);
    if (stop.stop_requested() || !Solve(clues, count.Solutions.front(), profile, stop)) {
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
