// Reads arbitrary bytes as puzzle text, without and with moves, over a game in the middle
// of play. A refused read must leave that game exactly as it was; an accepted one must
// give a board whose invariants hold, that the writer writes back to the same position,
// whose replayed moves undo back to the bare puzzle, and whose loop test agrees with an
// independent count of the lines.
#include "engine_check.h"
#include "files/puzzle_text.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace quarvel;
using quarvel::fuzz::Require;

namespace {

// Two moves, a clock and a shown trace: any change a refused read made would show.
std::unique_ptr<TGame> MakeGameInPlay()
{
    auto game = std::make_unique<TGame>();
    TLineList memo;
    memo.SetText(
        "   3   3\r\n2.0\r\n.3.\r\n1..\r\n   2 40\r\n   1   2   0\r\n   4   3   1\r\n", "game in play");
    LoadFromMemo(*game, memo, true);
    game->ElapsedSeconds = 47;
    game->TraceLoop(1, 1, 1, 3);
    return game;
}

// Games are large (fixed arrays for the largest board), so they live here, not on the stack.
struct Games {
    std::unique_ptr<TGame> inPlay = MakeGameInPlay();
    std::unique_ptr<TGame> bare = std::make_unique<TGame>();
    std::unique_ptr<TGame> read = std::make_unique<TGame>();
    std::unique_ptr<TGame> again = std::make_unique<TGame>();
};

Games& TheGames()
{
    static Games games;
    return games;
}

std::string Check(const std::string& what, const std::string& fault)
{
    return fault.empty() ? fault : what + ": " + fault;
}

// Returns false when the read was refused, after checking that it changed nothing.
bool Read(TGame& game, const TLineList& memo, bool withMoves)
{
    fuzz::CopyGame(game, *TheGames().inPlay);
    try {
        LoadFromMemo(game, memo, withMoves);
    } catch (const QuarvelError&) {
        const std::string fault = fuzz::GameDifference(game, *TheGames().inPlay);
        Require(fault.empty(), "a refused read changed the game: " + fault);
        return false;
    }
    const std::string fault = fuzz::EngineFault(game);
    Require(fault.empty(), Check(withMoves ? "read with moves" : "read without moves", fault));
    return true;
}

// What the writer writes must read back to the same position, history and time.
void CheckWriteBack(const TGame& game, bool withMoves)
{
    TGame& again = *TheGames().again;
    TLineList memo;
    memo.SetText(PuzzleFileText(game, withMoves), "written back");
    Require(Read(again, memo, withMoves), "the writer's own text was refused");
    Require(again.ElapsedSeconds == game.ElapsedSeconds, "the written time reads back differently");
    again.BaseSeconds = game.BaseSeconds;
    again.BestSeconds = game.BestSeconds;
    again.LineColor = game.LineColor;
    const std::string fault = fuzz::GameDifference(again, game);
    Require(fault.empty(), "written back and read again: " + fault);
}

// Undoing every replayed move must give the puzzle as a read without moves lays it out.
void CheckUndoAll(TGame& game, const TGame& bare)
{
    while (game.HistoryCount > 0) {
        const uint16_t count = game.HistoryCount;
        game.UndoLastMove();
        Require(game.HistoryCount == count - 1, "Undo did not take one move back");
    }
    const std::string fault = fuzz::EngineFault(game);
    Require(fault.empty(), "after undoing every move: " + fault);
    Require(fuzz::SameBoard(game.Board, bare.Board) && game.LineCount == 0 && game.MetCount == bare.MetCount,
        "undoing every move did not give the bare puzzle");
}

void CheckLoopTest(TGame& game)
{
    static TLattice before;
    before = game.Board;
    const bool loop = game.IsSingleLoop();
    Require(loop == fuzz::LinesFormOneLoop(game), "IsSingleLoop disagrees with the lines");
    Require(!loop || game.TraceCount == game.LineCount, "a loop's trace misses lines");
    game.ClearTrace();
    Require(fuzz::SameBoard(game.Board, before) && game.TraceCount == 0, "tracing changed the board");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TLineList memo;
    memo.SetText(std::string(reinterpret_cast<const char*>(data), size), "fuzz input");
    Games& games = TheGames();
    const bool bare = Read(*games.bare, memo, false);
    if (bare) {
        const TGame& g = *games.bare;
        const TGame& before = *games.inPlay;
        Require(g.HistoryCount == 0 && g.BaseSeconds == 0 && g.ElapsedSeconds == 0
                && g.BestSeconds == before.BestSeconds,
            "a read without moves left history or time of the game before, or touched the best time");
        CheckWriteBack(g, false);
    }
    if (!Read(*games.read, memo, true)) return 0;
    Require(bare, "a text was read with moves but refused without them");
    CheckWriteBack(*games.read, true);
    CheckLoopTest(*games.read);
    CheckUndoAll(*games.read, *games.bare);
    return 0;
}
