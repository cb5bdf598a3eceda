#include "hint.h"

#include "board/edge_order.h"

#include <algorithm>

namespace quarvel {

namespace {

// Edge states by lattice position, blank where nothing is known.
class TEdgeStates {
public:
    explicit TEdgeStates(const TClueGrid& clues)
        : width_(2 * clues.Cols() + 3)
        , states_(static_cast<size_t>(width_) * static_cast<size_t>(2 * clues.Rows() + 3), esBlank)
    {
    }
    int8_t& operator[](TEdgePos edge) { return states_[static_cast<size_t>(edge.Row * width_ + edge.Col)]; }

private:
    int width_;
    std::vector<int8_t> states_;
};

THint Of(THintKind kind)
{
    THint hint;
    hint.Kind = kind;
    return hint;
}

} // namespace

THint FindHint(const TClueGrid& clues, const TKnownEdges& position, std::stop_token stop)
{
    const TSolveResult count = CountSolutions(clues, stop);
    if (count.Cancelled) return Of(hkCancelled);
    if (count.Count == scNone) return Of(hkNoAnswer);
    if (count.Count == scSeveral) return Of(hkSeveral);
    TEdgeStates answer(clues);
    ForEachEdgeInPlayOrder(clues.Rows(), clues.Cols(), [&](int row, int col) {
        answer[{static_cast<int16_t>(row), static_cast<int16_t>(col)}] = esCrossed;
    });
    for (const TEdgePos& edge : count.Solutions.front())
        answer[edge] = esLine;
    THint hint = Of(hkMistakes);
    TEdgeStates given(clues);
    for (const TKnownEdge& known : position) {
        if (answer[known.Edge] != known.State) hint.Wrong.push_back(known);
        given[known.Edge] = known.State;
    }
    if (!hint.Wrong.empty()) return hint;
    const bool allDrawn = std::all_of(count.Solutions.front().begin(), count.Solutions.front().end(),
        [&](TEdgePos edge) { return given[edge] == esLine; });
    if (allDrawn) return Of(hkSolved);
    const TDeduction deduction = DeduceFirst(clues, position, 1, rfExpert, stop);
    if (deduction.Cancelled) return Of(hkCancelled);
    hint.Kind = hkMove;
    if (!deduction.Forced.empty()) {
        hint.Move = deduction.Forced.front();
        hint.Reason = ExplainMove(clues, position, hint.Move);
        if (hint.Move.Family == rfExpert) {
            TGuessedMove guess = ShortGuess(clues, position, hint.Move, 20, stop);
            if (stop.stop_requested()) return Of(hkCancelled);
            hint.Move = guess.Move;
            hint.Chain = std::move(guess.Chain);
            hint.Reason = ExplainMove(clues, position, hint.Move);
        }
        return hint;
    }
    // Beyond every rule: the first edge of the answer the player has not drawn.
    hint.FromAnswer = true;
    hint.Move.Family = rfExpert;
    for (const TEdgePos& edge : count.Solutions.front())
        if (given[edge] == esBlank) {
            hint.Move = {edge, esLine, rfExpert};
            break;
        }
    return hint;
}

} // namespace quarvel
