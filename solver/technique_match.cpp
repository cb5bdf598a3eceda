#include "technique_match.h"

#include "block_check.h"
#include "known_edges.h"
#include "search_state.h"

#include <algorithm>
#include <cstdlib>

namespace quarvel {

namespace {

// One of the eight turns and mirrors of the square, then a shift: fragment to board.
struct TPlacement {
    int Turn = 0; // bit 0: mirror the columns, bit 1: the rows, bit 2: swap rows and columns
    TLatticePos Shift;

    TLatticePos operator()(TLatticePos p) const
    {
        if (Turn & 4) std::swap(p.Row, p.Col);
        if (Turn & 2) p.Row = -p.Row;
        if (Turn & 1) p.Col = -p.Col;
        return {p.Row + Shift.Row, p.Col + Shift.Col};
    }
};

bool CluesLie(const TEdgeStates& states, const TTechnique& t, const TPlacement& place)
{
    return std::all_of(t.Clues.begin(), t.Clues.end(),
        [&](const TTechniqueClue& clue) { return states.Clue(place(clue.At)) == clue.Clue; });
}

bool GivenLie(const TEdgeStates& states, const TTechnique& t, const TPlacement& place)
{
    return std::all_of(t.Given.begin(), t.Given.end(),
        [&](const TTechniqueEdge& given) { return states(place(given.At)) == given.State; });
}

// Each bordered side of the fragment runs along one side of the frame.
bool BorderLies(const TEdgeStates& states, const TTechnique& t, const TPlacement& place)
{
    const int last = 2 * t.Rows + 1, right = 2 * t.Cols + 1;
    const TLatticePos sides[4][2] = {
        {{1, 1}, {1, right}}, {{1, right}, {last, right}}, {{last, 1}, {last, right}}, {{1, 1}, {last, 1}}};
    for (int side = 0; side < 4; ++side) {
        if (!(t.Border >> side & 1)) continue;
        const TLatticePos a = place(sides[side][0]), b = place(sides[side][1]);
        const bool onFrame = (a.Row == b.Row && (a.Row == 1 || a.Row == 2 * states.Rows() + 1))
            || (a.Col == b.Col && (a.Col == 1 || a.Col == 2 * states.Cols() + 1));
        if (!onFrame) return false;
    }
    return true;
}

struct TBox {
    TLatticePos Low, High;
    bool Holds(TLatticePos p) const
    {
        return p.Row >= Low.Row && p.Row <= High.Row && p.Col >= Low.Col && p.Col <= High.Col;
    }
};

TBox BoxOf(const TTechnique& t, const TPlacement& place)
{
    const TLatticePos a = place({1, 1}), b = place({2 * t.Rows + 1, 2 * t.Cols + 1});
    return {
        {std::min(a.Row, b.Row), std::min(a.Col, b.Col)}, {std::max(a.Row, b.Row), std::max(a.Col, b.Col)}};
}

// A line beyond the fragment, or a clue beyond it that its edges alone cannot meet: the
// loop does not lie wholly inside it.
bool LoopGoesBeyond(const TEdgeStates& states, const TBox& box)
{
    int inside = 0;
    for (int row = std::max(box.Low.Row, 1); row <= std::min(box.High.Row, 2 * states.Rows() + 1); ++row)
        for (int col = std::max(box.Low.Col, 1); col <= std::min(box.High.Col, 2 * states.Cols() + 1); ++col)
            inside += (row + col) % 2 == 1 && states({row, col}) == esLine;
    if (inside < states.LineCount()) return true;
    const TBox near {{box.Low.Row - 1, box.Low.Col - 1}, {box.High.Row + 1, box.High.Col + 1}};
    for (int i = 1; i <= states.Rows(); ++i)
        for (int j = 1; j <= states.Cols(); ++j) {
            const TLatticePos cell {2 * i, 2 * j};
            const uint8_t clue = states.Clue(cell);
            if (clue != kNoClue && clue > 0 && !box.Holds(cell) && (clue > 1 || !near.Holds(cell)))
                return true;
        }
    return false;
}

bool Lies(const TEdgeStates& states, const TTechnique& t, const TPlacement& place)
{
    return CluesLie(states, t, place) && GivenLie(states, t, place) && BorderLies(states, t, place)
        && LoopGoesBeyond(states, BoxOf(t, place));
}

std::vector<TLatticePos> MarkedOnBoard(
    const TEdgeStates& states, const TTechnique& t, const TPlacement& place)
{
    std::vector<TLatticePos> marked;
    for (const TLatticePos p : t.Marked)
        if (states.Inside(place(p))) marked.push_back(place(p));
    std::sort(marked.begin(), marked.end(),
        [](TLatticePos a, TLatticePos b) { return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col; });
    return marked;
}

// Where the technique lies with one of its edges that follow on `edge`.
std::optional<TPlacement> PlaceOn(
    const TEdgeStates& states, const TTechnique& t, TLatticePos edge, int8_t state)
{
    for (const TTechniqueEdge& follows : t.Follows) {
        if (follows.State != state) continue;
        for (int turn = 0; turn < 8; ++turn) {
            TPlacement place {turn, {0, 0}};
            const TLatticePos turned = place(follows.At);
            place.Shift = {edge.Row - turned.Row, edge.Col - turned.Col};
            if (place.Shift.Row % 2 != 0 || place.Shift.Col % 2 != 0) continue;
            if (Lies(states, t, place)) return place;
        }
    }
    return std::nullopt;
}

size_t Premises(const TTechnique& t)
{
    return t.Clues.size() + t.Given.size();
}

bool Diagonal(TLatticePos a, TLatticePos b)
{
    return std::abs(a.Row - b.Row) == 2 && std::abs(a.Col - b.Col) == 2;
}

bool SideBySide(TLatticePos a, TLatticePos b)
{
    return std::abs(a.Row - b.Row) + std::abs(a.Col - b.Col) == 2;
}

// Clues each corner to corner with the next through a dot of the proof, none side by side.
bool DiagonalChain(const TMoveReason& proof)
{
    const std::vector<TLatticePos>& cells = proof.Cells;
    const auto hasDot = [&](TLatticePos dot) {
        return std::find(proof.Dots.begin(), proof.Dots.end(), dot) != proof.Dots.end();
    };
    std::vector<TLatticePos> reached {cells[0]};
    for (size_t k = 0; k < reached.size(); ++k)
        for (const TLatticePos cell : cells) {
            if (SideBySide(cell, reached[k])) return false;
            const TLatticePos between {(cell.Row + reached[k].Row) / 2, (cell.Col + reached[k].Col) / 2};
            if (Diagonal(cell, reached[k]) && hasDot(between)
                && std::find(reached.begin(), reached.end(), cell) == reached.end())
                reached.push_back(cell);
        }
    return cells.size() >= 2 && reached.size() == cells.size();
}

bool Touching(TLatticePos cell, TLatticePos dot)
{
    return std::abs(cell.Row - dot.Row) == 1 && std::abs(cell.Col - dot.Col) == 1;
}

// Two clues or more that all have one of the proof's dots at a corner.
bool RoundADot(const TMoveReason& proof)
{
    return proof.Cells.size() >= 2 && std::any_of(proof.Dots.begin(), proof.Dots.end(), [&](TLatticePos dot) {
        return std::all_of(
            proof.Cells.begin(), proof.Cells.end(), [&](TLatticePos cell) { return Touching(cell, dot); });
    });
}

// Dots that are all corners of one cell, and clues, if any, beside that cell or corner to
// corner with it.
bool RoundACell(const TMoveReason& proof)
{
    if (proof.Dots.size() < 2) return false;
    const TLatticePos first = proof.Dots[0];
    for (const TLatticePos cell : {TLatticePos {first.Row + 1, first.Col + 1}, {first.Row + 1, first.Col - 1}}) {
        const bool corners = std::all_of(
            proof.Dots.begin(), proof.Dots.end(), [&](TLatticePos dot) { return Touching(cell, dot); });
        const bool beside = std::all_of(proof.Cells.begin(), proof.Cells.end(), [&](TLatticePos clue) {
            return std::max(std::abs(clue.Row - cell.Row), std::abs(clue.Col - cell.Col)) == 2;
        });
        if (corners && beside) return true;
    }
    return false;
}

// Which cells are known to have the same colour, inside or outside, and which not: node 0
// is the outside, cell (i, j) is node (i - 1) * cols + j.
class TColours {
public:
    TColours(const TEdgeStates& states, bool throughOutside)
        : states_(states)
        , parent_(static_cast<size_t>(states.Rows() * states.Cols() + 1))
        , parity_(parent_.size(), 0)
    {
        for (size_t k = 0; k < parent_.size(); ++k)
            parent_[k] = static_cast<int>(k);
        for (int row = 1; row <= 2 * states.Rows() + 1; ++row)
            for (int col = 1 + row % 2; col <= 2 * states.Cols() + 1; col += 2) {
                const int8_t state = states({row, col});
                const auto [a, b] = Sides({row, col});
                if (state != esBlank && (throughOutside || (a != 0 && b != 0))) Join(a, b, state == esLine);
            }
    }

    std::pair<int, int> Sides(TLatticePos edge) const
    {
        const TLatticePos step = edge.Row % 2 == 0 ? TLatticePos {0, 1} : TLatticePos {1, 0};
        return {Node({edge.Row - step.Row, edge.Col - step.Col}),
            Node({edge.Row + step.Row, edge.Col + step.Col})};
    }

    // 0 same colour, 1 different, -1 not known.
    int Relation(int a, int b) const
    {
        const auto [ra, pa] = Find(a);
        const auto [rb, pb] = Find(b);
        return ra == rb ? pa ^ pb : -1;
    }

    int Node(TLatticePos cell) const
    {
        return states_.IsCell(cell) ? (cell.Row / 2 - 1) * states_.Cols() + cell.Col / 2 : 0;
    }

private:
    std::pair<int, int> Find(int node) const
    {
        int parity = 0;
        while (parent_[static_cast<size_t>(node)] != node) {
            parity ^= parity_[static_cast<size_t>(node)];
            node = parent_[static_cast<size_t>(node)];
        }
        return {node, parity};
    }
    void Join(int a, int b, int differ)
    {
        const auto [ra, pa] = Find(a);
        const auto [rb, pb] = Find(b);
        if (ra == rb) return;
        parent_[static_cast<size_t>(ra)] = rb;
        parity_[static_cast<size_t>(ra)] = static_cast<uint8_t>(pa ^ pb ^ differ);
    }

    const TEdgeStates& states_;
    std::vector<int> parent_;
    std::vector<uint8_t> parity_;
};

} // namespace

// A 3 differs from all but one of its neighbours and a 1 from only one: two neighbours of
// the same colour are both other than a 3, both the same as a 1.
std::string_view PairAtClue(const TEdgeStates& states, const TColours& colours, TLatticePos edge, int differ)
{
    const TLatticePos step = edge.Row % 2 == 0 ? TLatticePos {0, 1} : TLatticePos {1, 0};
    for (const int side : {-1, 1}) {
        const TLatticePos cell {edge.Row + side * step.Row, edge.Col + side * step.Col};
        const uint8_t clue = states.Clue(cell);
        if (clue != (differ ? 3 : 1)) continue;
        const int across = colours.Node({edge.Row - side * step.Row, edge.Col - side * step.Col});
        for (const TLatticePos to : {TLatticePos {-2, 0}, {2, 0}, {0, -2}, {0, 2}}) {
            const TLatticePos other {cell.Row + to.Row, cell.Col + to.Col};
            if (other.Row == edge.Row - side * step.Row && other.Col == edge.Col - side * step.Col) continue;
            if (colours.Relation(across, colours.Node(other)) == 0)
                return differ ? "colour-pair-at-3" : "colour-pair-at-1";
        }
    }
    return {};
}

// The four cells round a dot never alternate all the way round, or the dot would have four
// lines: where two corner to corner share a colour and a third differs, the fourth shares it.
std::string_view RoundADotColour(const TColours& colours, TLatticePos edge)
{
    const TLatticePos step = edge.Row % 2 == 0 ? TLatticePos {1, 0} : TLatticePos {0, 1};
    for (const int end : {-1, 1}) {
        const TLatticePos dot {edge.Row + end * step.Row, edge.Col + end * step.Col};
        const TLatticePos round[4] = {{dot.Row - 1, dot.Col - 1}, {dot.Row - 1, dot.Col + 1},
            {dot.Row + 1, dot.Col + 1}, {dot.Row + 1, dot.Col - 1}};
        int node[4];
        for (int k = 0; k < 4; ++k)
            node[k] = colours.Node(round[k]);
        const auto [a, b] = colours.Sides(edge);
        for (int k = 0; k < 4; ++k) {
            // u, v the cells across the edge, w after v and z after w round the dot.
            const int u = node[k], v = node[(k + 1) % 4], w = node[(k + 2) % 4], z = node[(k + 3) % 4];
            if (!((u == a && v == b) || (u == b && v == a))) continue;
            if ((colours.Relation(u, w) == 0 && colours.Relation(z, u) == 1)
                || (colours.Relation(v, z) == 0 && colours.Relation(w, v) == 1))
                return "colour-round-a-dot";
        }
    }
    return {};
}

std::string_view ColourTechnique(const TEdgeStates& states, TLatticePos edge, int8_t state)
{
    const int differ = state == esLine;
    for (const bool throughOutside : {false, true}) {
        const TColours colours(states, throughOutside);
        const auto [a, b] = colours.Sides(edge);
        if (colours.Relation(a, b) == differ) return throughOutside ? "even-crossings" : "colour-chain";
        if (!throughOutside) continue;
        if (const std::string_view pair = PairAtClue(states, colours, edge, differ); !pair.empty())
            return pair;
        if (!differ) return RoundADotColour(colours, edge);
    }
    return {};
}

std::string_view ShapeTechnique(const TEdgeStates& states, const TMoveReason& proof)
{
    if (proof.Kind == rkClueCorner) {
        constexpr std::string_view kCorners[] = {{}, "one-corners", "two-corners", "three-corners"};
        return kCorners[states.Clue(proof.Cells[0])];
    }
    if (proof.Kind != rkNearby) return {};
    if (!proof.Cells.empty() && DiagonalChain(proof)) return "diagonal-chain";
    if (RoundADot(proof)) return "clues-round-a-dot";
    if (RoundACell(proof)) return "dots-round-a-cell";
    return {};
}

std::optional<TTechniqueMatch> MatchTechnique(const TEdgeStates& states, TLatticePos edge, int8_t state)
{
    std::optional<TTechniqueMatch> best;
    for (const TTechnique& t : Techniques()) {
        if (t.ByRule || (best && Premises(*best->Technique) <= Premises(t))) continue;
        if (const std::optional<TPlacement> place = PlaceOn(states, t, edge, state))
            best = TTechniqueMatch {&t, MarkedOnBoard(states, t, *place)};
    }
    return best;
}

} // namespace quarvel

namespace quarvel {

std::string_view BlockTechnique(const TClueGrid& clues, const TKnownEdges& position, const TForcedEdge& move)
{
    if (move.State != esCrossed) return {};
    TSearchState state(clues);
    if (!PlaceGivenEdges<lrCounting>(state, GivenEdges(state, position)) || state.Closed()) return {};
    const int edge = GivenEdges(state, {{move.Edge, esCrossed}})[0].edge;
    TBlockCheck blocks(state);
    if (blocks.Run(state) <= 0) return {};
    return state.State(edge) == kOff ? "cut-off" : std::string_view {};
}

} // namespace quarvel
