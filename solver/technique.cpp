#include "technique.h"

#include "board/lattice.h"

#include <algorithm>

namespace quarvel {

namespace {

// Cells (i, j) and edges around them from 1, dots (i, j) from 0 at the fragment's top left.
constexpr TLatticePos Cell(int i, int j)
{
    return {2 * i, 2 * j};
}
constexpr TLatticePos Dot(int i, int j)
{
    return {2 * i + 1, 2 * j + 1};
}
constexpr TLatticePos Top(int i, int j)
{
    return {2 * i - 1, 2 * j};
}
constexpr TLatticePos Bottom(int i, int j)
{
    return {2 * i + 1, 2 * j};
}
constexpr TLatticePos Left(int i, int j)
{
    return {2 * i, 2 * j - 1};
}
constexpr TLatticePos Right(int i, int j)
{
    return {2 * i, 2 * j + 1};
}

TTechniqueEdge Line(TLatticePos at)
{
    return {at, esLine};
}
TTechniqueEdge Cross(TLatticePos at)
{
    return {at, esCrossed};
}
TTechniqueClue Clue(TLatticePos at, uint8_t clue)
{
    return {at, clue};
}

constexpr uint8_t kCorner = fbTop | fbLeft;
constexpr uint8_t kWholeBoard = fbTop | fbRight | fbBottom | fbLeft;

// What one clue or one dot says by itself, and the loop as a whole.
void AddRules(std::vector<TTechnique>& c)
{
    c.push_back({"zero", rfEasy, 1, 1, 0, {Clue(Cell(1, 1), 0)}, {},
        {Cross(Top(1, 1)), Cross(Bottom(1, 1)), Cross(Left(1, 1)), Cross(Right(1, 1))}, {Cell(1, 1)}, true});
    c.push_back({"clue-full", rfEasy, 1, 1, 0, {Clue(Cell(1, 1), 1)}, {Line(Top(1, 1))},
        {Cross(Bottom(1, 1)), Cross(Left(1, 1)), Cross(Right(1, 1))}, {Cell(1, 1)}, true});
    c.push_back({"clue-needs-rest", rfEasy, 1, 1, 0, {Clue(Cell(1, 1), 3)}, {Cross(Top(1, 1))},
        {Line(Bottom(1, 1)), Line(Left(1, 1)), Line(Right(1, 1))}, {Cell(1, 1)}, true});
    c.push_back({"dot-full", rfEasy, 2, 2, 0, {}, {Line(Right(1, 1)), Line(Bottom(1, 1))},
        {Cross(Right(2, 1)), Cross(Bottom(1, 2))}, {Dot(1, 1)}, true});
    c.push_back(
        {"line-goes-on", rfEasy, 2, 2, 0, {}, {Line(Right(1, 1)), Cross(Bottom(1, 1)), Cross(Bottom(1, 2))},
            {Line(Right(2, 1))}, {Dot(1, 1)}, true});
    c.push_back(
        {"dead-end", rfEasy, 2, 2, 0, {}, {Cross(Right(1, 1)), Cross(Bottom(1, 1)), Cross(Bottom(1, 2))},
            {Cross(Right(2, 1))}, {Dot(1, 1)}, true});
    c.push_back({"closed-pocket", rfNormal, 1, 2, kCorner, {}, {Cross(Left(1, 1)), Cross(Right(1, 1))},
        {Cross(Top(1, 1)), Cross(Top(1, 2))}, {Dot(0, 0), Dot(0, 1)}, true});
    c.push_back({"small-loop", rfEasy, 2, 2, kWholeBoard, {},
        {Line(Top(1, 1)), Line(Left(1, 1)), Line(Right(1, 1)), Line(Bottom(2, 2))}, {Cross(Bottom(1, 1))},
        {Dot(1, 0), Dot(1, 1)}, true});
    c.push_back({"loop-done", rfEasy, 2, 2, kWholeBoard, {Clue(Cell(1, 2), 1)},
        {Line(Top(1, 1)), Line(Left(1, 1)), Line(Right(1, 1)), Line(Bottom(1, 1))},
        {Cross(Top(1, 2)), Cross(Right(1, 2)), Cross(Bottom(1, 2)), Cross(Left(2, 1)), Cross(Bottom(2, 1)),
            Cross(Right(2, 1)), Cross(Bottom(2, 2)), Cross(Right(2, 2))},
        {Cell(1, 2)}, true});
}

// A clue at a corner: of the board, or of dots whose other edges are known.
void AddCorners(std::vector<TTechnique>& c)
{
    c.push_back({"three-in-corner", rfNormal, 2, 2, kCorner, {Clue(Cell(1, 1), 3)}, {},
        {Line(Top(1, 1)), Line(Left(1, 1))}, {Cell(1, 1), Dot(0, 0)}});
    c.push_back({"one-in-corner", rfNormal, 2, 2, kCorner, {Clue(Cell(1, 1), 1)}, {},
        {Cross(Top(1, 1)), Cross(Left(1, 1))}, {Cell(1, 1), Dot(0, 0)}});
    c.push_back({"two-in-corner", rfNormal, 2, 2, kCorner, {Clue(Cell(1, 1), 2)}, {},
        {Line(Top(1, 2)), Line(Left(2, 1))}, {Cell(1, 1), Dot(0, 0), Dot(0, 1), Dot(1, 0)}});
    c.push_back({"three-crossed-corner", rfNormal, 2, 2, 0, {Clue(Cell(2, 2), 3)},
        {Cross(Right(1, 1)), Cross(Bottom(1, 1))}, {Line(Top(2, 2)), Line(Left(2, 2))},
        {Cell(2, 2), Dot(1, 1)}});
    c.push_back({"one-crossed-corner", rfNormal, 2, 2, 0, {Clue(Cell(2, 2), 1)},
        {Cross(Right(1, 1)), Cross(Bottom(1, 1))}, {Cross(Top(2, 2)), Cross(Left(2, 2))},
        {Cell(2, 2), Dot(1, 1)}});
    c.push_back({"two-crossed-corners", rfNormal, 3, 3, 0, {Clue(Cell(2, 2), 2)},
        {Cross(Right(1, 1)), Cross(Bottom(1, 1)), Cross(Right(3, 2))}, {Cross(Top(3, 3))},
        {Cell(2, 2), Dot(1, 1), Dot(2, 2)}});
    c.push_back({"three-line-into-corner", rfNormal, 2, 2, 0, {Clue(Cell(2, 2), 3)}, {Line(Right(1, 1))},
        {Cross(Top(2, 1)), Line(Left(2, 3)), Line(Top(3, 2))}, {Cell(2, 2), Dot(1, 1)}});
    c.push_back({"one-line-into-corner", rfNormal, 2, 2, 0, {Clue(Cell(2, 2), 1)},
        {Line(Right(1, 1)), Cross(Bottom(1, 1))}, {Cross(Left(2, 3)), Cross(Top(3, 2))},
        {Cell(2, 2), Dot(1, 1)}});
    c.push_back({"two-line-through", rfNormal, 3, 3, 0, {Clue(Cell(2, 2), 2)},
        {Line(Right(1, 1)), Cross(Bottom(1, 1)), Cross(Right(3, 2))}, {Line(Top(3, 3))},
        {Cell(2, 2), Dot(1, 1), Dot(2, 2)}});
}

// Two or three clues together.
void AddPairs(std::vector<TTechnique>& c)
{
    c.push_back({"adjacent-3s", rfNormal, 3, 2, 0, {Clue(Cell(2, 1), 3), Clue(Cell(2, 2), 3)}, {},
        {Cross(Left(1, 2)), Line(Left(2, 1)), Line(Left(2, 2)), Line(Left(2, 3)), Cross(Left(3, 2))},
        {Cell(2, 1), Cell(2, 2), Dot(1, 1), Dot(2, 1)}});
    c.push_back({"diagonal-3s", rfNormal, 2, 2, 0, {Clue(Cell(1, 1), 3), Clue(Cell(2, 2), 3)}, {},
        {Line(Top(1, 1)), Line(Left(1, 1)), Line(Left(2, 3)), Line(Top(3, 2))},
        {Cell(1, 1), Cell(2, 2), Dot(1, 1)}});
    c.push_back({"diagonal-3s-with-2s", rfNormal, 3, 3, 0,
        {Clue(Cell(1, 1), 3), Clue(Cell(2, 2), 2), Clue(Cell(3, 3), 3)}, {},
        {Line(Top(1, 1)), Line(Left(1, 1)), Line(Left(3, 4)), Line(Top(4, 3))},
        {Cell(1, 1), Cell(2, 2), Cell(3, 3), Dot(1, 1), Dot(2, 2)}});
    c.push_back({"three-next-to-zero", rfNormal, 3, 2, 0, {Clue(Cell(2, 1), 3), Clue(Cell(2, 2), 0)}, {},
        {Cross(Left(1, 1)), Line(Left(1, 2)), Line(Top(2, 1)), Cross(Top(2, 2)), Line(Left(2, 1)),
            Cross(Left(2, 2)), Cross(Left(2, 3)), Line(Top(3, 1)), Cross(Top(3, 2)), Cross(Left(3, 1)),
            Line(Left(3, 2))},
        {Cell(2, 1), Cell(2, 2), Dot(1, 0), Dot(1, 1), Dot(2, 0), Dot(2, 1)}});
    c.push_back({"one-one-diagonal", rfNormal, 2, 2, 0, {Clue(Cell(1, 1), 1), Clue(Cell(2, 2), 1)},
        {Cross(Bottom(2, 2)), Cross(Right(2, 2))}, {Cross(Top(1, 1)), Cross(Left(1, 1))},
        {Cell(1, 1), Cell(2, 2), Dot(1, 1)}});
    c.push_back({"three-one-diagonal", rfNormal, 2, 2, 0, {Clue(Cell(1, 1), 3), Clue(Cell(2, 2), 1)},
        {Cross(Bottom(2, 2)), Cross(Right(2, 2))}, {Line(Top(1, 1)), Line(Left(1, 1))},
        {Cell(1, 1), Cell(2, 2), Dot(1, 1)}});
    c.push_back({"three-two-closed-corner", rfNormal, 3, 3, 0, {Clue(Cell(1, 1), 3), Clue(Cell(2, 2), 2)},
        {Cross(Right(3, 2)), Cross(Bottom(2, 3))},
        {Line(Left(1, 2)), Line(Top(2, 1)), Cross(Top(2, 2)), Cross(Left(2, 2)), Line(Left(2, 3)),
            Line(Top(3, 2))},
        {Cell(1, 1), Cell(2, 2), Dot(1, 1), Dot(2, 2)}});
    c.push_back({"one-one-border", rfNormal, 2, 2, fbTop, {Clue(Cell(1, 1), 1), Clue(Cell(1, 2), 1)}, {},
        {Cross(Left(1, 2))}, {Cell(1, 1), Cell(1, 2), Dot(0, 1)}});
    c.push_back({"three-diagonal-zero", rfNormal, 2, 2, 0, {Clue(Cell(1, 1), 0), Clue(Cell(2, 2), 3)}, {},
        {Cross(Top(1, 1)), Cross(Left(1, 1)), Cross(Left(1, 2)), Cross(Top(2, 1)), Line(Top(2, 2)),
            Line(Left(2, 2))},
        {Cell(1, 1), Cell(2, 2), Dot(1, 1)}});
    c.push_back({"one-one-corner", rfNormal, 2, 2, kCorner, {Clue(Cell(1, 1), 1), Clue(Cell(1, 2), 1)}, {},
        {Cross(Top(1, 1)), Cross(Top(1, 2)), Cross(Left(1, 1)), Cross(Left(1, 2)), Line(Top(2, 1)),
            Line(Left(2, 1))},
        {Cell(1, 1), Cell(1, 2), Dot(0, 0), Dot(0, 1), Dot(1, 0)}});
    c.push_back({"three-three-border", rfNormal, 2, 2, fbTop, {Clue(Cell(1, 1), 3), Clue(Cell(1, 2), 3)}, {},
        {Line(Left(1, 1)), Line(Left(1, 3)), Cross(Left(2, 2))},
        {Cell(1, 1), Cell(1, 2), Dot(0, 1), Dot(1, 1)}});
    c.push_back({"one-three-border", rfNormal, 2, 2, fbTop, {Clue(Cell(1, 1), 1), Clue(Cell(1, 2), 3)}, {},
        {Line(Top(1, 2)), Cross(Left(1, 1)), Cross(Top(2, 1))}, {Cell(1, 1), Cell(1, 2), Dot(0, 1)}});
    c.push_back({"two-one-corner", rfNormal, 2, 2, kCorner, {Clue(Cell(1, 1), 2), Clue(Cell(1, 2), 1)}, {},
        {Line(Top(1, 1)), Line(Top(1, 2)), Line(Left(1, 1)), Cross(Left(1, 2)), Cross(Left(1, 3)),
            Cross(Top(2, 1)), Cross(Top(2, 2)), Line(Left(2, 1)), Cross(Left(2, 2))},
        {Cell(1, 1), Cell(1, 2), Dot(0, 0), Dot(0, 1), Dot(1, 0), Dot(1, 1)}});
    c.push_back({"three-one-corner", rfNormal, 2, 2, kCorner, {Clue(Cell(1, 1), 3), Clue(Cell(2, 2), 1)}, {},
        {Line(Top(1, 1)), Line(Left(1, 1)), Cross(Left(2, 3)), Cross(Top(3, 2))},
        {Cell(1, 1), Cell(2, 2), Dot(1, 1), Dot(0, 0)}});
    c.push_back({"two-between-corners", rfNormal, 3, 3, 0, {Clue(Cell(2, 2), 2)},
        {Cross(Right(1, 1)), Cross(Bottom(1, 1)), Line(Bottom(2, 3))},
        {Line(Top(2, 2)), Line(Left(2, 2)), Cross(Left(2, 3)), Cross(Top(3, 2)), Line(Left(3, 3))},
        {Cell(2, 2), Dot(1, 1), Dot(2, 2)}});
    c.push_back({"one-corner-line-out", rfNormal, 3, 3, 0, {Clue(Cell(2, 2), 1)},
        {Cross(Left(2, 2)), Cross(Top(2, 2)), Line(Right(1, 1))}, {Line(Top(2, 1))},
        {Cell(2, 2), Dot(1, 1)}});
}

// Shapes of local proofs that hold for any clues of the shape, and the colours.
void AddShapes(std::vector<TTechnique>& c)
{
    c.push_back({"three-corners", rfNormal, 3, 3, 0, {Clue(Cell(2, 2), 3)},
        {Line(Top(2, 1)), Line(Top(2, 3))}, {Cross(Top(2, 2))}, {Cell(2, 2), Dot(1, 1), Dot(1, 2)}, true});
    c.push_back({"two-corners", rfNormal, 3, 3, 0, {Clue(Cell(2, 2), 2)},
        {Cross(Right(1, 2)), Cross(Bottom(1, 3)), Line(Bottom(2, 1))},
        {Line(Top(2, 2)), Cross(Left(2, 2)), Line(Left(2, 3)), Cross(Top(3, 2)), Line(Left(3, 2))},
        {Cell(2, 2), Dot(1, 2), Dot(2, 1)}, true});
    c.push_back({"one-corners", rfNormal, 3, 3, 0, {Clue(Cell(2, 2), 1)},
        {Line(Right(1, 1)), Cross(Right(3, 2)), Cross(Bottom(2, 3))},
        {Cross(Top(2, 1)), Cross(Left(2, 3)), Cross(Top(3, 2))}, {Cell(2, 2), Dot(1, 1), Dot(2, 2)}, true});
    c.push_back(
        {"diagonal-chain", rfNormal, 3, 3, 0, {Clue(Cell(1, 1), 1), Clue(Cell(2, 2), 2), Clue(Cell(3, 3), 3)},
            {Cross(Top(1, 1)), Cross(Left(1, 1))}, {Line(Left(3, 4)), Line(Top(4, 3))},
            {Cell(1, 1), Cell(2, 2), Cell(3, 3), Dot(1, 1), Dot(2, 2)}, true});
    c.push_back({"clues-round-a-dot", rfNormal, 2, 2, 0,
        {Clue(Cell(1, 2), 1), Clue(Cell(2, 1), 1), Clue(Cell(2, 2), 3)}, {},
        {Cross(Top(1, 2)), Cross(Left(1, 3)), Cross(Left(2, 1)), Cross(Top(3, 1))},
        {Cell(1, 2), Cell(2, 1), Cell(2, 2), Dot(1, 1)}, true});
    c.push_back({"dots-round-a-cell", rfNormal, 3, 3, 0, {},
        {Line(Top(2, 1)), Cross(Right(1, 1)), Cross(Right(1, 2)), Cross(Top(2, 3)), Cross(Right(3, 1)),
            Cross(Bottom(2, 1)), Cross(Right(3, 2))},
        {Line(Top(3, 3))}, {Dot(1, 1), Dot(1, 2), Dot(2, 1), Dot(2, 2)}, true});
    c.push_back({"colour-chain", rfHard, 2, 2, kWholeBoard, {},
        {Cross(Bottom(1, 1)), Line(Right(2, 1)), Cross(Bottom(1, 2))}, {Line(Right(1, 1))},
        {Cell(1, 1), Cell(1, 2), Cell(2, 1), Cell(2, 2)}, true});
    c.push_back({"colour-pair-at-3", rfHard, 3, 3, kWholeBoard, {Clue(Cell(2, 2), 3)},
        {Cross(Right(1, 1)), Cross(Bottom(1, 1)), Cross(Bottom(2, 1)), Cross(Right(3, 1))},
        {Line(Top(2, 2)), Line(Bottom(2, 2))}, {Cell(2, 2), Cell(1, 2), Cell(3, 2)}, true});
    c.push_back({"colour-pair-at-1", rfHard, 3, 3, kWholeBoard, {Clue(Cell(2, 2), 1)},
        {Cross(Right(1, 1)), Cross(Bottom(1, 1)), Cross(Bottom(2, 1)), Cross(Right(3, 1))},
        {Cross(Top(2, 2)), Cross(Bottom(2, 2))}, {Cell(2, 2), Cell(1, 2), Cell(3, 2)}, true});
    c.push_back({"colour-round-a-dot", rfHard, 3, 3, kWholeBoard, {},
        {Cross(Top(1, 1)), Cross(Left(1, 1)), Cross(Right(2, 2)), Cross(Right(2, 3)), Line(Left(2, 1))},
        {Cross(Right(1, 1)), Cross(Bottom(1, 2))},
        {Cell(1, 1), Cell(1, 2), Cell(2, 1), Cell(2, 2), Dot(1, 1)}, true});
    c.push_back({"cut-off", rfHard, 2, 2, kWholeBoard, {Clue(Cell(1, 2), 1)},
        {Line(Top(1, 1)), Cross(Top(1, 2)), Cross(Right(1, 2)), Cross(Left(2, 1)), Cross(Bottom(2, 1))},
        {Cross(Top(2, 2)), Cross(Left(2, 2)), Cross(Right(2, 2)), Cross(Bottom(2, 2))}, {Dot(1, 1)}, true});
    c.push_back({"even-crossings", rfHard, 2, 2, kWholeBoard, {}, {Cross(Top(1, 1)), Line(Top(1, 2))},
        {Line(Right(1, 1))}, {Cell(1, 1), Cell(1, 2)}, true});
}

std::vector<TTechnique> MakeCatalogue()
{
    std::vector<TTechnique> catalogue;
    AddRules(catalogue);
    AddCorners(catalogue);
    AddPairs(catalogue);
    AddShapes(catalogue);
    return catalogue;
}

} // namespace

const std::vector<TTechnique>& Techniques()
{
    static const std::vector<TTechnique> catalogue = MakeCatalogue();
    return catalogue;
}

const TTechnique* TechniqueNamed(std::string_view id)
{
    const std::vector<TTechnique>& all = Techniques();
    const auto at = std::find_if(all.begin(), all.end(), [&](const TTechnique& t) { return t.Id == id; });
    return at == all.end() ? nullptr : &*at;
}

} // namespace quarvel
