#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quarvel {

// The lines of the records file "RecQuarvel.txt", all in Shift-JIS bytes:
//   record line       name left-aligned in 20, best seconds right-aligned in 10, date right-aligned in 20
//   placeholder line  name left-aligned in 20, 3600000 right-aligned in 10
// A name longer than 20 bytes is written whole, and its time field follows it directly.

constexpr int kNameWidth = 20;
constexpr int kSecondsWidth = 10;

// "%-20s%10d%20s"; widths count bytes, and a longer value is written whole.
std::string FormatRecordLine(const std::string& name, int32_t seconds, const std::string& date);
// "%-20s%10d"
std::string FormatPlaceholderLine(const std::string& name, int32_t seconds);

// Leading spaces, an optional sign and at least one digit, and nothing after them.
bool ParseWholeNumber(std::string_view text, int32_t& value);

// How a records line stands to a puzzle name.
enum class TLineMatch {
    Other, // the line belongs to another name
    Record, // the name's line, with a readable time
    Damaged, // the name's line, but its time field is no whole number
};

struct TLineReading {
    TLineMatch Match = TLineMatch::Other;
    int32_t Seconds = 0;
    int TimeColumn = 0; // first column (from 1) of the time field
    std::string TimeField;
};

// A name of up to 20 bytes owns a line that begins with it, blank up to column 20, and
// keeps its time in columns 21-30. A longer name owns a line that begins with it and is
// followed at once by a 10-byte time field. A line whose expected time field is unreadable
// is still taken for a longer name's line when a whole 10-byte time field stands further
// on, where a longer name would put it; otherwise it is this name's line, damaged.
TLineReading ReadRecordLine(const std::string& line, const std::string& name);

// Columns 1-20 of a line (all of it when shorter): what the file is ordered by.
inline std::string_view SortField(const std::string& line)
{
    return std::string_view(line).substr(0, kNameWidth);
}

} // namespace quarvel
