// Edge moves: the rule tests, the bookkeeping of dots, Rest and counters, and the redraw.
#include "game.h"

#include "edge_order.h"

#include <string>

namespace quarvel {

namespace {

struct EdgeGeometry {
    int sep1Row, sep1Col, sep2Row, sep2Col; // the elements the edge separates
    int dot1Row, dot1Col, dot2Row, dot2Col; // its end dots
    uint8_t weight1, weight2; // field of each end dot that points along the edge
    uint8_t mask1, mask2; // the other three fields of each end dot, upper bits
};

EdgeGeometry GeometryOf(int r, int c)
{
    if (r % 2 == 1) // horizontal
        return {r - 1, c, r + 1, c, r, c - 1, r, c + 1, dwRight, dwLeft, 0xA8, 0xA2};
    return {r, c - 1, r, c + 1, r - 1, c, r + 1, c, dwDown, dwUp, 0x8A, 0x2A};
}

bool TwoLinesBesides(uint8_t dotValue, uint8_t mask)
{
    const uint8_t lines = dotValue & mask;
    return lines == 0x28 || lines == 0x88 || lines == 0xA0 || lines == 0x22 || lines == 0x82 || lines == 0x0A;
}

void StepField(TGridElem& dot, uint8_t weight, int sign)
{
    const int field = (dot.Value / weight) % 4 + sign;
    if (dot.Kind != gkDot || field < 0 || field > 2)
        throw RangeError(
            {.Kind = TErrorKind::OutOfRange, .Texts = {"Dot direction field"}, .Numbers = {field, 0, 2}},
            "Dot direction field out of range 0..2: " + std::to_string(field));
    dot.Value = static_cast<uint8_t>(dot.Value + sign * weight);
}

} // namespace

void TGame::CheckEdgeOfPuzzle(int row, int col) const
{
    if (!IsEdgeOfPuzzle(row, col))
        throw LatticeError(TErrorKind::NoEdgeAt, row, col, "No edge of the puzzle at lattice ");
}

void TGame::RaiseEdge(int row, int col)
{
    CheckEdgeOfPuzzle(row, col);
    if (Board(row, col).EdgeState() == esLine)
        throw LatticeError(TErrorKind::LineRaisedAgain, row, col, "Raise of a line at ");
    if (HistoryFull()) {
        RefuseHistoryFull(row, col);
        return;
    }
    if (StepUp(row, col)) AppendMove(row, col, mkRaise);
}

void TGame::LowerEdge(int row, int col)
{
    CheckEdgeOfPuzzle(row, col);
    if (Board(row, col).EdgeState() == esCrossed)
        throw LatticeError(TErrorKind::CrossLowered, row, col, "Lowering of a crossed edge at ");
    if (HistoryFull()) {
        RefuseHistoryFull(row, col);
        return;
    }
    StepDown(row, col);
    AppendMove(row, col, mkLower);
}

// One step: Undo takes all of it back at once.
void TGame::CrossAllBlank()
{
    ForEachEdgeInPlayOrder(RowCount, ColCount, [this](int row, int col) {
        if (Board(row, col).EdgeState() != esBlank) return;
        const uint16_t before = HistoryCount;
        LowerEdge(row, col);
        joining_ = joining_ || HistoryCount != before;
    });
    joining_ = false;
}

// The first rule a line on the edge would break, in the order the test has always checked.
std::optional<TRefusal> TGame::RuleBroken(int row, int col)
{
    const EdgeGeometry g = GeometryOf(row, col);
    for (const auto& [r, c] : {std::pair {g.sep1Row, g.sep1Col}, {g.sep2Row, g.sep2Col}})
        if (Board(r, c).Rest == 0) return TRefusal {TRefusal::ClueMet, row, col, r, c, Board(r, c).Value};
    if (TwoLinesBesides(Board(g.dot1Row, g.dot1Col).Value, g.mask1))
        return TRefusal {TRefusal::DotFull, row, col, g.dot1Row, g.dot1Col};
    if (TwoLinesBesides(Board(g.dot2Row, g.dot2Col).Value, g.mask2))
        return TRefusal {TRefusal::DotFull, row, col, g.dot2Row, g.dot2Col};
    return std::nullopt;
}

void TGame::RefuseHistoryFull(int row, int col)
{
    listener_->Refused({TRefusal::HistoryFull, row, col, row, col});
    listener_->Beep();
}

bool TGame::StepUp(int row, int col)
{
    const EdgeGeometry g = GeometryOf(row, col);
    TGridElem& edge = Board(row, col);
    if (edge.EdgeState() == esBlank) {
        if (const std::optional<TRefusal> broken = RuleBroken(row, col)) {
            listener_->Refused(*broken);
            listener_->Beep();
            return false;
        }
        TakeRest(Board(g.sep1Row, g.sep1Col));
        TakeRest(Board(g.sep2Row, g.sep2Col));
        LineCount = CheckedAdd(LineCount, 1, "LineCount");
        // Before the redraw, which shows the line in its trial's shade.
        lineSince_[EdgeIndex(row, col)]
            = undoing_ ? lineBefore_[HistoryCount] : static_cast<uint16_t>(HistoryCount + 1);
    }
    StepDots(row, col, +1);
    if (edge.EdgeState() <= esBlank) edge.SetEdgeState(static_cast<int8_t>(edge.EdgeState() + 1));
    Redraw3x3(row, col);
    return true;
}

void TGame::StepDown(int row, int col)
{
    const EdgeGeometry g = GeometryOf(row, col);
    TGridElem& edge = Board(row, col);
    if (edge.EdgeState() > esBlank) {
        GiveRest(Board(g.sep1Row, g.sep1Col));
        GiveRest(Board(g.sep2Row, g.sep2Col));
        LineCount = CheckedAdd(LineCount, -1, "LineCount");
        uint16_t& since = lineSince_[EdgeIndex(row, col)];
        if (!undoing_) lineBefore_[static_cast<size_t>(HistoryCount) + 1] = since;
        since = 0;
    }
    StepDots(row, col, -1);
    if (edge.EdgeState() >= esBlank) edge.SetEdgeState(static_cast<int8_t>(edge.EdgeState() - 1));
    Redraw3x3(row, col);
}

void TGame::StepDots(int row, int col, int sign)
{
    const EdgeGeometry g = GeometryOf(row, col);
    StepField(Board(g.dot1Row, g.dot1Col), g.weight1, sign);
    StepField(Board(g.dot2Row, g.dot2Col), g.weight2, sign);
}

void TGame::TakeRest(TGridElem& elem)
{
    elem.Rest = CheckedAdd(elem.Rest, -1, "Rest");
    if (elem.Rest == 0) MetCount = CheckedAdd(MetCount, 1, "MetCount");
}

void TGame::GiveRest(TGridElem& elem)
{
    if (elem.Rest == 0) MetCount = CheckedAdd(MetCount, -1, "MetCount");
    elem.Rest = CheckedAdd(elem.Rest, 1, "Rest");
}

void TGame::Redraw3x3(int row, int col)
{
    listener_->EdgeChanged(row, col);
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = col - 1; c <= col + 1; ++c)
            listener_->DrawElem(r, c);
}

} // namespace quarvel
