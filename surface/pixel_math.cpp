#include "pixel_math.h"

#include "core/errors.h"

#include <string>

namespace quarvel {

void ThrowOutOf32Bits(double value, const char* what)
{
    throw RangeError(std::string(what) + " out of the 32-bit range: " + std::to_string(value));
}

void ThrowOverflow(const char* what)
{
    throw OverflowError(std::string("Arithmetic overflow in ") + what);
}

} // namespace quarvel
