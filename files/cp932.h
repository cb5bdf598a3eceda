#pragma once

#include <string>
#include <string_view>

namespace quarvel {

// The program holds text as UTF-8; its puzzle and records files are in the Japanese
// Windows code page (Shift-JIS, CP932). These two are the only crossings between the two.

// Throws ConvertError naming the text when a character has no place in the code page.
std::string Utf8ToCp932(std::string_view utf8);

// Never fails: bytes that are no Shift-JIS text come out as "\xNN", so that a damaged
// line can still be quoted in an error message.
std::string Cp932ToUtf8(std::string_view bytes);

} // namespace quarvel
