#pragma once

#include <string>

namespace quarvel {

// A game kept at quitting, for the next start to continue: what a saved game holds, with
// what the file of a saved game does not say, the puzzle's name, the folder of its records
// and whether a hint helped it.
struct TKeptGame {
    std::string Name;
    std::string Folder;
    bool Hinted = false;
    std::string GameText; // the saved game's bytes
};

// The file's bytes: a heading of four lines, an empty line, then the saved game, each line
// ending with CR LF as the saved game's do.
std::string KeptGameText(const TKeptGame& kept);
// Reads what KeptGameText wrote; `source` names the file for errors. Throws FileError
// (KeptGameDamaged, with the line at fault) for a heading that is not one.
TKeptGame ParseKeptGame(const std::string& bytes, const std::string& source);

} // namespace quarvel
