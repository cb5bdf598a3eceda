#pragma once

#include "core/errors.h"

namespace quarvel {

// A floating-point division by zero or an invalid operation (0 / 0). Raised instead of
// letting an infinity or NaN travel on into pixel coordinates.
class MathError : public QuarvelError {
public:
    // `what` names the calculation and why it has no result.
    explicit MathError(const std::string& what)
        : QuarvelError({.Kind = TErrorKind::MathFault, .Texts = {what}}, what)
    {
    }
};

} // namespace quarvel
