#include "regular_file.h"

#include "core/errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel {

namespace {

std::string KindOf(mode_t mode)
{
    if (S_ISDIR(mode)) return std::strerror(EISDIR);
    if (S_ISFIFO(mode)) return "a named pipe, not a regular file";
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
    return "not a regular file";
}

std::string TooLarge(size_t maxBytes)
{
    return "larger than the " + std::to_string(maxBytes) + " bytes this program reads";
}

// The size only says what the file held when it was opened; a file that another program
// keeps writing, or one of the kernel's that tells no size, is cut off by what it gives.
std::string ReadAtMost(int fd, size_t maxBytes, std::string& bytes)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        if (n == 0) return "";
        bytes.append(buffer, static_cast<size_t>(n));
        if (bytes.size() > maxBytes) return TooLarge(maxBytes);
    }
}

// O_NONBLOCK keeps the open of a named pipe from waiting for a writer; the file's type is
// then known before a byte is read. Returns the reason of a refusal, or "".
std::string ReadInto(const std::string& path, size_t maxBytes, std::string& bytes)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    struct stat st;
    std::string reason;
    if (fstat(fd, &st) != 0)
        reason = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        reason = KindOf(st.st_mode);
    else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        reason = TooLarge(maxBytes);
    else
        reason = ReadAtMost(fd, maxBytes, bytes);
    close(fd);
    return reason;
}

} // namespace

std::string ReadRegularFile(const std::string& path, size_t maxBytes)
{
    std::string bytes;
    const std::string reason = ReadInto(path, maxBytes, bytes);
    if (!reason.empty()) throw FileError("Cannot read \"" + path + "\": " + reason);
    return bytes;
}

std::optional<std::string> ReadSmallRegularFile(const std::string& path, size_t maxBytes)
{
    std::string bytes;
    if (!ReadInto(path, maxBytes, bytes).empty()) return std::nullopt;
    return bytes;
}

} // namespace quarvel
