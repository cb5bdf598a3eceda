#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quarvel {

// check: solved / not solved; count and solve: exactly one answer / none or several.
constexpr int kExitSolved = 0;
constexpr int kExitNotSolved = 1;
constexpr int kExitUnreadable = 2;

// quarvel-cli without its process: `args` are the words after the program's name.
// Returns the exit status.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace quarvel
