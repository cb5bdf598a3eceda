#pragma once

#include <string>

namespace quarvel {

// Replaces the file at `path` by `bytes` all at once: the bytes go to a temporary file
// beside it, which is renamed over the target only when every byte is on disk. A failed
// write leaves the old file as it was and no temporary file behind, and throws FileError
// naming the file and the system's reason.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

} // namespace quarvel
