#include "line_list.h"

#include "atomic_file.h"
#include "core/errors.h"
#include "regular_file.h"

namespace quarvel {

namespace {

// CR LF, a lone CR and a lone LF each end a line. A break at the very end ends the last
// line and does not begin another one.
std::vector<std::string> SplitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.push_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

} // namespace

void TLineList::LoadFromFile(const std::string& path)
{
    SetText(ReadRegularFile(path, kLargestTextFile), path);
}

void TLineList::SetText(const std::string& bytes, const std::string& sourceName)
{
    lines_ = SplitLines(bytes);
    sourceName_ = sourceName;
}

void TLineList::SaveToFile(const std::string& path) const
{
    WriteFileAtomically(path, Text());
}

std::string TLineList::Text() const
{
    std::string text;
    for (const std::string& line : lines_)
        text += line + "\r\n";
    return text;
}

const std::string& TLineList::Line(int index) const
{
    static const std::string empty;
    if (index < 0)
        throw RangeError({.Kind = TErrorKind::OutOfRange, .Texts = {"Line index"}, .Numbers = {index}},
            "Line index out of range: " + std::to_string(index));
    return index < Count() ? lines_[static_cast<size_t>(index)] : empty;
}

void TLineList::Insert(int index, const std::string& line)
{
    CheckRange(index, 0, Count(), "Line index for insertion");
    lines_.insert(lines_.begin() + index, line);
}

void TLineList::Delete(int index)
{
    CheckRange(index, 0, Count() - 1, "Line index for deletion");
    lines_.erase(lines_.begin() + index);
}

} // namespace quarvel
