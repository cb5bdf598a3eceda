#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quarvel {

// quarvel-cli assist; `args` start with the command's word. The exit status, or -1 when the
// words are not this command.
int RunAssistCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kAssistHelp;

} // namespace quarvel
