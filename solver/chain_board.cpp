#include "chain_board.h"

#include "edge_states.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace quarvel::chain {

std::vector<TLatticePos> EdgesAround(TLatticePos p)
{
    std::vector<TLatticePos> edges;
    for (const TLatticePos step : kLatticeSteps)
        edges.push_back(p + step);
    return edges;
}

namespace {

// The dots at an edge's ends, and the cells either side of it.
std::array<TLatticePos, 2> Along(TLatticePos edge)
{
    if (edge.Row % 2 == 0)
        return {TLatticePos {edge.Row - 1, edge.Col}, TLatticePos {edge.Row + 1, edge.Col}};
    return {TLatticePos {edge.Row, edge.Col - 1}, TLatticePos {edge.Row, edge.Col + 1}};
}

std::array<TLatticePos, 2> Across(TLatticePos edge)
{
    if (edge.Row % 2 == 0)
        return {TLatticePos {edge.Row, edge.Col - 1}, TLatticePos {edge.Row, edge.Col + 1}};
    return {TLatticePos {edge.Row - 1, edge.Col}, TLatticePos {edge.Row + 1, edge.Col}};
}

// The lines from `dot` on, leaving by `via`, as long as each dot on the way has just two;
// up to `to`, or back to `dot`. Empty when they end or branch first.
std::vector<TLatticePos> Path(const TChainBoard& board, TLatticePos dot, TLatticePos via, TLatticePos to)
{
    std::vector<TLatticePos> path {via};
    for (TLatticePos at = dot; static_cast<int>(path.size()) <= board.LineCount() + 1;) {
        const std::array<TLatticePos, 2> ends = Along(via);
        at = ends[0] == at ? ends[1] : ends[0];
        if (at == to) return path;
        std::optional<TLatticePos> next;
        int lines = 0;
        for (const TLatticePos edge : EdgesAround(at))
            if (board(edge) == esLine && ++lines && !(edge == via)) next = edge;
        if (lines != 2) return {};
        via = *next;
        path.push_back(via);
    }
    return {};
}

// Why a loop of `loop` (with `extra` a line as well) would not be the answer: a line off it,
// one the position holds if there is one, or a clue it leaves unmet. None when it would be.
std::optional<std::vector<TLatticePos>> NotTheAnswer(
    const TChainBoard& board, const std::vector<TLatticePos>& loop, std::optional<TLatticePos> extra)
{
    std::vector<char> on(static_cast<size_t>((2 * board.Rows() + 3) * (2 * board.Cols() + 3)), 0);
    const auto index
        = [&](TLatticePos p) { return static_cast<size_t>(p.Row * (2 * board.Cols() + 3) + p.Col); };
    for (const TLatticePos edge : loop)
        on[index(edge)] = 1;
    std::optional<TLatticePos> off;
    board.ForEachEdge([&](TLatticePos edge) {
        if (board(edge) != esLine || on[index(edge)]) return;
        if (!off || board.Owner(edge) == kPosition) off = edge;
    });
    if (off) return board.Owner(*off) == kPosition ? std::vector<TLatticePos> {} : std::vector {*off};
    for (int i = 1; i <= board.Rows(); ++i)
        for (int j = 1; j <= board.Cols(); ++j) {
            const TLatticePos cell {2 * i, 2 * j};
            if (board.Clue(cell) == kNoClue) continue;
            int lines = 0;
            for (const TLatticePos side : EdgesAround(cell))
                lines += on[index(side)] || (extra && side == *extra);
            if (lines != board.Clue(cell)) return EdgesAround(cell);
        }
    return std::nullopt;
}

} // namespace

std::optional<TFailure> SmallLoopAt(const TChainBoard& board, TLatticePos edge)
{
    const TLatticePos start = Along(edge)[0];
    std::vector<TLatticePos> loop = Path(board, start, edge, start);
    if (loop.empty()) return std::nullopt;
    std::optional<std::vector<TLatticePos>> why = NotTheAnswer(board, loop, std::nullopt);
    if (!why) return std::nullopt;
    loop.insert(loop.end(), why->begin(), why->end());
    return TFailure {fkSmallLoop, edge, std::move(loop), {}, {}};
}

// The loop in one piece: the dots that edges not crossed join fall into pieces, and a piece
// needs the loop when it holds a line, or every edge a clue of 1 to 3 can still take. With
// two such pieces the loop cannot be one: the crosses round the smaller show it, with why
// each of the two needs the loop.
std::optional<TFailure> CutOff(const TChainBoard& board)
{
    const int rows = 2 * board.Rows() + 1, cols = 2 * board.Cols() + 1;
    const auto index = [&](TLatticePos p) { return static_cast<size_t>(p.Row * (cols + 2) + p.Col); };
    std::vector<int> piece(static_cast<size_t>((rows + 2) * (cols + 2)), -1);
    std::vector<std::vector<TLatticePos>> dots;
    for (int row = 1; row <= rows; row += 2)
        for (int col = 1; col <= cols; col += 2) {
            if (piece[index({row, col})] >= 0) continue;
            const int id = static_cast<int>(dots.size());
            dots.push_back({{row, col}});
            piece[index({row, col})] = id;
            for (size_t k = 0; k < dots.back().size(); ++k) {
                const TLatticePos at = dots.back()[k];
                for (const TLatticePos step : kLatticeSteps) {
                    const TLatticePos next = at + step + step;
                    if (board(at + step) == esCrossed || piece[index(next)] >= 0) continue;
                    piece[index(next)] = id;
                    dots.back().push_back(next);
                }
            }
        }
    struct TNeed {
        TLatticePos At;
        std::vector<TLatticePos> Shown;
    };
    std::vector<std::optional<TNeed>> needs(dots.size());
    board.ForEachEdge([&](TLatticePos edge) {
        std::optional<TNeed>& need = needs[static_cast<size_t>(piece[index(Along(edge)[0])])];
        if (board(edge) == esLine && !need) need = TNeed {edge, {edge}};
    });
    for (int i = 1; i <= board.Rows(); ++i)
        for (int j = 1; j <= board.Cols(); ++j) {
            const TLatticePos cell {2 * i, 2 * j};
            if (board.Clue(cell) == 0 || board.Clue(cell) == kNoClue) continue;
            int only = -1;
            for (const TLatticePos side : EdgesAround(cell))
                if (board(side) != esCrossed)
                    only = only == -1 || only == piece[index(Along(side)[0])] ? piece[index(Along(side)[0])]
                                                                              : -2;
            if (only >= 0 && !needs[static_cast<size_t>(only)])
                needs[static_cast<size_t>(only)] = TNeed {cell, EdgesAround(cell)};
        }
    std::vector<size_t> needy;
    for (size_t k = 0; k < needs.size(); ++k)
        if (needs[k]) needy.push_back(k);
    if (needy.size() < 2) return std::nullopt;
    // Each piece with the crosses round it may show it: the chain keeps the one that needs
    // the fewest of its moves.
    TFailure failure {fkCutOff, needs[needy[0]]->At, std::nullopt, {}, {}};
    for (const size_t k : needy) {
        const size_t other = k == needy[0] ? needy[1] : needy[0];
        std::vector<TLatticePos> shown = needs[k]->Shown;
        shown.insert(shown.end(), needs[other]->Shown.begin(), needs[other]->Shown.end());
        for (const TLatticePos dot : dots[k])
            for (const TLatticePos edge : EdgesAround(dot))
                if (board.Inside(edge) && board(edge) == esCrossed) shown.push_back(edge);
        if (failure.Shown)
            failure.Others.push_back({fkCutOff, needs[k]->At, std::move(shown), {}, {}});
        else
            failure.Shown = std::move(shown);
    }
    return failure;
}

namespace {

// Ways of the open edges round a few clues and dots, tried one edge at a time; a bounded
// number of tries.
class TWaySearch {
public:
    TWaySearch(TChainBoard& board, const std::vector<TLatticePos>& places)
        : board_(board)
        , places_(places)
    {
        for (size_t p = 0; p < places.size(); ++p)
            for (const TLatticePos edge : EdgesAround(places[p])) {
                if (board(edge) != esBlank) continue;
                auto known = std::find(open_.begin(), open_.end(), edge);
                if (known == open_.end()) {
                    open_.push_back(edge);
                    touching_.emplace_back();
                    known = open_.end() - 1;
                }
                touching_[static_cast<size_t>(known - open_.begin())].push_back(p);
            }
    }

    // Whether a way was found; `GaveUp` tells a search cut short from one that found none.
    bool Found()
    {
        const bool all = std::all_of(places_.begin(), places_.end(), [&](TLatticePos p) { return Fits(p); });
        const bool found = all && From(0);
        for (const TLatticePos edge : open_)
            board_.Set(edge, esBlank, kPosition);
        return found;
    }
    bool GaveUp() const { return tries_ <= 0; }

private:
    static constexpr int kMostTries = 1 << 14;

    bool Fits(TLatticePos place) const
    {
        const TEdgeCount count = CountAround(board_, place);
        if (place.Row % 2 == 1) return count.Lines <= 2 && !(count.Lines == 1 && count.Open == 0);
        const int clue = board_.Clue(place);
        return count.Lines <= clue && count.Lines + count.Open >= clue;
    }

    bool From(size_t k)
    {
        if (k == open_.size()) return true;
        for (const int8_t state : {esLine, esCrossed}) {
            if (--tries_ <= 0) return false;
            board_.Set(open_[k], state, kPosition);
            const std::vector<size_t>& touching = touching_[k];
            if (std::all_of(touching.begin(), touching.end(), [&](size_t p) { return Fits(places_[p]); })
                && !(state == esLine && SmallLoopAt(board_, open_[k])) && From(k + 1))
                return true;
        }
        board_.Set(open_[k], esBlank, kPosition);
        return false;
    }

    TChainBoard& board_;
    const std::vector<TLatticePos>& places_;
    std::vector<TLatticePos> open_;
    std::vector<std::vector<size_t>> touching_; // by open edge, the places round it
    int tries_ = kMostTries;
};

// The clues and the dots of the square of `size` cells from cell (i, j), when an edge in it
// is the chain's.
std::vector<TLatticePos> SquarePlaces(const TChainBoard& board, int i, int j, int size)
{
    std::vector<TLatticePos> places;
    bool chains = false;
    for (int row = 2 * i - 1; row <= 2 * (i + size) - 1; ++row)
        for (int col = 2 * j - 1; col <= 2 * (j + size) - 1; ++col) {
            const TLatticePos at {row, col};
            if (row % 2 != col % 2)
                chains = chains || board.Owner(at) > 0;
            else if (row % 2 == 1 || board.Clue(at) != kNoClue)
                places.push_back(at);
        }
    return chains ? places : std::vector<TLatticePos> {};
}

// Leaves out each place in turn where the others still have no way.
std::vector<TLatticePos> Fewest(TChainBoard& board, std::vector<TLatticePos> places)
{
    for (size_t k = places.size(); k-- > 0;) {
        std::vector<TLatticePos> rest = places;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(k));
        if (NoWay(board, rest)) places = std::move(rest);
    }
    return places;
}

} // namespace

bool NoWay(TChainBoard& board, const std::vector<TLatticePos>& places)
{
    TWaySearch search(board, places);
    return !search.Found() && !search.GaveUp();
}

std::vector<TFailure> NoWays(TChainBoard& board)
{
    constexpr int kSquares[] = {2, 3};
    std::vector<std::vector<TLatticePos>> found;
    for (const int size : kSquares)
        for (int i = 1; i + size - 1 <= board.Rows(); ++i)
            for (int j = 1; j + size - 1 <= board.Cols(); ++j) {
                const std::vector<TLatticePos> square = SquarePlaces(board, i, j, size);
                if (square.empty() || !NoWay(board, square)) continue;
                std::vector<TLatticePos> places = Fewest(board, square);
                std::sort(places.begin(), places.end(), [](TLatticePos a, TLatticePos b) {
                    return std::pair {a.Row, a.Col} < std::pair {b.Row, b.Col};
                });
                if (std::find(found.begin(), found.end(), places) == found.end())
                    found.push_back(std::move(places));
            }
    std::stable_sort(
        found.begin(), found.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    std::vector<TFailure> failures;
    for (std::vector<TLatticePos>& places : found) {
        std::vector<TLatticePos> shown;
        for (const TLatticePos place : places)
            for (const TLatticePos edge : EdgesAround(place))
                shown.push_back(edge);
        const auto clue
            = std::find_if(places.begin(), places.end(), [](TLatticePos p) { return p.Row % 2 == 0; });
        const TLatticePos at = clue != places.end() ? *clue : places.front();
        failures.push_back({fkNearby, at, std::move(shown), std::move(places), {}});
    }
    return failures;
}

// A failure that setting `edge` has made plain at its own cells and dots.
std::optional<TFailure> FailureAt(const TChainBoard& board, TLatticePos edge)
{
    for (const TLatticePos cell : Across(edge)) {
        const int clue = board.Clue(cell);
        if (clue == kNoClue) continue;
        const TEdgeCount count = CountAround(board, cell);
        if (count.Lines > clue) return TFailure {fkClueTooMany, cell, EdgesAround(cell), {}, {}};
        if (count.Lines + count.Open < clue) return TFailure {fkClueUnmet, cell, EdgesAround(cell), {}, {}};
    }
    for (const TLatticePos dot : Along(edge)) {
        const TEdgeCount count = CountAround(board, dot);
        if (count.Lines > 2) return TFailure {fkDotBranches, dot, EdgesAround(dot), {}, {}};
        if (count.Lines == 1 && count.Open == 0) return TFailure {fkDeadEnd, dot, EdgesAround(dot), {}, {}};
    }
    if (board(edge) == esLine) return SmallLoopAt(board, edge);
    return std::nullopt;
}

// The edges a move's reason looks at, on the board as it was before the move; none when it
// looks at the whole board.
std::optional<std::vector<TLatticePos>> Premises(
    const TChainBoard& board, const TMoveReason& reason, const TForcedEdge& move)
{
    if (reason.Kind == rkLoopDone || reason.Kind == rkInsideOutside || reason.Kind == rkTrial)
        return std::nullopt;
    std::vector<TLatticePos> edges;
    for (const auto* places : {&reason.Cells, &reason.Dots})
        for (const TLatticePos at : *places)
            for (const TLatticePos edge : EdgesAround(at))
                edges.push_back(edge);
    if (reason.Kind != rkNoSmallLoop || reason.Dots.size() != 2) return edges;
    const TLatticePos from = reason.Dots[0];
    std::optional<TLatticePos> via;
    for (const TLatticePos edge : EdgesAround(from))
        if (board(edge) == esLine) via = edge;
    if (!via) return std::nullopt;
    const std::vector<TLatticePos> path = Path(board, from, *via, reason.Dots[1]);
    if (path.empty()) return std::nullopt;
    const std::optional<std::vector<TLatticePos>> why = NotTheAnswer(board, path, PosOf(move.Edge));
    if (!why) return std::nullopt;
    edges.insert(edges.end(), path.begin(), path.end());
    edges.insert(edges.end(), why->begin(), why->end());
    return edges;
}

// Every way of the open edges round `places` that meets them all gives `move` its state.
bool Forces(TChainBoard& board, const std::vector<TLatticePos>& places, const TForcedEdge& move)
{
    std::vector<TLatticePos> open;
    for (const TLatticePos place : places)
        for (const TLatticePos edge : EdgesAround(place))
            if (board(edge) == esBlank && std::find(open.begin(), open.end(), edge) == open.end())
                open.push_back(edge);
    const auto target = std::find(open.begin(), open.end(), PosOf(move.Edge));
    if (target == open.end() || open.size() > 16) return false;
    const size_t bit = static_cast<size_t>(target - open.begin());
    bool fits = false, forced = true;
    for (unsigned way = 0; way < (1u << open.size()) && forced; ++way) {
        for (size_t k = 0; k < open.size(); ++k)
            board.Set(open[k], way >> k & 1 ? esLine : esCrossed, kPosition);
        const bool meets = std::all_of(places.begin(), places.end(), [&](TLatticePos place) {
            const int lines = CountAround(board, place).Lines;
            return place.Row % 2 ? lines == 0 || lines == 2 : lines == board.Clue(place);
        });
        fits = fits || meets;
        forced = !meets || (way >> bit & 1) == (move.State == esLine);
    }
    for (const TLatticePos edge : open)
        board.Set(edge, esBlank, kPosition);
    return fits && forced;
}

// The move holds on the board by its reason alone: its clues and dots leave its edge no
// other state, or a line there would close a loop that is not the answer.
bool HoldsByItsPlaces(TChainBoard& board, const TMoveReason& reason, const TForcedEdge& move)
{
    const TLatticePos edge = PosOf(move.Edge);
    if (reason.Kind == rkNoSmallLoop) {
        if (move.State != esCrossed) return false;
        board.Set(edge, esLine, kPosition);
        const bool closes = SmallLoopAt(board, edge).has_value();
        board.Set(edge, esBlank, kPosition);
        return closes;
    }
    if (reason.Kind == rkLoopDone || reason.Kind == rkInsideOutside || reason.Kind == rkTrial) return false;
    std::vector<TLatticePos> places = reason.Cells;
    places.insert(places.end(), reason.Dots.begin(), reason.Dots.end());
    return !places.empty() && Forces(board, places, move);
}

} // namespace quarvel::chain
