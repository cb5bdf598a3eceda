#include "colour_conflict.h"

#include "edge_states.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace quarvel {

namespace {

// The cells round a dot, in the order of their colours below: above left, above right,
// below left, below right.
constexpr TLatticePos kDotCells[4] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

// One way of the four edges round a place (bit k for kLatticeSteps[k], set for a line): the
// colours of the place's cells relative to the first, or none when the place does not allow
// it. A clue's cell comes first, then its neighbours beyond each edge; round a dot, the
// cells of kDotCells, whose colours change across each line between them.
std::optional<std::array<int, 5>> Colours(unsigned way, bool dot, int clue)
{
    const int lines = std::popcount(way);
    if (dot ? lines != 0 && lines != 2 : lines != clue) return std::nullopt;
    const auto bit = [&](int k) { return static_cast<int>(way >> k & 1); };
    if (dot) return std::array<int, 5> {0, bit(0), bit(2), bit(2) ^ bit(1), 0};
    return std::array<int, 5> {0, bit(0), bit(1), bit(2), bit(3)};
}

// The edge of the place between two of its cells, as an index of kLatticeSteps, or -1 when
// they are not side by side.
int EdgeBetween(bool dot, int a, int b)
{
    if (!dot) return a == 0 ? b - 1 : -1;
    constexpr int kDotEdges[4][4] = {{-1, 0, 2, -1}, {0, -1, -1, 3}, {2, -1, -1, 1}, {-1, 3, 1, -1}};
    return kDotEdges[a][b];
}

} // namespace

TColourClosure::TColourClosure(const TClueGrid& clues, const TKnownEdges& position)
    : clues_(clues)
    , states_(clues, {})
    , classes_(static_cast<size_t>(clues.Rows() * clues.Cols() + 1))
    , queued_(states_.Size(), 0)
{
    for (int row = 1; row <= 2 * clues.Rows() + 1; ++row)
        for (int col = 1; col <= 2 * clues.Cols() + 1; ++col)
            if (row % 2 == col % 2) Enqueue({row, col});
    for (const TKnownEdge& known : position) {
        states_.CheckEdge(known.Edge);
        if (!Decide(PosOf(known.Edge), known.State)) return;
    }
    Settle();
}

bool TColourClosure::Add(TLatticePos edge, int8_t state)
{
    if (conflict_) return false;
    if (Decide(edge, state)) Settle();
    return !conflict_;
}

bool TColourClosure::Decide(TLatticePos edge, int8_t state)
{
    states_.Set(edge, state);
    const bool upright = edge.Row % 2 == 0; // its cells left and right of it
    const TLatticePos side = upright ? TLatticePos {0, 1} : TLatticePos {1, 0};
    const TLatticePos along = upright ? TLatticePos {1, 0} : TLatticePos {0, 1};
    for (const TLatticePos place : {edge - side, edge + side, edge - along, edge + along})
        Enqueue(place);
    return Relate(Node(edge - side), Node(edge + side), state == esLine, edge);
}

void TColourClosure::Settle()
{
    while (!queue_.empty() && !conflict_) {
        const TLatticePos place = queue_.back();
        queue_.pop_back();
        queued_[states_.Index(place)] = 0;
        Look(place);
    }
}

// Every way round the place that fits its edges and the relations known between its cells;
// a relation they all agree on is taken, and then the place looks again.
bool TColourClosure::Look(TLatticePos place)
{
    const bool dot = place.Row % 2 == 1;
    const int count = dot ? 4 : 5;
    std::array<int, 5> nodes {};
    for (int k = 0; k < count; ++k)
        nodes[static_cast<size_t>(k)] = dot ? Node(place + kDotCells[k])
            : k == 0                        ? Node(place)
                                            : Node(place + kLatticeSteps[k - 1] + kLatticeSteps[k - 1]);
    std::array<TColorClasses::TRoot, 5> roots {};
    for (int k = 0; k < count; ++k)
        roots[static_cast<size_t>(k)] = classes_.Find(nodes[static_cast<size_t>(k)]);
    // Two cells side by side with the edge between them open: what their classes say of them
    // would decide that edge, a move of its own, so it is neither used nor taken here.
    std::array<std::array<bool, 5>, 5> usable {};
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b) {
            const int edge = EdgeBetween(dot, a, b);
            usable[static_cast<size_t>(a)][static_cast<size_t>(b)]
                = edge < 0 || states_(place + kLatticeSteps[edge]) != esBlank;
        }
    const auto related = [&](int a, int b) {
        return usable[static_cast<size_t>(a)][static_cast<size_t>(b)]
            && roots[static_cast<size_t>(a)].root == roots[static_cast<size_t>(b)].root;
    };
    const int clue = dot ? 0 : clues_.Clue(place.Row / 2, place.Col / 2);
    std::array<std::array<bool, 2>, 25> seen {};
    bool fits = false;
    for (unsigned way = 0; way < 16; ++way) {
        const std::optional<std::array<int, 5>> colours = Colours(way, dot, clue);
        bool ok = colours.has_value();
        for (int k = 0; k < 4 && ok; ++k) {
            const int8_t state = states_(place + kLatticeSteps[k]);
            ok = state == esBlank || (state == esLine) == static_cast<bool>(way >> k & 1);
        }
        for (int a = 0; a < count && ok; ++a)
            for (int b = a + 1; b < count && ok; ++b)
                ok = !related(a, b)
                    || (roots[static_cast<size_t>(a)].parity ^ roots[static_cast<size_t>(b)].parity)
                        == ((*colours)[a] ^ (*colours)[b]);
        if (!ok) continue;
        fits = true;
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b)
                seen[static_cast<size_t>(a * 5 + b)][(*colours)[a] ^ (*colours)[b]] = true;
    }
    if (!fits) {
        std::vector<std::pair<int, int>> pairs;
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b)
                if (related(a, b))
                    pairs.push_back({nodes[static_cast<size_t>(a)], nodes[static_cast<size_t>(b)]});
        Fail(place, pairs);
        return false;
    }
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b) {
            const auto& both = seen[static_cast<size_t>(a * 5 + b)];
            if (!usable[static_cast<size_t>(a)][static_cast<size_t>(b)] || both[0] == both[1]
                || roots[static_cast<size_t>(a)].root == roots[static_cast<size_t>(b)].root)
                continue;
            if (!Relate(nodes[static_cast<size_t>(a)], nodes[static_cast<size_t>(b)], both[1], place))
                return false;
            Enqueue(place); // the classes have changed under the roots read above
            return true;
        }
    return true;
}

bool TColourClosure::Relate(int a, int b, int parity, TLatticePos at)
{
    const int merged = classes_.Join(a, b, parity);
    if (merged == TColorClasses::kContradiction) {
        Fail(at, {{a, b}});
        return false;
    }
    if (merged == TColorClasses::kAlreadyJoined) return true;
    joins_.push_back({a, b});
    int member = classes_.Next(classes_.Parent(merged));
    for (int k = classes_.Size(merged); k > 0; --k) {
        EnqueueAround(member);
        member = classes_.Next(member);
    }
    return true;
}

void TColourClosure::Fail(TLatticePos at, const std::vector<std::pair<int, int>>& pairs)
{
    TColourConflict conflict {at, {}};
    for (const auto& [a, b] : pairs)
        for (const int node : PathBetween(a, b)) {
            const TLatticePos cell = CellOf(node);
            if (node != 0
                && std::find(conflict.Ring.begin(), conflict.Ring.end(), cell) == conflict.Ring.end())
                conflict.Ring.push_back(cell);
        }
    conflict_ = std::move(conflict);
}

// The relations taken form a forest: the one path in it from one cell to the other.
std::vector<int> TColourClosure::PathBetween(int from, int to) const
{
    const size_t nodes = static_cast<size_t>(clues_.Rows() * clues_.Cols() + 1);
    std::vector<std::vector<int>> next(nodes);
    for (const TJoin& join : joins_) {
        next[static_cast<size_t>(join.A)].push_back(join.B);
        next[static_cast<size_t>(join.B)].push_back(join.A);
    }
    std::vector<int> came(nodes, -1);
    std::vector<int> queue {from};
    came[static_cast<size_t>(from)] = from;
    for (size_t k = 0; k < queue.size() && came[static_cast<size_t>(to)] < 0; ++k)
        for (const int n : next[static_cast<size_t>(queue[k])])
            if (came[static_cast<size_t>(n)] < 0) {
                came[static_cast<size_t>(n)] = queue[k];
                queue.push_back(n);
            }
    std::vector<int> path;
    if (came[static_cast<size_t>(to)] < 0) return path;
    for (int at = to; at != from; at = came[static_cast<size_t>(at)])
        path.push_back(at);
    path.push_back(from);
    return path;
}

int TColourClosure::Node(TLatticePos cell) const
{
    if (cell.Row < 2 || cell.Col < 2 || cell.Row > 2 * clues_.Rows() || cell.Col > 2 * clues_.Cols())
        return 0;
    return (cell.Row / 2 - 1) * clues_.Cols() + cell.Col / 2;
}

TLatticePos TColourClosure::CellOf(int node) const
{
    return {2 * ((node - 1) / clues_.Cols() + 1), 2 * ((node - 1) % clues_.Cols() + 1)};
}

// A dot, or a cell with a clue: the places that limit their edges.
void TColourClosure::Enqueue(TLatticePos place)
{
    if (!states_.Limits(place) || queued_[states_.Index(place)]) return;
    queued_[states_.Index(place)] = 1;
    queue_.push_back(place);
}

// The places whose cells include `node`: for the outside, every place on the frame.
void TColourClosure::EnqueueAround(int node)
{
    if (node == 0) {
        const int rows = 2 * clues_.Rows() + 1, cols = 2 * clues_.Cols() + 1;
        for (int row = 1; row <= rows; ++row)
            for (const int col : {1, 2, cols - 1, cols})
                Enqueue({row, col});
        for (int col = 3; col < cols - 1; ++col)
            for (const int row : {1, 2, rows - 1, rows})
                Enqueue({row, col});
        return;
    }
    const TLatticePos cell = CellOf(node);
    Enqueue(cell);
    for (const TLatticePos step : kLatticeSteps)
        Enqueue(cell + step + step);
    for (const TLatticePos corner : kDotCells)
        Enqueue(cell + corner);
}

std::optional<TColourConflict> ColourConflict(const TClueGrid& clues, const TKnownEdges& position)
{
    return TColourClosure(clues, position).Conflict();
}

} // namespace quarvel
