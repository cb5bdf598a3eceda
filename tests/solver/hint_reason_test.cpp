// Why a hint's move follows: the simplest rule that decides it, and the clues and dots that
// rule looks at. Named rules must hold on the position; nothing claims more than the move's
// family allows.
#include "core/errors.h"
#include "files/loopy_description.h"
#include "solver/generator.h"
#include "solver/hint.h"
#include "solver/hint_reason.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace quarvel::test {
namespace {

// Cells and dots numbered as on the board: cell (i, j) from 1, dot (i, j) from 0 at the
// top-left corner of the board.
TLatticePos Cell(int i, int j)
{
    return {2 * i, 2 * j};
}
TLatticePos Dot(int i, int j)
{
    return {2 * i + 1, 2 * j + 1};
}

TEdgePos EdgeAt(int row, int col)
{
    return {static_cast<int16_t>(row), static_cast<int16_t>(col)};
}
TEdgePos Top(int i, int j)
{
    return EdgeAt(2 * i - 1, 2 * j);
}
TEdgePos Bottom(int i, int j)
{
    return EdgeAt(2 * i + 1, 2 * j);
}
TEdgePos Left(int i, int j)
{
    return EdgeAt(2 * i, 2 * j - 1);
}
TEdgePos Right(int i, int j)
{
    return EdgeAt(2 * i, 2 * j + 1);
}

TKnownEdge Line(TEdgePos edge)
{
    return {edge, esLine};
}
TKnownEdge Cross(TEdgePos edge)
{
    return {edge, esCrossed};
}

struct TReasonCase {
    const char* What;
    const char* Clues;
    TKnownEdges Position;
    TForcedEdge Move;
    TReasonKind Kind;
    std::vector<TLatticePos> Cells;
    std::vector<TLatticePos> Dots;
};

void ExpectReasons(const std::vector<TReasonCase>& cases)
{
    for (const TReasonCase& c : cases) {
        const TMoveReason reason = ExplainMove(ReadLoopyDescription(c.Clues), c.Position, c.Move);
        EXPECT_EQ(int(reason.Kind), int(c.Kind)) << c.What;
        EXPECT_EQ(reason.Cells, c.Cells) << c.What;
        EXPECT_EQ(reason.Dots, c.Dots) << c.What;
    }
}

TEST(HintReason, OneClueOrDotsWithoutAWayOutDecideTheEdge)
{
    ExpectReasons({
        {"a 0 crosses its sides", "3x3t0:d0d", {}, {Top(2, 2), esCrossed, rfEasy}, rkClueHasItsLines,
            {Cell(2, 2)}, {}},
        {"a 2 with two lines crosses the rest", "3x3t0:d2d", {Line(Top(2, 2)), Line(Left(2, 2))},
            {Right(2, 2), esCrossed, rfEasy}, rkClueHasItsLines, {Cell(2, 2)}, {}},
        {"a 3 with a cross takes the rest", "3x3t0:d3d", {Cross(Top(2, 2))}, {Bottom(2, 2), esLine, rfEasy},
            rkClueNeedsTheRest, {Cell(2, 2)}, {}},
        {"two lines at a dot", "3x3t0:i", {Line(Top(2, 2)), Line(Left(2, 2))}, {Top(2, 1), esCrossed, rfEasy},
            rkDotHasTwoLines, {}, {Dot(1, 1)}},
        {"a line with one way on", "3x3t0:i", {Line(Top(2, 2)), Cross(Right(1, 1)), Cross(Top(2, 1))},
            {Left(2, 2), esLine, rfEasy}, rkLineGoesOn, {}, {Dot(1, 1)}},
        {"a line on into the corner", "3x3t0:i", {Line(Top(1, 1))}, {Left(1, 1), esLine, rfEasy},
            rkLineGoesOn, {}, {Dot(0, 0)}},
        {"a corner dot with one edge crossed", "3x3t0:i", {Cross(Top(1, 1))}, {Left(1, 1), esCrossed, rfEasy},
            rkDeadEnd, {}, {Dot(0, 0)}},
        {"two dots with no way out but the edge", "3x3t0:i", {Cross(Left(1, 1)), Cross(Right(1, 1))},
            {Top(1, 2), esCrossed, rfNormal}, rkDeadEnd, {}, {Dot(0, 0), Dot(0, 1)}},
    });
}

TEST(HintReason, TheLoopDecidesTheEdge)
{
    const TKnownEdges threeSides {Line(Top(2, 2)), Line(Left(2, 2)), Line(Right(2, 2))};
    TKnownEdges withAnotherLine = threeSides;
    withAnotherLine.push_back(Line(Bottom(3, 3)));
    const TKnownEdges loop {Line(Top(1, 1)), Line(Bottom(1, 1)), Line(Left(1, 1)), Line(Right(1, 1))};
    ExpectReasons({
        {"another line is left out", "3x3t0:i", withAnotherLine, {Bottom(2, 2), esCrossed, rfEasy},
            rkNoSmallLoop, {}, {Dot(2, 1), Dot(2, 2)}},
        {"a clue is left out", "3x3t0:h1", threeSides, {Bottom(2, 2), esCrossed, rfEasy}, rkNoSmallLoop, {},
            {Dot(2, 1), Dot(2, 2)}},
        {"the loop is done", "4x4t0:a1n", loop, {Bottom(4, 4), esCrossed, rfEasy}, rkLoopDone, {}, {}},
    });
    // Closing the loop would finish the puzzle: nothing forbids it, the family has to say.
    const TMoveReason last
        = ExplainMove(ReadLoopyDescription("3x3t0:i"), threeSides, {Bottom(2, 2), esCrossed, rfExpert});
    EXPECT_EQ(int(last.Kind), int(rkTrial));
}

TEST(HintReason, CluesAndDotsNearbyDecideTheEdgeTogether)
{
    ExpectReasons({
        {"beyond two 3s side by side", "4x4t0:e33i", {}, {Left(2, 2), esLine, rfNormal}, rkAdjacentThrees,
            {Cell(2, 2), Cell(2, 3)}, {Dot(1, 2), Dot(2, 2)}},
        {"between two 3s side by side", "4x4t0:e33h1", {}, {Right(2, 2), esLine, rfNormal}, rkAdjacentThrees,
            {Cell(2, 2), Cell(2, 3)}, {Dot(1, 2), Dot(2, 2)}},
        {"two 3s corner to corner", "4x4t0:e3d3e", {}, {Top(2, 2), esLine, rfNormal}, rkDiagonalThrees,
            {Cell(2, 2), Cell(3, 3)}, {Dot(2, 2)}},
        {"a line entering a 3's corner draws its far side", "4x4t0:e3j", {Line(Left(1, 2))},
            {Bottom(2, 2), esLine, rfNormal}, rkClueCorner, {Cell(2, 2)}, {Dot(1, 1)}},
        {"a line entering a 3's corner goes no other way", "4x4t0:e3j", {Line(Left(1, 2))},
            {Top(2, 1), esCrossed, rfNormal}, rkClueCorner, {Cell(2, 2)}, {Dot(1, 1)}},
        {"a 1 in the board's corner", "3x3t0:1h", {}, {Top(1, 1), esCrossed, rfNormal}, rkClueCorner,
            {Cell(1, 1)}, {Dot(0, 0)}},
        {"a 1 closed on two sides sends its line on to a 1 corner to corner", "3x3t0:d1c1",
            {Cross(Bottom(3, 3)), Cross(Right(3, 3))}, {Top(2, 2), esCrossed, rfNormal}, rkNearby,
            {Cell(2, 2), Cell(3, 3)}, {Dot(2, 2)}},
    });
}

// Nothing near the edge decides it: only the family's kind of reasoning, at the edge.
TEST(HintReason, WithoutALocalRuleTheFamilySpeaks)
{
    ExpectReasons({
        {"inside and outside", "3x3t0:i", {}, {Right(2, 2), esLine, rfHard}, rkInsideOutside,
            {Cell(2, 2), Cell(2, 3)}, {}},
        {"inside and outside at the frame", "3x3t0:i", {}, {Top(1, 2), esCrossed, rfHard}, rkInsideOutside,
            {Cell(1, 2)}, {}},
        {"a trial", "3x3t0:i", {}, {Right(2, 2), esLine, rfExpert}, rkTrial, {}, {Dot(1, 2), Dot(2, 2)}},
    });
    EXPECT_THROW(
        ExplainMove(ReadLoopyDescription("3x3t0:i"), {}, {EdgeAt(3, 3), esLine, rfEasy}), RangeError);
    EXPECT_THROW(
        ExplainMove(ReadLoopyDescription("3x3t0:i"), {}, {Bottom(3, 4), esLine, rfEasy}), RangeError);
}

// The lines and crosses around a cell or a dot of the position; missing edges as crosses.
struct TAround {
    int Lines = 0;
    int Crosses = 0;
    int Open = 0;
};

TAround AroundIn(const TClueGrid& clues, const TKnownEdges& position, TLatticePos at)
{
    TAround around;
    for (const TLatticePos step : {TLatticePos {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const int row = at.Row + step.Row;
        const int col = at.Col + step.Col;
        if (row < 1 || row > 2 * clues.Rows() + 1 || col < 1 || col > 2 * clues.Cols() + 1) {
            ++around.Crosses;
            continue;
        }
        const auto known = std::find_if(position.begin(), position.end(),
            [&](const TKnownEdge& k) { return k.Edge == EdgeAt(row, col); });
        if (known == position.end())
            ++around.Open;
        else
            ++(known->State == esLine ? around.Lines : around.Crosses);
    }
    return around;
}

uint8_t ClueAt(const TClueGrid& clues, TLatticePos cell)
{
    return clues.Clue(cell.Row / 2, cell.Col / 2);
}

bool Touches(TLatticePos at, TEdgePos edge)
{
    return std::abs(at.Row - edge.Row) + std::abs(at.Col - edge.Col) == 1;
}

// One end of the edge is among the dots, and every other way out of them is crossed.
bool IsPocket(
    const TClueGrid& clues, const TKnownEdges& position, TEdgePos edge, const std::vector<TLatticePos>& dots)
{
    const auto named = [&](TLatticePos p) { return std::find(dots.begin(), dots.end(), p) != dots.end(); };
    int ends = 0;
    for (const TLatticePos dot : dots) {
        ends += Touches(dot, edge);
        for (const TLatticePos step : {TLatticePos {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const TLatticePos via {dot.Row + step.Row, dot.Col + step.Col};
            if (EdgeAt(via.Row, via.Col) == edge || named({via.Row + step.Row, via.Col + step.Col})) continue;
            const bool offBoard = via.Row < 1 || via.Row > 2 * clues.Rows() + 1 || via.Col < 1
                || via.Col > 2 * clues.Cols() + 1;
            const bool crossed = std::find(position.begin(), position.end(), Cross(EdgeAt(via.Row, via.Col)))
                != position.end();
            if (!offBoard && !crossed) return false;
        }
    }
    return ends == 1;
}

// What a single-rule kind says of its one cell or dot, checked on the position itself.
::testing::AssertionResult HoldsOnThePosition(
    const TClueGrid& clues, const TKnownEdges& position, const TForcedEdge& move, const TMoveReason& reason)
{
    const bool oneCell
        = reason.Cells.size() == 1 && reason.Dots.empty() && Touches(reason.Cells[0], move.Edge);
    const bool oneDot = reason.Dots.size() == 1 && reason.Cells.empty() && Touches(reason.Dots[0], move.Edge);
    const TAround cell = oneCell ? AroundIn(clues, position, reason.Cells[0]) : TAround {};
    const TAround dot = oneDot ? AroundIn(clues, position, reason.Dots[0]) : TAround {};
    const int clue = oneCell ? ClueAt(clues, reason.Cells[0]) : kNoClue;
    bool holds = true;
    switch (reason.Kind) {
    case rkClueHasItsLines:
        holds = oneCell && move.State == esCrossed && cell.Lines == clue;
        break;
    case rkClueNeedsTheRest:
        holds = oneCell && move.State == esLine && cell.Crosses == 4 - clue;
        break;
    case rkDotHasTwoLines:
        holds = oneDot && move.State == esCrossed && dot.Lines == 2;
        break;
    case rkLineGoesOn:
        holds = oneDot && move.State == esLine && dot.Lines == 1 && dot.Open == 1;
        break;
    case rkDeadEnd:
        holds = move.State == esCrossed && IsPocket(clues, position, move.Edge, reason.Dots);
        break;
    default:
        break;
    }
    if (holds) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "kind " << int(reason.Kind) << " does not hold at the move";
}

bool Diagonal(TLatticePos a, TLatticePos b)
{
    return std::abs(a.Row - b.Row) == 1 && std::abs(a.Col - b.Col) == 1;
}

// The kinds that name clues and dots near the edge: every named cell holds a clue, and the
// clues and dots lie as the name says.
::testing::AssertionResult NamesItsClues(const TClueGrid& clues, const TMoveReason& reason)
{
    if (reason.Kind < rkAdjacentThrees || reason.Kind > rkNearby) return ::testing::AssertionSuccess();
    for (const TLatticePos cell : reason.Cells)
        if (ClueAt(clues, cell) == kNoClue)
            return ::testing::AssertionFailure() << "a named cell has no clue";
    const std::vector<TLatticePos>& cells = reason.Cells;
    const auto atCorners = [&](const std::vector<TLatticePos>& of) {
        return std::all_of(reason.Dots.begin(), reason.Dots.end(), [&](TLatticePos dot) {
            return std::all_of(of.begin(), of.end(), [&](TLatticePos cell) { return Diagonal(dot, cell); });
        });
    };
    const bool threes = cells.size() == 2 && ClueAt(clues, cells[0]) == 3 && ClueAt(clues, cells[1]) == 3;
    const int rows = threes ? std::abs(cells[0].Row - cells[1].Row) : 0;
    const int cols = threes ? std::abs(cells[0].Col - cells[1].Col) : 0;
    if (reason.Kind == rkAdjacentThrees && !(threes && rows + cols == 2 && atCorners(cells)))
        return ::testing::AssertionFailure() << "no two 3s side by side with the dots between";
    if (reason.Kind == rkDiagonalThrees && !(threes && rows == 2 && cols == 2 && atCorners(cells)))
        return ::testing::AssertionFailure() << "no two 3s corner to corner with the dot between";
    if (reason.Kind == rkClueCorner && !(cells.size() == 1 && atCorners(cells)))
        return ::testing::AssertionFailure() << "no clue with dots at its corners";
    if (reason.Kind == rkNearby && cells.size() + reason.Dots.size() < 2)
        return ::testing::AssertionFailure() << "a proof from nearby names less than two clues and dots";
    return ::testing::AssertionSuccess();
}

// Every way to set the open edges around the named clues and dots that meets them all gives
// the move's edge the move's state: tried one by one where there are few enough.
::testing::AssertionResult ForcedByWhatItNames(
    const TClueGrid& clues, const TKnownEdges& position, const TForcedEdge& move, const TMoveReason& reason)
{
    std::vector<TLatticePos> named = reason.Cells;
    named.insert(named.end(), reason.Dots.begin(), reason.Dots.end());
    std::vector<TEdgePos> open;
    for (const TLatticePos at : named)
        for (const TLatticePos step : {TLatticePos {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const TEdgePos edge = EdgeAt(at.Row + step.Row, at.Col + step.Col);
            const bool onBoard = edge.Row >= 1 && edge.Row <= 2 * clues.Rows() + 1 && edge.Col >= 1
                && edge.Col <= 2 * clues.Cols() + 1;
            const bool known = std::any_of(
                position.begin(), position.end(), [&](const TKnownEdge& k) { return k.Edge == edge; });
            if (onBoard && !known && std::find(open.begin(), open.end(), edge) == open.end())
                open.push_back(edge);
        }
    if (open.size() > 16) return ::testing::AssertionSuccess();
    const auto moveIndex = std::find(open.begin(), open.end(), move.Edge) - open.begin();
    for (uint32_t way = 0; way < 1u << open.size(); ++way) {
        TKnownEdges tried = position;
        for (size_t k = 0; k < open.size(); ++k)
            tried.push_back({open[k], static_cast<int8_t>(way >> k & 1 ? esLine : esCrossed)});
        const bool meets = std::all_of(named.begin(), named.end(), [&](TLatticePos at) {
            const int lines = AroundIn(clues, tried, at).Lines;
            return at.Row % 2 == 1 ? lines == 0 || lines == 2 : lines == ClueAt(clues, at);
        });
        const int8_t state = way >> moveIndex & 1 ? esLine : esCrossed;
        if (meets && state != move.State)
            return ::testing::AssertionFailure() << "the named clues and dots allow the other state";
    }
    return ::testing::AssertionSuccess();
}

// The edge between two 3s needs the loop besides: the one named proof that is not local.
bool BetweenThrees(const TForcedEdge& move, const TMoveReason& reason)
{
    return reason.Kind == rkAdjacentThrees && reason.Cells[0].Row + reason.Cells[1].Row == 2 * move.Edge.Row
        && reason.Cells[0].Col + reason.Cells[1].Col == 2 * move.Edge.Col;
}

bool FamilyAllows(TRuleFamily family, TReasonKind kind)
{
    if (kind == rkTrial) return family == rfExpert;
    if (kind == rkInsideOutside) return family == rfHard;
    return true;
}

bool OnTheBoard(const TClueGrid& clues, const TMoveReason& reason)
{
    const auto within = [&](TLatticePos p, int parity) {
        return p.Row % 2 == parity && p.Col % 2 == parity && p.Row >= 1 && p.Row <= 2 * clues.Rows() + 1
            && p.Col >= 1 && p.Col <= 2 * clues.Cols() + 1;
    };
    return std::all_of(reason.Cells.begin(), reason.Cells.end(), [&](TLatticePos p) { return within(p, 0); })
        && std::all_of(reason.Dots.begin(), reason.Dots.end(), [&](TLatticePos p) { return within(p, 1); });
}

// Hints from nothing to the end on puzzles of every level: each reason fits its move's
// family, holds where it is a single rule, and points at the board.
TEST(HintReason, EveryHintOfGeneratedPuzzlesGetsAReasonItsFamilyAllows)
{
    int easyKindsOnLaterFamilies = 0;
    for (const TRuleFamily level : {rfEasy, rfNormal, rfHard, rfExpert})
        for (uint64_t seed = 1; seed <= 2; ++seed) {
            const TGeneratedPuzzle made = GeneratePuzzle({6, 6, level, seed});
            ASSERT_TRUE(made.Found);
            const std::string what = LoopyDescription(made.Clues);
            TKnownEdges position;
            for (int step = 0;; ++step) {
                ASSERT_LT(step, 200) << what;
                const THint hint = FindHint(made.Clues, position);
                if (hint.Kind == hkSolved) break;
                ASSERT_EQ(hint.Kind, hkMove) << what;
                const TMoveReason& reason = hint.Reason;
                EXPECT_EQ(reason, ExplainMove(made.Clues, position, hint.Move)) << what;
                EXPECT_TRUE(FamilyAllows(hint.Move.Family, reason.Kind))
                    << what << " family " << int(hint.Move.Family) << " kind " << int(reason.Kind);
                EXPECT_TRUE(OnTheBoard(made.Clues, reason)) << what;
                EXPECT_TRUE(HoldsOnThePosition(made.Clues, position, hint.Move, reason)) << what;
                EXPECT_TRUE(NamesItsClues(made.Clues, reason)) << what;
                if (reason.Kind >= rkAdjacentThrees && reason.Kind <= rkNearby
                    && !BetweenThrees(hint.Move, reason)) {
                    EXPECT_TRUE(ForcedByWhatItNames(made.Clues, position, hint.Move, reason))
                        << what << " " << ReasonName(reason);
                }
                const bool pocket = reason.Kind == rkDeadEnd && reason.Dots.size() > 1;
                easyKindsOnLaterFamilies
                    += hint.Move.Family != rfEasy && reason.Kind <= rkLoopDone && !pocket;
                position.push_back({hint.Move.Edge, hint.Move.State});
            }
        }
    // The easy rules run first, so a later family's move never has a reason of one clue or dot.
    EXPECT_EQ(easyKindsOnLaterFamilies, 0);
}

} // namespace
} // namespace quarvel::test
