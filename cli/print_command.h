#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quarvel {

// quarvel-cli export FILE --to png|svg|pdf and booklet; `args` start with the command's
// word. The exit status, or -1 when the words are not one of these commands (an export to
// a puzzle code is the code command's).
int RunPrintCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kPrintHelp;

} // namespace quarvel
