#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quarvel {

// quarvel-cli hint; `args` start with the command's word. The exit status, or -1 when the
// words are not this command.
int RunHintCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kHintHelp;

} // namespace quarvel
