#include "puzzle_text.h"

#include "atomic_file.h"
#include "clue_report.h"
#include "puzzle_parser.h"
#include "records.h"
#include "sample_puzzle.h"

#include <cstdio>

namespace quarvel {

namespace {

void Replay(TGame& game, const TParsedPuzzle& puzzle, const TReadProgress& progress)
{
    game.BaseSeconds = game.ElapsedSeconds = game.BestSeconds = puzzle.Seconds;
    const int total = static_cast<int>(puzzle.Moves.size());
    int done = 0;
    for (const TParsedMove& move : puzzle.Moves) {
        game.ReplayMove(move.Row, move.Col, move.Kind);
        if (progress) progress(++done, total);
    }
    game.ClearTrace();
}

// Right-aligned in 4 columns; a longer number is written whole.
std::string Width4(int value)
{
    char field[16];
    std::snprintf(field, sizeof field, "%4d", value);
    return field;
}

} // namespace

// A puzzle starts at no time played; a moves section then brings its own.
TReadResult LoadFromMemo(TGame& game, const TLineList& memo, bool withMoves, const TReadProgress& progress)
{
    const TParsedPuzzle puzzle = TPuzzleParser(memo, withMoves).Parse();
    game.BaseSeconds = game.ElapsedSeconds = 0;
    LayOutBoard(game, puzzle.Clues);
    const bool hasMoves = withMoves && puzzle.HasMoves;
    if (progress) progress(0, hasMoves ? static_cast<int>(puzzle.Moves.size()) : 0);
    if (!hasMoves) return {};
    Replay(game, puzzle, progress);
    return {true, puzzle.Seconds};
}

std::string PuzzleFileText(const TGame& game, bool withMoves)
{
    std::string text = Width4(game.RowCount) + Width4(game.ColCount) + "\r\n";
    for (int i = 1; i <= game.RowCount; ++i) {
        for (int j = 1; j <= game.ColCount; ++j) {
            const uint8_t clue = game.Board(2 * i, 2 * j).Value;
            CheckRange(clue, 0, kNoClue, "Cell clue");
            text += clue == kNoClue ? '.' : static_cast<char>('0' + clue);
        }
        text += "\r\n";
    }
    if (!withMoves) return text;
    text += Width4(game.HistoryCount) + " " + std::to_string(game.ElapsedSeconds) + "\r\n";
    for (int k = 1; k <= game.HistoryCount; ++k) {
        const TMoveRec& move = game.History[static_cast<size_t>(k)];
        text += Width4(move.Row) + Width4(move.Col) + Width4(move.Kind) + "\r\n";
    }
    return text;
}

void SaveToFile(const TGame& game, const std::string& fileName, bool withMoves)
{
    WriteFileAtomically(fileName, PuzzleFileText(game, withMoves));
    if (withMoves) return;
    // The report goes beside the puzzle, in the folder of its file.
    const size_t slash = fileName.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
    try {
        WriteClueReport(game, folder + kClueReportName);
    } catch (const FileError& error) {
        throw FileError({.Kind = TErrorKind::ReportNotWritten, .Path = fileName, .Cause = error.SharedInfo()},
            std::string(error.what()) + " (the puzzle itself was saved to \"" + fileName + "\")");
    }
}

TReadResult LoadSample(TGame& game, TLineList& memo, TRecords& records, const TReadProgress& progress)
{
    memo.SetText(SampleText(), "built-in sample");
    records.PuzzleName = "Quarvel000";
    return LoadFromMemo(game, memo, true, progress);
}

} // namespace quarvel
