#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quarvel {

// quarvel-cli import and export; `args` start with the command's word. The exit status, or
// -1 when the words are not one of these commands.
int RunCodeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kCodeHelp;

} // namespace quarvel
