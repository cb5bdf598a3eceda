// Splits arbitrary bytes into lines and edits the list. The lines must be those of a simple
// model (CR LF, a lone CR and a lone LF each end a line; a break at the very end begins no
// further line), the text must read back to the same lines, and inserting and deleting must
// refuse exactly the indices outside the list.
#include "engine_check.h"
#include "files/line_list.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace quarvel;
using quarvel::fuzz::Require;

namespace {

std::vector<std::string> ModelLines(const std::string& bytes)
{
    std::string flat;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const bool crlf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        flat += bytes[i] == '\r' ? '\n' : bytes[i];
        i += crlf;
    }
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = flat.find('\n', start)) != std::string::npos; start = at + 1)
        lines.push_back(flat.substr(start, at - start));
    if (start < flat.size()) lines.push_back(flat.substr(start));
    return lines;
}

void RequireLines(const TLineList& list, const std::vector<std::string>& model, const char* when)
{
    Require(list.Count() == static_cast<int>(model.size()), std::string("line count differs ") + when);
    for (int k = 0; k < list.Count(); ++k)
        Require(list.Line(k) == model[static_cast<size_t>(k)], std::string("a line differs ") + when);
    Require(list.Line(list.Count()).empty() && list.Line(list.Count() + 7).empty(),
        std::string("a line past the end is not empty ") + when);
}

// Each byte of `ops` inserts or deletes at an index from one before the list to one past it.
void Edit(TLineList& list, std::vector<std::string>& model, const std::string& ops)
{
    for (const char op : ops) {
        const int count = list.Count();
        const int index = static_cast<unsigned char>(op) % (count + 3) - 1;
        const bool insert = (static_cast<unsigned char>(op) & 0x80) != 0;
        const bool inside = index >= 0 && index <= (insert ? count : count - 1);
        bool refused = false;
        try {
            if (insert)
                list.Insert(index, "line " + std::to_string(index));
            else
                list.Delete(index);
        } catch (const RangeError&) {
            refused = true;
        }
        Require(refused != inside, "an edit refused an index inside the list or took one outside");
        if (inside && insert) model.insert(model.begin() + index, "line " + std::to_string(index));
        if (inside && !insert) model.erase(model.begin() + index);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TLineList list;
    list.SetText(bytes, "fuzz input");
    std::vector<std::string> model = ModelLines(bytes);
    RequireLines(list, model, "after reading");

    TLineList again;
    again.SetText(list.Text(), "written back");
    RequireLines(again, model, "after writing back");

    Edit(list, model, bytes.substr(0, 16));
    RequireLines(list, model, "after editing");
    return 0;
}
