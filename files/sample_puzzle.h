#pragma once

#include <string>

namespace quarvel {

// The built-in sample puzzle as the bytes of its 17 lines, each ended by CR LF.
const std::string& SampleText();

} // namespace quarvel
