// Trials, and the way back to the last position that agrees with an answer.
#include "game.h"

#include <algorithm>

namespace quarvel {

void TGame::StartTrial()
{
    ClearTrace(); // a loop traced red belongs to the level it was traced in
    TrialStarts.push_back(HistoryCount);
}

bool TGame::KeepTrial()
{
    if (TrialStarts.empty()) return false;
    const uint16_t start = TrialStarts.back();
    TrialStarts.pop_back();
    RedrawLinesAfter(start);
    return true;
}

bool TGame::ThrowAwayTrial()
{
    if (TrialStarts.empty()) return false;
    const uint16_t start = TrialStarts.back();
    if (TakeBackTo(start) > 0) RedoList.back().OpensTrial = true;
    TrialStarts.pop_back();
    return true;
}

void TGame::OpenTrialsAt(const std::vector<int>& starts)
{
    for (const int start : starts) {
        if (start > HistoryCount || start < UndoFloor()) break;
        TrialStarts.push_back(static_cast<uint16_t>(start));
    }
    if (!TrialStarts.empty()) RedrawLinesAfter(TrialStarts.front());
}

int TGame::TrialLevelOfEntry(int entry) const
{
    return static_cast<int>(std::count_if(
        TrialStarts.begin(), TrialStarts.end(), [entry](uint16_t start) { return start < entry; }));
}

int TGame::TrialLevelOf(int row, int col) const
{
    if (TrialStarts.empty()) return 0;
    const uint16_t since = lineSince_[EdgeIndex(row, col)];
    return since == 0 ? 0 : TrialLevelOfEntry(since);
}

// Walks the history back on a copy of the edges' states, counting the edges that disagree
// with the answer; every move changes its edge's state by one.
int TGame::LastSoundPosition(const TAnswerLines& answer) const
{
    const auto wrong = [&](int row, int col, int8_t state) {
        return answer.Has(row, col) ? state == esCrossed : state == esLine;
    };
    std::vector<int8_t> states(kGridSpan * kGridSpan, esBlank);
    int mistakes = 0;
    for (int k = 1; k <= HistoryCount; ++k) {
        const TMoveRec& move = History[static_cast<size_t>(k)];
        const size_t at = EdgeIndex(move.Row, move.Col);
        if (states[at] != esBlank) continue; // counted already
        states[at] = Board(move.Row, move.Col).EdgeState();
        mistakes += wrong(move.Row, move.Col, states[at]);
    }
    for (int k = HistoryCount; k > 0 && mistakes > 0; --k) {
        const TMoveRec& move = History[static_cast<size_t>(k)];
        int8_t& state = states[EdgeIndex(move.Row, move.Col)];
        mistakes -= wrong(move.Row, move.Col, state);
        state = static_cast<int8_t>(state + (move.Kind == mkRaise ? -1 : 1));
        mistakes += wrong(move.Row, move.Col, state);
        if (mistakes == 0) return k - 1;
    }
    return HistoryCount;
}

int TGame::TakeBackTo(int position)
{
    const size_t before = RedoList.size();
    while (HistoryCount > position)
        UndoLastMove();
    const size_t taken = RedoList.size() - before;
    if (taken == 0) return 0;
    // Made again as one step of its own: each move joins the one before but the first.
    for (size_t k = before; k + 1 < RedoList.size(); ++k)
        RedoList[k].JoinsPrevious = true;
    RedoList.back().JoinsPrevious = false;
    return static_cast<int>(taken);
}

// A line whose trial ended draws in the shade of the level it joins, and so does the
// block a move redraws around it.
void TGame::RedrawLinesAfter(int entry)
{
    for (int k = entry + 1; k <= HistoryCount; ++k) {
        const TMoveRec& move = History[static_cast<size_t>(k)];
        if (lineSince_[EdgeIndex(move.Row, move.Col)] != k) continue;
        for (int r = move.Row - 1; r <= move.Row + 1; ++r)
            for (int c = move.Col - 1; c <= move.Col + 1; ++c)
                listener_->DrawElem(r, c);
    }
}

} // namespace quarvel
