#include "atomic_file.h"

#include "core/errors.h"
#include "temporary_files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quarvel {

namespace {

// As many links in a chain as the system itself follows before it calls it a loop.
constexpr int kMostLinks = 40;

[[noreturn]] void Fail(const std::string& path, int error)
{
    throw FileError({.Kind = TErrorKind::FileNotWritten, .Path = path, .SystemError = error},
        "Cannot write \"" + path + "\": " + std::strerror(error));
}

// A file reached through a link is named as the user gave it, with where the link led.
[[noreturn]] void Fail(const std::string& path, const std::string& target, int error)
{
    if (target == path) Fail(path, error);
    throw FileError(
        {.Kind = TErrorKind::FileNotWritten, .Path = path, .SystemError = error, .Texts = {target}},
        "Cannot write \"" + path + "\" (a link to \"" + target + "\"): " + std::strerror(error));
}

// The folder part of a path with its closing "/", or nothing for a bare name.
std::string FolderPart(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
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
    const std::string folder = FolderPart(path);
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// A rename asks only the folder's permission: without this, a file the user made read-only
// (to keep the records of a puzzle collection as they are, say) would be replaced all the
// same. A file not there yet is made as the folder allows.
void CheckMayReplace(const std::string& path, const std::string& target)
{
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0) return;
    if (errno == EACCES || errno == EROFS || errno == EPERM) Fail(path, target, errno);
}

// Writes `bytes` to a new file beside `target` and renames it over the target.
void ReplaceFile(const std::string& path, const std::string& target, const std::string& bytes)
{
    const std::string pattern = target + std::string(kTemporaryMark) + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) Fail(path, target, errno);
    int error = WriteAll(fd, bytes);
    if (error == 0 && fchmod(fd, ModeFor(target)) != 0) error = errno;
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(name.data(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(name.data());
        Fail(path, target, error);
    }
    SyncFolderOf(target);
}

} // namespace

// A file kept elsewhere and linked into a folder (records shared by several folders) must
// stay linked: a rename over the link itself would put a private copy in its place.
std::string WriteTarget(const std::string& path)
{
    std::string target = path;
    for (int links = 0;; ++links) {
        struct stat st;
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
        if (links == kMostLinks) Fail(path, ELOOP);
        std::error_code error;
        const std::string to = std::filesystem::read_symlink(target, error).string();
        if (error) Fail(path, error.value());
        target = to.starts_with('/') ? to : FolderPart(target) + to;
    }
}

void WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    if (path.empty() || path.back() == '/') Fail(path, EISDIR);
    const std::string target = WriteTarget(path);
    CheckMayReplace(path, target);
    ReplaceFile(path, target, bytes);
    RemoveStaleTemporaryFiles(FolderPart(target));
}

} // namespace quarvel
