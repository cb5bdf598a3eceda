#pragma once

namespace quarvel {

constexpr int kHelpLineCount = 30;
extern const char* const kHelpLines[kHelpLineCount];

} // namespace quarvel
