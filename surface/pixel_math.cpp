#include "pixel_math.h"

#include "board/errors.h"

#include <cmath>
#include <string>

namespace quarvel {

double RoundHalfEven(double value)
{
    // From 2^52 on every double is a whole number already; NaN fails the test as well.
    if (!(std::abs(value) < 4503599627370496.0)) return value;
    long long below = static_cast<long long>(value); // toward zero
    if (static_cast<double>(below) > value) --below; // now the floor
    const double fraction = value - static_cast<double>(below); // exact
    if (fraction > 0.5 || (fraction == 0.5 && (below & 1) != 0)) ++below;
    return static_cast<double>(below);
}

int32_t RoundToInt32(double value, const char* what)
{
    const double rounded = RoundHalfEven(value);
    // Written so that NaN fails the test as well.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        throw RangeError(std::string(what) + " out of the 32-bit range: " + std::to_string(value));
    return static_cast<int32_t>(rounded);
}

int32_t CheckedSub32(int32_t a, int32_t b, const char* what)
{
    return CheckedAdd<int32_t>(a, -static_cast<long long>(b), what);
}

} // namespace quarvel
