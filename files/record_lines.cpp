#include "record_lines.h"

#include <algorithm>
#include <limits>

namespace quarvel {

namespace {

constexpr int kDateWidth = 20;

// Padding by hand rather than with printf's "%s": a name is bytes, and a zero byte in it must
// not end it early, or the line written would belong to another name.
std::string LeftAligned(const std::string& text, int width)
{
    return text.size() >= static_cast<size_t>(width) ? text : text + std::string(width - text.size(), ' ');
}

std::string RightAligned(const std::string& text, int width)
{
    return text.size() >= static_cast<size_t>(width) ? text : std::string(width - text.size(), ' ') + text;
}

bool IsWholeTimeField(std::string_view field)
{
    int32_t ignored = 0;
    return field.size() == static_cast<size_t>(kSecondsWidth) && ParseWholeNumber(field, ignored);
}

// A placeholder line ends with its time field; a record line has at least 20 bytes of date after it.
bool HoldsLongerName(const std::string& line, size_t nameEnd)
{
    for (size_t at = nameEnd + 1; at + kSecondsWidth <= line.size(); ++at) {
        const size_t after = line.size() - at - kSecondsWidth;
        if ((after == 0 || after >= static_cast<size_t>(kNameWidth))
            && IsWholeTimeField(std::string_view(line).substr(at, kSecondsWidth)))
            return true;
    }
    return false;
}

bool BeginsWithName(const std::string& line, const std::string& name)
{
    if (line.compare(0, name.size(), name) != 0) return false;
    for (size_t k = name.size(); k < static_cast<size_t>(kNameWidth) && k < line.size(); ++k)
        if (line[k] != ' ') return false;
    return true;
}

} // namespace

std::string FormatRecordLine(const std::string& name, int32_t seconds, const std::string& date)
{
    return FormatPlaceholderLine(name, seconds) + RightAligned(date, kDateWidth);
}

std::string FormatPlaceholderLine(const std::string& name, int32_t seconds)
{
    return LeftAligned(name, kNameWidth) + RightAligned(std::to_string(seconds), kSecondsWidth);
}

bool ParseWholeNumber(std::string_view text, int32_t& value)
{
    size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos) return false;
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+') ++at;
    if (at == text.size()) return false;
    long long number = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        number = number * 10 + (text[at] - '0');
        if (number > std::numeric_limits<int32_t>::max() + 1LL) return false;
    }
    number = negative ? -number : number;
    if (number > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(number);
    return true;
}

TLineReading ReadRecordLine(const std::string& line, const std::string& name)
{
    TLineReading reading;
    if (!BeginsWithName(line, name)) return reading;
    const size_t nameEnd = std::max(name.size(), static_cast<size_t>(kNameWidth));
    reading.TimeColumn = static_cast<int>(nameEnd) + 1;
    reading.TimeField = nameEnd < line.size() ? line.substr(nameEnd, kSecondsWidth) : "";
    // A longer name's time field starts right after it, so it must be whole to be its own.
    const bool longName = name.size() > static_cast<size_t>(kNameWidth);
    if (ParseWholeNumber(reading.TimeField, reading.Seconds)
        && (!longName || reading.TimeField.size() == static_cast<size_t>(kSecondsWidth)))
        reading.Match = TLineMatch::Record;
    else
        reading.Match = HoldsLongerName(line, nameEnd) ? TLineMatch::Other : TLineMatch::Damaged;
    return reading;
}

} // namespace quarvel
