#include "hint_chain.h"

#include "chain_board.h"
#include "colour_conflict.h"
#include "edge_states.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace quarvel {

using namespace chain;

namespace {

TKnownEdges With(const TKnownEdges& position, const std::vector<TForcedEdge>& moves, size_t count)
{
    TKnownEdges known = position;
    for (size_t k = 0; k < count; ++k)
        known.push_back({moves[k].Edge, moves[k].State});
    return known;
}

constexpr int kHiddenRadii[] = {3, 6, 12};
// A move of the inside-and-outside rules is first taken to look at the moves this near its
// edge, checked by deducing it again; 0: at the whole board.
constexpr int kHardRadii[] = {4, 8, 16, 0};
constexpr int kMostPruneTries = 48;
constexpr int kMostDeductions = 64; // for one chain, to keep a hint on a large board quick
// A chain this short is plain enough: no chain to the colours is looked for.
constexpr size_t kPlainEnough = 6;
// Moves left out of a chain to the colours, each try a pass of the colours over the board:
// tries times the board's edges.
constexpr size_t kColourWork = 400000;
constexpr int kFewestColourTries = 16;
// Reasons looked for while steps are left out of a chain: times the board's edges.
constexpr size_t kShrinkWork = 400000;
constexpr int kFewestShrinkExplains = 50;

std::vector<TLatticePos> EdgesNear(TLatticePos at, int radius)
{
    std::vector<TLatticePos> edges;
    for (int row = at.Row - radius; row <= at.Row + radius; ++row)
        for (int col = at.Col - radius; col <= at.Col + radius; ++col)
            if ((row + col) % 2 != 0) edges.push_back({row, col});
    return edges;
}

// The moves of a chain, the supposition first, on their way to a failure.
class TChainFinder {
public:
    TChainFinder(const TClueGrid& clues, const TKnownEdges& position)
        : clues_(clues)
        , position_(position)
        , board_(clues, position)
    {
    }

    std::optional<TGuessChain> Find(const TForcedEdge& move, size_t most);

private:
    // Whether the failure still shows with only these moves.
    using TFails = std::function<bool(const std::vector<TForcedEdge>&)>;

    std::optional<TGuessChain> Plain(const TForcedEdge& supposition, const std::vector<TForcedEdge>& forced);
    std::optional<TGuessChain> ToColours(
        const TForcedEdge& supposition, const std::vector<TForcedEdge>& forced);
    bool ColoursDisagree(const std::vector<TForcedEdge>& moves);
    TGuessChain Shrunk(TGuessChain chain);
    bool WithoutStep(TGuessChain& chain, size_t left, int& explains);
    bool Follow(const std::vector<TForcedEdge>& forced);
    bool BothWaysFail();
    void HiddenFailure();
    std::vector<int> Needed(const std::optional<std::vector<TLatticePos>>& shown);
    void Depends(size_t k);
    std::vector<int> NearFailure(TRuleFamily family);
    std::vector<int> Pruned(std::vector<int> kept, const TFails& fails, int tries);
    bool HardStepsFollow(const std::vector<int>& kept);
    std::vector<TForcedEdge> MovesOf(const std::vector<int>& steps) const;
    bool FailsAtOnce(const std::vector<TForcedEdge>& moves, TRuleFamily family);
    bool Spend();
    std::optional<TGuessChain> Named(const std::vector<TForcedEdge>& moves) const;

    // The earlier moves a move's rule looks at, found on the way back from the failure.
    struct TDepends {
        bool Known = false;
        bool Wide = false; // its rule looks farther than a few clues and dots
        bool All = false; // taken to look at the whole board
        std::vector<int> Moves;
    };

    const TClueGrid& clues_;
    const TKnownEdges& position_;
    TChainBoard board_;
    std::vector<TForcedEdge> moves_;
    std::vector<TDepends> depends_; // by move
    std::optional<TFailure> failure_;
    int hardRadius_ = 0; // as kHardRadii
    int deductions_ = 0;
};

std::optional<TGuessChain> TChainFinder::Find(const TForcedEdge& move, size_t most)
{
    const TForcedEdge supposition {move.Edge, move.State == esLine ? esCrossed : esLine, rfExpert};
    const TKnownEdges supposed = With(position_, {supposition}, 1);
    const TDeduction deduction = DeduceFirst(clues_, supposed, most, rfHard);
    if (!deduction.Contradiction) return std::nullopt;
    std::optional<TGuessChain> plain = Plain(supposition, deduction.Forced);
    if (plain && plain->Steps.size() <= kPlainEnough) return plain;
    // A failure a clue or a dot shows is the plainer one: the colours' chain must be shorter.
    std::optional<TGuessChain> coloured
        = TChainFinder(clues_, position_).ToColours(supposition, deduction.Forced);
    if (coloured && (!plain || coloured->Steps.size() < plain->Steps.size())) plain = std::move(coloured);
    if (plain) plain = Shrunk(std::move(*plain));
    return plain;
}

// The chain keeps the moves each step's first reason looked at, and a later step often does
// without some of them by another rule: each step in turn, from the last, is left out where
// every step after it still holds by a rule of its own clues and dots and the failure still
// shows. A bounded number of reasons looked for, fewer on large boards.
TGuessChain TChainFinder::Shrunk(TGuessChain chain)
{
    const size_t edges = EdgesOf(clues_);
    int explains = std::max(kFewestShrinkExplains, static_cast<int>(kShrinkWork / edges));
    for (size_t k = chain.Steps.size(); k-- > 0 && explains > 0;)
        WithoutStep(chain, k, explains);
    return chain;
}

bool TChainFinder::WithoutStep(TGuessChain& chain, size_t left, int& explains)
{
    TChainBoard board(clues_, position_);
    TKnownEdges known = position_;
    std::vector<TForcedEdge> moves {chain.Supposition};
    board.Set(PosOf(chain.Supposition.Edge), chain.Supposition.State, 0);
    known.push_back({chain.Supposition.Edge, chain.Supposition.State});
    std::vector<TChainStep> steps;
    for (size_t k = 0; k < chain.Steps.size(); ++k) {
        if (k == left) continue;
        TChainStep step = chain.Steps[k];
        if (k > left) {
            if (explains-- <= 0) return false;
            step.Reason = ExplainMove(clues_, known, step.Move);
            if (!HoldsByItsPlaces(board, step.Reason, step.Move)) return false;
        }
        board.Set(PosOf(step.Move.Edge), step.Move.State, static_cast<int>(moves.size()));
        known.push_back({step.Move.Edge, step.Move.State});
        moves.push_back(step.Move);
        steps.push_back(std::move(step));
    }
    TGuessChain fewer {chain.Supposition, std::move(steps), chain.Failure, chain.FailsAt, {}};
    if (chain.Failure == fkColours) {
        std::optional<TColourConflict> conflict = ColourConflict(clues_, known);
        if (!conflict) return false;
        fewer.FailsAt = conflict->At;
        fewer.Ring = std::move(conflict->Ring);
    } else if (chain.Failure == fkNearby && !chain.Ring.empty()) {
        if (!NoWay(board, chain.Ring)) return false;
        fewer.Ring = chain.Ring;
    } else if (chain.Failure == fkNearby || chain.Failure == fkInsideOutside) {
        if (!FailsAtOnce(moves, chain.Failure == fkNearby ? rfNormal : rfHard)) return false;
    } else {
        std::optional<TFailure> shown = FailureAt(board, PosOf(moves.back().Edge));
        if (!shown) shown = CutOff(board);
        if (!shown) return false;
        fewer.Failure = shown->Kind;
        fewer.FailsAt = shown->At;
    }
    chain = std::move(fewer);
    return true;
}

// The deduction's moves up to the first failure a clue or dot shows, or up to the end where
// the rules fail.
std::optional<TGuessChain> TChainFinder::Plain(
    const TForcedEdge& supposition, const std::vector<TForcedEdge>& forced)
{
    moves_.push_back(supposition);
    board_.Set(PosOf(supposition.Edge), supposition.State, 0);
    failure_ = FailureAt(board_, PosOf(supposition.Edge));
    if (!failure_) failure_ = CutOff(board_);
    if (!failure_ && !Follow(forced) && !BothWaysFail()) HiddenFailure();
    depends_.resize(moves_.size());
    // Other failures on the same board may need fewer of the moves; a hidden failure gives
    // way to any that shows.
    std::vector<TFailure> others = std::move(failure_->Others);
    failure_->Others.clear();
    for (TFailure& noWay : NoWays(board_))
        others.push_back(std::move(noWay));
    if (!failure_->Shown && !others.empty()) {
        failure_ = std::move(others.front());
        others.erase(others.begin());
    }
    const bool shown = failure_->Shown.has_value();
    const TRuleFamily family = failure_->Kind == fkNearby ? rfNormal : rfHard;
    const TFails fails
        = [this, family](const std::vector<TForcedEdge>& moves) { return FailsAtOnce(moves, family); };
    std::vector<int> kept;
    TFailure chosen = *failure_;
    for (const int radius : kHardRadii) {
        hardRadius_ = radius;
        kept = shown ? Needed(failure_->Shown) : Pruned(NearFailure(family), fails, kMostPruneTries);
        chosen = *failure_;
        for (const TFailure& other : others)
            if (std::vector<int> fewer = Needed(other.Shown); fewer.size() < kept.size()) {
                kept = std::move(fewer);
                chosen = other;
            }
        if (radius == 0 || HardStepsFollow(kept)) break;
    }
    failure_ = std::move(chosen);
    if (std::optional<TGuessChain> shortest = Named(MovesOf(kept))) return shortest;
    return Named(moves_);
}

// The deduction's moves up to the first where the cells' colours disagree, and of them those
// the disagreement still needs.
std::optional<TGuessChain> TChainFinder::ToColours(
    const TForcedEdge& supposition, const std::vector<TForcedEdge>& forced)
{
    TColourClosure colours(clues_, position_);
    if (colours.Conflict()) return std::nullopt;
    bool disagree = false;
    for (size_t k = 0; k <= forced.size() && !disagree; ++k) {
        const TForcedEdge& next = k == 0 ? supposition : forced[k - 1];
        board_.Set(PosOf(next.Edge), next.State, static_cast<int>(moves_.size()));
        moves_.push_back(next);
        disagree = !colours.Add(PosOf(next.Edge), next.State);
    }
    if (!disagree) return std::nullopt;
    failure_ = TFailure {fkColours, colours.Conflict()->At, std::nullopt, {}, {}};
    depends_.resize(moves_.size());
    const size_t edges = EdgesOf(clues_);
    const int tries = std::max(kFewestColourTries, static_cast<int>(kColourWork / edges));
    std::vector<int> kept;
    for (const int radius : kHardRadii) {
        hardRadius_ = radius;
        kept = Pruned(
            Needed(std::nullopt),
            [this](const std::vector<TForcedEdge>& moves) { return ColoursDisagree(moves); }, tries);
        if (radius == 0 || HardStepsFollow(kept)) break;
    }
    return Named(MovesOf(kept));
}

bool TChainFinder::ColoursDisagree(const std::vector<TForcedEdge>& moves)
{
    return ColourConflict(clues_, With(position_, moves, moves.size())).has_value();
}

// A failure that no clue or dot shows: the moves near its place, and what they need, may be
// enough for the rules to fail again.
std::vector<int> TChainFinder::NearFailure(TRuleFamily family)
{
    std::vector<int> kept(moves_.size());
    for (size_t k = 0; k < kept.size(); ++k)
        kept[k] = static_cast<int>(k);
    for (const int radius : kHiddenRadii) {
        std::vector<int> near = Needed(EdgesNear(failure_->At, radius));
        if (near.size() < kept.size() && FailsAtOnce(MovesOf(near), family)) return near;
    }
    return kept;
}

// Each move of the wider rules follows again from the moves kept before it.
bool TChainFinder::HardStepsFollow(const std::vector<int>& kept)
{
    for (size_t i = 1; i < kept.size(); ++i) {
        const TDepends& depends = depends_[static_cast<size_t>(kept[i])];
        if (!depends.Wide || depends.All) continue;
        if (!Spend()) return false;
        const std::vector<TForcedEdge> before
            = MovesOf({kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(i)});
        const TDeduction deduction = Deduce(clues_, With(position_, before, before.size()), rfHard);
        const TForcedEdge& move = moves_[static_cast<size_t>(kept[i])];
        if (std::none_of(deduction.Forced.begin(), deduction.Forced.end(),
                [&](const TForcedEdge& f) { return f.Edge == move.Edge && f.State == move.State; }))
            return false;
    }
    return true;
}

bool TChainFinder::Spend()
{
    return deductions_++ < kMostDeductions;
}

// The deduction's moves until one shows a failure; false when none does.
bool TChainFinder::Follow(const std::vector<TForcedEdge>& forced)
{
    for (const TForcedEdge& next : forced) {
        board_.Set(PosOf(next.Edge), next.State, static_cast<int>(moves_.size()));
        moves_.push_back(next);
        failure_ = FailureAt(board_, PosOf(next.Edge));
        if (!failure_) failure_ = CutOff(board_);
        if (failure_) return true;
    }
    return false;
}

// The rules found their contradiction in an edge that can take neither state: one more
// step shows it.
bool TChainFinder::BothWaysFail()
{
    std::optional<TLatticePos> found;
    board_.ForEachEdge([&](TLatticePos edge) {
        if (found || board_(edge) != esBlank) return;
        bool fails = true;
        for (const int8_t state : {esLine, esCrossed}) {
            board_.Set(edge, state, kPosition);
            fails = fails && FailureAt(board_, edge);
        }
        board_.Set(edge, esBlank, kPosition);
        if (fails) found = edge;
    });
    if (!found) return false;
    const TForcedEdge step {
        {static_cast<int16_t>(found->Row), static_cast<int16_t>(found->Col)}, esCrossed, rfEasy};
    board_.Set(*found, esCrossed, static_cast<int>(moves_.size()));
    moves_.push_back(step);
    failure_ = FailureAt(board_, *found);
    return true;
}

// The stronger rules failed somewhere that no single clue or dot shows.
void TChainFinder::HiddenFailure()
{
    const bool local = Deduce(clues_, With(position_, moves_, moves_.size()), rfNormal).Contradiction;
    failure_ = TFailure {local ? fkNearby : fkInsideOutside, PosOf(moves_.back().Edge), std::nullopt, {}, {}};
}

// From the failure back: a move stays when a later one that stays, or the failure, looks
// at its edge. The board is as it was after.
std::vector<int> TChainFinder::Needed(const std::optional<std::vector<TLatticePos>>& shown)
{
    std::vector<char> needed(moves_.size(), 0);
    bool all = !shown;
    if (shown)
        for (const TLatticePos edge : *shown)
            if (board_.Inside(edge) && board_.Owner(edge) > 0)
                needed[static_cast<size_t>(board_.Owner(edge))] = 1;
    for (size_t k = moves_.size() - 1; k > 0; --k) {
        board_.Set(PosOf(moves_[k].Edge), esBlank, kPosition);
        if (!all && !needed[k]) continue;
        needed[k] = 1;
        Depends(k);
        all = all || depends_[k].All;
        for (const int earlier : depends_[k].Moves)
            needed[static_cast<size_t>(earlier)] = 1;
    }
    std::vector<int> kept {0};
    for (size_t k = 1; k < moves_.size(); ++k) {
        board_.Set(PosOf(moves_[k].Edge), moves_[k].State, static_cast<int>(k));
        if (needed[k]) kept.push_back(static_cast<int>(k));
    }
    return kept;
}

// On the board as it was before move k.
void TChainFinder::Depends(size_t k)
{
    TDepends& depends = depends_[k];
    std::optional<std::vector<TLatticePos>> premises;
    if (!depends.Known) {
        depends.Known = true;
        const TMoveReason reason = ExplainMove(clues_, With(position_, moves_, k), moves_[k]);
        premises = Premises(board_, reason, moves_[k]);
        depends.Wide = !premises;
    }
    if (depends.Wide) {
        depends.All = hardRadius_ == 0;
        depends.Moves.clear();
        if (!depends.All) premises = EdgesNear(PosOf(moves_[k].Edge), hardRadius_);
    }
    if (premises)
        for (const TLatticePos edge : *premises)
            if (board_.Inside(edge) && board_.Owner(edge) > 0) depends.Moves.push_back(board_.Owner(edge));
}

// Leaves out each move in turn, with the later ones that look at it, where the rules still
// fail without them; a bounded number of tries.
std::vector<int> TChainFinder::Pruned(std::vector<int> kept, const TFails& fails, int tries)
{
    for (size_t i = 1; i < kept.size() && tries-- > 0;) {
        std::vector<char> out(moves_.size(), 0);
        out[static_cast<size_t>(kept[i])] = 1;
        std::vector<int> rest;
        for (const int k : kept) {
            const TDepends& depends = depends_[static_cast<size_t>(k)];
            // A move whose rule was not looked at may look at anything before it.
            const bool needsOut = k > kept[i]
                && (!depends.Known || depends.All
                    || std::any_of(depends.Moves.begin(), depends.Moves.end(),
                        [&](int earlier) { return out[static_cast<size_t>(earlier)] != 0; }));
            if (needsOut) out[static_cast<size_t>(k)] = 1;
            if (!out[static_cast<size_t>(k)]) rest.push_back(k);
        }
        if (fails(MovesOf(rest)))
            kept = std::move(rest);
        else
            ++i;
    }
    return kept;
}

// The rules fail on the moves before they decide anything: nothing the player was not shown.
bool TChainFinder::FailsAtOnce(const std::vector<TForcedEdge>& moves, TRuleFamily family)
{
    if (!Spend()) return false;
    const TDeduction deduction = Deduce(clues_, With(position_, moves, moves.size()), family);
    return deduction.Contradiction && deduction.Forced.empty();
}

std::vector<TForcedEdge> TChainFinder::MovesOf(const std::vector<int>& steps) const
{
    std::vector<TForcedEdge> moves;
    for (const int k : steps)
        moves.push_back(moves_[static_cast<size_t>(k)]);
    return moves;
}

// The chain of `moves` with their reasons on the way it goes; none when the failure does
// not show at its end.
std::optional<TGuessChain> TChainFinder::Named(const std::vector<TForcedEdge>& moves) const
{
    TGuessChain chain {moves.front(), {}, failure_->Kind, failure_->At, {}};
    TChainBoard board(clues_, position_);
    board.Set(PosOf(moves.front().Edge), moves.front().State, 0);
    for (size_t k = 1; k < moves.size(); ++k) {
        chain.Steps.push_back({moves[k], ExplainMove(clues_, With(position_, moves, k), moves[k])});
        board.Set(PosOf(moves[k].Edge), moves[k].State, static_cast<int>(k));
    }
    if (failure_->Kind == fkColours) {
        std::optional<TColourConflict> conflict
            = ColourConflict(clues_, With(position_, moves, moves.size()));
        if (!conflict) return std::nullopt;
        chain.FailsAt = conflict->At;
        chain.Ring = std::move(conflict->Ring);
        return chain;
    }
    if (!failure_->Shown) return chain;
    if (!failure_->Places.empty()) {
        if (!NoWay(board, failure_->Places)) return std::nullopt;
        chain.Ring = failure_->Places;
        return chain;
    }
    std::optional<TFailure> shown = FailureAt(board, PosOf(moves.back().Edge));
    if (!shown) shown = CutOff(board);
    if (!shown) return std::nullopt;
    chain.Failure = shown->Kind;
    chain.FailsAt = shown->At;
    return chain;
}

} // namespace

std::string_view FailureName(TFailureKind kind)
{
    constexpr std::string_view kNames[] = {"clue-too-many", "clue-unmet", "dot-three-lines", "dead-end",
        "small-loop", "clues-nearby", "inside-outside", "colours-disagree", "cut-off"};
    static_assert(std::size(kNames) == fkCutOff + 1);
    return kNames[kind];
}

std::optional<TGuessChain> FindGuessChain(
    const TClueGrid& clues, const TKnownEdges& position, const TForcedEdge& move, size_t most)
{
    TChainFinder finder(clues, position);
    return finder.Find(move, most);
}

namespace {

// Open edges swept by the search's trial, the nearest to the hint's first: every one up to
// 30 x 30, 1,200 on 64 x 50, where a sweep of the whole board may take seconds.
constexpr size_t kFewestSwept = 100;
constexpr size_t kSweepWork = 8000000; // edges swept times edges of the board
// Other edges screened: more on small boards, where each costs less (53 on 30 x 30, 15 on
// 64 x 50).
constexpr size_t kFewestOtherGuesses = 2;
constexpr size_t kOtherGuessesWork = 100000; // other edges screened times edges of the board
constexpr size_t kChoice = 4; // edges refuted, for each one screened, that end the sweep
// Of those, the ones followed to their chains, the lowest bound first: a chain often comes
// out much shorter than its bound, so a higher bound does not rule a guess out. More on small
// boards (181 on 10 x 10, 47 on 20 x 20, 21 on 30 x 30, 8 on 64 x 50).
constexpr size_t kFewestOtherChains = 8;
constexpr size_t kOtherChainsWork = 40000; // chains followed times edges of the board
// The rules' moves followed from another edge's guess: one that fails only later would make
// no shorter chain.
constexpr size_t kMostOtherMoves = 100;
// The rules' moves followed from the hint's own guess: each is explained, at a cost that grows
// with the board, and a chain longer than this says little to a player anyway.
constexpr size_t kFewestChainMoves = 100;
constexpr size_t kChainWork = 500000; // moves followed times edges of the board

// The most steps the chain of `move`'s guess can take: the rules' moves up to the first
// failure that shows (at a clue or a dot, in lines cut off, in the colours), else all of
// them up to where the rules fail. None when they do not fail within `most` moves.
std::optional<size_t> StepsBound(
    const TClueGrid& clues, const TKnownEdges& position, const TForcedEdge& move, size_t most)
{
    const TForcedEdge supposition {move.Edge, move.State == esLine ? esCrossed : esLine, rfExpert};
    const TDeduction deduction = DeduceFirst(clues, With(position, {supposition}, 1), most, rfHard);
    if (!deduction.Contradiction) return std::nullopt;
    TChainBoard board(clues, position);
    TColourClosure colours(clues, position);
    for (size_t k = 0; k <= deduction.Forced.size(); ++k) {
        const TForcedEdge& next = k == 0 ? supposition : deduction.Forced[k - 1];
        const TLatticePos edge = PosOf(next.Edge);
        board.Set(edge, next.State, static_cast<int>(k));
        if (!colours.Add(edge, next.State) || FailureAt(board, edge) || CutOff(board)) return k;
    }
    return deduction.Forced.size();
}

} // namespace

TGuessedMove ShortGuess(const TClueGrid& clues, const TKnownEdges& position, const TForcedEdge& move,
    size_t enough, std::stop_token stop)
{
    const size_t edges = EdgesOf(clues);
    const size_t most = std::max(kFewestChainMoves, kChainWork / edges);
    TGuessedMove best {move, FindGuessChain(clues, position, move, most)};
    const auto length
        = [](const TGuessedMove& guess) { return guess.Chain ? guess.Chain->Steps.size() : SIZE_MAX; };
    if (length(best) <= enough) return best;
    // The edges whose guess the search's rules refute soonest are screened by how long their
    // chains can be at most, and the shortest bounds followed to their chains.
    const size_t tries = std::max(kFewestOtherGuesses, kOtherGuessesWork / edges);
    const size_t sweep = std::max(kFewestSwept, kSweepWork / edges);
    // Where the weaker rules still decide much, nearly every edge is refuted: the nearest few
    // times the edges screened are enough to choose from.
    const std::vector<TRefutedEdge> refuted
        = Refutations(clues, position, move.Edge, sweep, kChoice * tries, std::move(stop));
    std::vector<std::pair<size_t, TForcedEdge>> bounded;
    for (const TRefutedEdge& other : refuted) {
        if (bounded.size() == tries) break;
        if (other.Move.Edge == move.Edge) continue;
        if (const std::optional<size_t> bound = StepsBound(clues, position, other.Move, kMostOtherMoves))
            bounded.push_back({*bound, other.Move});
    }
    std::stable_sort(
        bounded.begin(), bounded.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const size_t chains = std::max(kFewestOtherChains, kOtherChainsWork / edges);
    for (size_t k = 0; k < bounded.size() && k < chains && length(best) > 0; ++k) {
        TGuessedMove other {
            bounded[k].second, FindGuessChain(clues, position, bounded[k].second, kMostOtherMoves)};
        if (length(other) < length(best)) best = std::move(other);
    }
    return best;
}

} // namespace quarvel
