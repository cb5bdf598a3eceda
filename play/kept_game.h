#pragma once

#include <string>
#include <vector>

namespace quarvel {

// A game kept at quitting, for the next start to continue: what a saved game holds, with
// what the file of a saved game does not say, the puzzle's name, the folder of its records
// and whether a hint helped it.
struct TKeptGame {
    std::string Name;
    std::string Folder;
    bool Hinted = false;
    std::string GameText; // the saved game's bytes, with the moves of open trials
    std::vector<int> Trials; // the number of moves before each open trial, outermost first
};

// The file's bytes: a heading of four lines (five with trials open), an empty line, then
// the saved game, each line ending with CR LF as the saved game's do.
std::string KeptGameText(const TKeptGame& kept);
// Reads what KeptGameText wrote; `source` names the file for errors. Throws FileError
// (KeptGameDamaged, with the line at fault) for a heading that is not one.
TKeptGame ParseKeptGame(const std::string& bytes, const std::string& source);

} // namespace quarvel
