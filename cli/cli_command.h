#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace quarvel {

class TGame;

// check: solved / not solved; count and solve: exactly one answer / none or several.
constexpr int kExitSolved = 0;
constexpr int kExitNotSolved = 1;
constexpr int kExitUnreadable = 2;

// quarvel-cli without its process: `args` are the words after the program's name.
// Returns the exit status.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The game in `path`, read as the playing panel's Open reads it (every stored move replayed
// through the move rules) or, without `withMoves`, as the editing panel's Open: clues only.
std::unique_ptr<TGame> ReadGame(const std::string& path, bool withMoves);

} // namespace quarvel
