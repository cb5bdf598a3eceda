#pragma once

#include <cstdint>

namespace quarvel {

// Nearest integer with an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Done by hand so that the result never depends on the floating-point rounding mode.
double RoundHalfEven(double value);

// RoundHalfEven narrowed to a signed 32-bit integer; NaN, infinities and anything beyond
// the 32-bit range raise RangeError.
int32_t RoundToInt32(double value, const char* what);

// a - b on signed 32-bit integers; OverflowError when the difference does not fit.
int32_t CheckedSub32(int32_t a, int32_t b, const char* what);

} // namespace quarvel
