#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quarvel {

// One number as TNumberReader found it.
struct TNumber {
    int32_t Value = 0;
    bool Found = false; // digits stood at this place (a text without them reads as 0)
    bool Fits = true; // false when the digits make more than a 32-bit number holds
    std::string Digits; // as they stand, for messages
};

// Reads the numbers of one line of puzzle text from the front: skip spaces, take the
// digits, and drop everything up to and including the character that ended them. A number
// that runs to the end of the text drops nothing, so reading on gives it again (a header
// "  12" is a 12 x 12 puzzle); such a repeat and a place without digits both come back
// with Found false.
class TNumberReader {
public:
    explicit TNumberReader(std::string_view line)
        : rest_(line)
    {
    }

    TNumber Next();

private:
    std::string rest_;
    bool atEnd_ = false; // the last number ran to the end of the text
};

} // namespace quarvel
