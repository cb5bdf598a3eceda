#pragma once

#include "errors.h"

#include <cstdint>
#include <string>

namespace quarvel {

// Nearest integer with an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Done by hand so that the result never depends on the floating-point rounding mode.
// Inline: every point drawn goes through it twice.
inline double RoundHalfEven(double value)
{
    // From 2^52 on every double is a whole number already; NaN fails the test as well.
    if (!(value < 4503599627370496.0 && value > -4503599627370496.0)) return value;
    long long below = static_cast<long long>(value); // toward zero
    if (static_cast<double>(below) > value) --below; // now the floor
    const double fraction = value - static_cast<double>(below); // exact
    if (fraction > 0.5 || (fraction == 0.5 && (below & 1) != 0)) ++below;
    return static_cast<double>(below);
}

// Out of line and cold, so that the checks stay small where they are inlined.
[[noreturn, gnu::noinline, gnu::cold]] inline void ThrowOutOf32Bits(double value, const char* what)
{
    throw RangeError({.Kind = TErrorKind::OutOf32Bits, .Texts = {what, std::to_string(value)}},
        std::string(what) + " out of the 32-bit range: " + std::to_string(value));
}

// RoundHalfEven narrowed to a signed 32-bit integer; NaN, infinities and anything beyond
// the 32-bit range raise RangeError.
inline int32_t RoundToInt32(double value, const char* what)
{
    const double rounded = RoundHalfEven(value);
    // Written so that NaN fails the test as well.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) ThrowOutOf32Bits(value, what);
    return static_cast<int32_t>(rounded);
}

// a - b on signed 32-bit integers; OverflowError when the difference does not fit.
inline int32_t CheckedSub32(int32_t a, int32_t b, const char* what)
{
    const long long difference = static_cast<long long>(a) - b;
    if (difference < INT32_MIN || difference > INT32_MAX) ThrowOverflow(what);
    return static_cast<int32_t>(difference);
}

} // namespace quarvel
