#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quarvel {

// The bytes of the regular file at `path`, read without ever waiting on it: a named pipe, a
// device or a socket is refused at once rather than opened for reading, and a file of more
// than `maxBytes` (by its size, or by what it gives when read) is refused before it fills the
// memory. Throws FileError naming the file and the reason.
std::string ReadRegularFile(const std::string& path, size_t maxBytes);

// As ReadRegularFile, for a caller that only wants to know whether a small regular file
// holds something of interest (a dropped file that may be a puzzle code): anything that
// cannot be read so is no such file, and gives nothing.
std::optional<std::string> ReadSmallRegularFile(const std::string& path, size_t maxBytes);

} // namespace quarvel
