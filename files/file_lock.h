#pragma once

#include <chrono>
#include <string>

namespace quarvel {

// An exclusive lock between processes, taken on a lock file of its own (beside the file it
// guards, by the caller's choice of path) and held until Unlock or the end of the object.
// Released, the lock file is removed, so that a normal run leaves nothing behind; one left by
// a process that died holding it is no longer locked, and the next Lock takes it over.
class TFileLock {
public:
    enum class TResult {
        Locked,
        Busy, // another holder kept it for all the time given
        Unwritable, // the lock file cannot be made: a folder the user may not write, a read-only disk
    };

    explicit TFileLock(std::string path)
        : path_(std::move(path))
    {
    }
    ~TFileLock() { Unlock(); }
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    // Tries again and again until `wait` has passed. Throws FileError naming the lock file for
    // a failure other than those of TResult.
    TResult Lock(std::chrono::milliseconds wait);
    void Unlock();

    const std::string& Path() const { return path_; }

private:
    TResult TryOnce();

    std::string path_;
    int fd_ = -1;
};

} // namespace quarvel
