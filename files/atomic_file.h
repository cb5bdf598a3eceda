#pragma once

#include <string>

namespace quarvel {

// Replaces the file at `path` by `bytes` all at once: the bytes go to a temporary file
// beside it, which is renamed over the target only when every byte is on disk. A symbolic
// link stays a link: the file at the end of its chain is replaced (or made, for a link that
// leads nowhere yet), with the temporary file beside that one. A file the user may not write
// is not replaced, even in a folder where the user may make files. A failed write leaves the old
// file as it was and no temporary file behind, and throws FileError naming the file and the
// system's reason. A save that succeeds removes the temporary files that saves killed on the
// way left in the same folder more than an hour ago (see temporary_files.h).
void WriteFileAtomically(const std::string& path, const std::string& bytes);

// The file WriteFileAtomically(path, ...) replaces: `path`, or the end of its chain of
// symbolic links. Throws FileError naming `path` for a chain that cannot be followed (a loop).
std::string WriteTarget(const std::string& path);

} // namespace quarvel
