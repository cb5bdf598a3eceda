#include "play_marks.h"

#include "board/game.h"
#include "board/play_analysis.h"

namespace quarvel {

TPlayMarks::TPlayMarks(const TGame& game, TDisplayChoice choice)
{
    if (!choice.Mistakes && !choice.Sides) return;
    choice_ = choice;
    rows_ = 2 * game.RowCount + 3;
    cols_ = 2 * game.ColCount + 3;
    bits_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(cols_), 0);
    if (choice.Mistakes) {
        const TMistakes mistakes = FindMistakes(game);
        for (const TLatticePos& cell : mistakes.Clues)
            Set(cell.Row, cell.Col, mkWrongClue);
        for (const TLatticePos& dot : mistakes.Dots)
            Set(dot.Row, dot.Col, mkWrongDot);
        for (const TLatticePos& edge : mistakes.Loop)
            Set(edge.Row, edge.Col, mkWrongLoop);
    }
    if (choice.Sides) {
        const std::vector<TCellSide> sides = CellSides(game);
        for (int i = 1; i <= game.RowCount; ++i)
            for (int j = 1; j <= game.ColCount; ++j) {
                const TCellSide side = sides[static_cast<size_t>((i - 1) * game.ColCount + (j - 1))];
                if (side != csUnknown) Set(2 * i, 2 * j, side == csInside ? mkInside : mkOutside);
            }
    }
}

} // namespace quarvel
