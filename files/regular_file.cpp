#include "regular_file.h"

#include "core/errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel {

namespace {

// Why a file was not read: the kind with its data, and the reason in English.
struct TRefusal {
    TErrorKind Kind = TErrorKind::FileNotRead;
    int SystemError = 0;
    std::string Reason; // empty when the file was read
};

TRefusal SystemRefusal(int error)
{
    return {TErrorKind::FileNotRead, error, std::strerror(error)};
}

TRefusal KindOf(mode_t mode)
{
    if (S_ISDIR(mode)) return SystemRefusal(EISDIR);
    if (S_ISFIFO(mode)) return {TErrorKind::FileIsPipe, 0, "a named pipe, not a regular file"};
    if (S_ISSOCK(mode)) return {TErrorKind::FileIsSocket, 0, "a socket, not a regular file"};
    if (S_ISCHR(mode) || S_ISBLK(mode)) return {TErrorKind::FileIsDevice, 0, "a device, not a regular file"};
    return {TErrorKind::FileNotRegular, 0, "not a regular file"};
}

TRefusal TooLarge(size_t maxBytes)
{
    return {TErrorKind::FileTooLarge, 0,
        "larger than the " + std::to_string(maxBytes) + " bytes this program reads"};
}

// The size only says what the file held when it was opened; a file that another program
// keeps writing, or one of the kernel's that tells no size, is cut off by what it gives.
TRefusal ReadAtMost(int fd, size_t maxBytes, std::string& bytes)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return SystemRefusal(errno);
        if (n == 0) return {};
        bytes.append(buffer, static_cast<size_t>(n));
        if (bytes.size() > maxBytes) return TooLarge(maxBytes);
    }
}

// O_NONBLOCK keeps the open of a named pipe from waiting for a writer; the file's type is
// then known before a byte is read.
TRefusal ReadInto(const std::string& path, size_t maxBytes, std::string& bytes)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return SystemRefusal(errno);
    struct stat st;
    TRefusal refusal;
    if (fstat(fd, &st) != 0)
        refusal = SystemRefusal(errno);
    else if (!S_ISREG(st.st_mode))
        refusal = KindOf(st.st_mode);
    else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        refusal = TooLarge(maxBytes);
    else
        refusal = ReadAtMost(fd, maxBytes, bytes);
    close(fd);
    return refusal;
}

} // namespace

std::string ReadRegularFile(const std::string& path, size_t maxBytes)
{
    std::string bytes;
    const TRefusal refusal = ReadInto(path, maxBytes, bytes);
    if (refusal.Reason.empty()) return bytes;
    TErrorInfo info {.Kind = refusal.Kind, .Path = path, .SystemError = refusal.SystemError};
    if (refusal.Kind == TErrorKind::FileTooLarge) info.Numbers = {static_cast<long long>(maxBytes)};
    throw FileError(std::move(info), "Cannot read \"" + path + "\": " + refusal.Reason);
}

std::optional<std::string> ReadSmallRegularFile(const std::string& path, size_t maxBytes)
{
    std::string bytes;
    if (!ReadInto(path, maxBytes, bytes).Reason.empty()) return std::nullopt;
    return bytes;
}

} // namespace quarvel
