#include "number_reader.h"

#include <limits>

namespace quarvel {

TNumber TNumberReader::Next()
{
    size_t first = 0;
    while (first < rest_.size() && rest_[first] == ' ')
        ++first;
    size_t end = first;
    while (end < rest_.size() && rest_[end] >= '0' && rest_[end] <= '9')
        ++end;

    TNumber number;
    number.Digits = rest_.substr(first, end - first);
    number.Found = end > first && !atEnd_;
    long long value = 0;
    for (const char digit : number.Digits) {
        value = value * 10 + (digit - '0');
        if (value > std::numeric_limits<int32_t>::max()) {
            number.Fits = false;
            break;
        }
    }
    number.Value = number.Fits ? static_cast<int32_t>(value) : 0;

    if (end < rest_.size()) {
        rest_.erase(0, end + 1);
        atEnd_ = false;
    } else {
        atEnd_ = end > first;
    }
    return number;
}

} // namespace quarvel
