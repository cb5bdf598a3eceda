// trial_figures: Rewind and a trial's throw-away on a 125 x 125 board, as the engine does
// them. The answer is the loop round the board; the player draws its top row, crosses one
// of its edges by mistake and then crosses the inner edges, 30,000 moves and more. Rewind
// finds the last sound position and takes every move after it back; a trial of the same
// crosses is thrown away. Each is timed with Redo between tries: the median and the worst.
//
// trial_figures [--tries N]
#include "board/clue_grid.h"
#include "board/edge_order.h"
#include "board/game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace quarvel;

namespace {

constexpr int kSize = 125;

double Millis(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

bool OnBorder(int row, int col)
{
    return row == 1 || row == 2 * kSize + 1 || col == 1 || col == 2 * kSize + 1;
}

void CrossInnerEdges(TGame& game)
{
    ForEachEdgeInPlayOrder(kSize, kSize, [&](int row, int col) {
        if (!OnBorder(row, col) && game.Board(row, col).EdgeState() == esBlank) game.LowerEdge(row, col);
    });
}

void Report(const char* what, std::vector<double> times, int moves)
{
    std::sort(times.begin(), times.end());
    std::printf("%-28s %6d moves  median %7.2f ms  worst %7.2f ms\n", what, moves, times[times.size() / 2],
        times.back());
}

} // namespace

int main(int argc, char** argv)
{
    int tries = 15;
    for (int k = 1; k + 1 < argc; k += 2)
        if (std::string(argv[k]) == "--tries") tries = std::max(1, std::atoi(argv[k + 1]));
    TGame game;
    LayOutBoard(game, TClueGrid(kSize, kSize));
    TAnswerLines answer(kSize, kSize);
    ForEachEdgeInPlayOrder(kSize, kSize, [&](int row, int col) {
        if (OnBorder(row, col)) answer.Add(row, col);
    });
    for (int col = 2; col <= 2 * kSize; col += 2)
        game.RaiseEdge(1, col);
    game.LowerEdge(2, 1); // the mistake
    CrossInnerEdges(game);

    std::vector<double> rewinds;
    int taken = 0;
    for (int t = 0; t < tries; ++t) {
        const auto start = std::chrono::steady_clock::now();
        taken = game.TakeBackTo(game.LastSoundPosition(answer));
        rewinds.push_back(Millis(start));
        game.RedoStep();
    }
    Report("rewind", rewinds, taken);

    game.TakeBackTo(kSize); // the top row alone, then a trial of every inner cross
    game.StartTrial();
    CrossInnerEdges(game);
    const int trialMoves = game.HistoryCount - kSize;
    std::vector<double> throwAways;
    for (int t = 0; t < tries; ++t) {
        const auto start = std::chrono::steady_clock::now();
        game.ThrowAwayTrial();
        throwAways.push_back(Millis(start));
        game.RedoStep();
    }
    Report("trial thrown away", throwAways, trialMoves);
    return 0;
}
