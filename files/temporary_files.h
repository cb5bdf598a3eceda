#pragma once

#include <string>
#include <string_view>

namespace quarvel {

// A save writes its bytes first to TARGET.tmp-XXXXXX beside the target, the last six
// characters mkstemp's.
constexpr std::string_view kTemporaryMark = ".tmp-";

// Whether `name` is one a save of a text file ("NAME.txt") gives its temporary file.
bool IsTemporaryOfTextFile(std::string_view name);

// Removes from `folder` ("" for the current one) the temporary files of text files that are
// more than an hour old: a save killed on the way left them, and nothing will read them.
// Younger ones may belong to a save going on in another window and stay. A best effort:
// whatever cannot be looked at or removed stays too.
void RemoveStaleTemporaryFiles(const std::string& folder);

} // namespace quarvel
