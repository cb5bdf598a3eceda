#include "file_lock.h"

#include "core/errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quarvel {

namespace {

constexpr auto kPause = std::chrono::milliseconds(10);

bool SameFile(int fd, const std::string& path)
{
    struct stat held, named;
    return fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

[[noreturn]] void Fail(const std::string& path, int error)
{
    throw FileError({.Kind = TErrorKind::FileNotLocked, .Path = path, .SystemError = error},
        "Cannot lock \"" + path + "\": " + std::strerror(error));
}

} // namespace

TFileLock::TResult TFileLock::Lock(std::chrono::milliseconds wait)
{
    if (fd_ >= 0) return TResult::Locked;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const TResult result = TryOnce();
        if (result != TResult::Busy || std::chrono::steady_clock::now() >= deadline) return result;
        std::this_thread::sleep_for(kPause);
    }
}

// The holder before may have removed the file between our open and our lock: we would then
// hold a lock on a file nobody else opens any more, while another process may hold the lock
// on the new file of that name. The lock counts only on the file the name still leads to.
TFileLock::TResult TFileLock::TryOnce()
{
    const int fd = open(path_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) return TResult::Unwritable;
    if (fd < 0) Fail(path_, errno);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        if (error != EWOULDBLOCK && error != EINTR) Fail(path_, error);
        return TResult::Busy;
    }
    if (!SameFile(fd, path_)) {
        close(fd);
        return TResult::Busy;
    }
    fd_ = fd;
    return TResult::Locked;
}

// Removed before it is unlocked, so that whoever gets the lock on this file next sees that
// its name has gone and tries the name afresh.
void TFileLock::Unlock()
{
    if (fd_ < 0) return;
    unlink(path_.c_str());
    close(fd_);
    fd_ = -1;
}

} // namespace quarvel
