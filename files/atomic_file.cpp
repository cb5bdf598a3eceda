#include "atomic_file.h"

#include "core/errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quarvel {

namespace {

[[noreturn]] void Fail(const std::string& path, int error)
{
    throw FileError("Cannot write \"" + path + "\": " + std::strerror(error));
}

// mkstemp makes its file private; a replaced file keeps its own permissions, and a new
// one gets those any other program would give it.
mode_t ModeFor(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

int WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        done += static_cast<size_t>(n);
    }
    return 0;
}

// The rename is an entry of the folder, and until the folder is on disk a power cut may
// still bring back the old name. Only a best effort: by now the new content is in place
// and readable, so a folder that cannot be synced (some file systems refuse) is no
// failure of the save.
void SyncFolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

} // namespace

void WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    if (path.empty() || path.back() == '/') Fail(path, EISDIR);
    const std::string pattern = path + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) Fail(path, errno);
    int error = WriteAll(fd, bytes);
    if (error == 0 && fchmod(fd, ModeFor(path)) != 0) error = errno;
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(name.data(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(name.data());
        Fail(path, error);
    }
    SyncFolderOf(path);
}

} // namespace quarvel
