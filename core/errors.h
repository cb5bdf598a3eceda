#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace quarvel {

// Every run-time check of the program raises one of these. The window catches them at one
// place, shows the message and goes on with the next event.
class QuarvelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RangeError : public QuarvelError {
public:
    using QuarvelError::QuarvelError;
};

class OverflowError : public QuarvelError {
public:
    using QuarvelError::QuarvelError;
};

class ConvertError : public QuarvelError {
public:
    using QuarvelError::QuarvelError;
};

class FileError : public QuarvelError {
public:
    using QuarvelError::QuarvelError;
};

// Narrowing with a range check: the value must fit T, and Lo..Hi when given.
template <typename T> T CheckedNarrow(long long value, const char* what)
{
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        throw RangeError(std::string(what) + " out of range: " + std::to_string(value));
    return static_cast<T>(value);
}

inline long long CheckRange(long long value, long long lo, long long hi, const char* what)
{
    if (value < lo || value > hi)
        throw RangeError(std::string(what) + " out of range " + std::to_string(lo) + ".." + std::to_string(hi)
            + ": " + std::to_string(value));
    return value;
}

template <typename T> T CheckedAdd(T a, long long b, const char* what)
{
    long long sum = static_cast<long long>(a) + b;
    if (sum < std::numeric_limits<T>::min() || sum > std::numeric_limits<T>::max())
        throw OverflowError(std::string("Arithmetic overflow in ") + what);
    return static_cast<T>(sum);
}

} // namespace quarvel
