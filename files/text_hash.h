#pragma once

#include <cstdint>
#include <string_view>

namespace quarvel {

// A 64-bit hash of bytes whose every bit depends on every byte: FNV-1a, then a finaliser
// that spreads FNV's weak low bits over the whole word, so that any slice of the result
// (a name takes 55 bits of it) is as good as any other. `salt` gives another hash of the
// same bytes. The same bytes always give the same hash, on every machine: names and keys
// made from it are kept in files.
uint64_t TextHash(std::string_view bytes, uint64_t salt = 0);

} // namespace quarvel
