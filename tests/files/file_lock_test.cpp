#include "files_fixture.h"

#include "core/errors.h"
#include "files/file_lock.h"

#include <chrono>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quarvel::test {
namespace {

using namespace std::chrono_literals;
using TResult = TFileLock::TResult;

class FileLock : public TempFolderTest { };

TEST_F(FileLock, IsHeldByOneAtATimeAndLeavesNoFileWhenReleased)
{
    TFileLock first("data.txt.lock");
    TFileLock second("data.txt.lock");
    ASSERT_EQ(first.Lock(0ms), TResult::Locked);
    EXPECT_EQ(NamesIn("."), std::vector<std::string> {"data.txt.lock"});
    EXPECT_EQ(second.Lock(30ms), TResult::Busy);
    first.Unlock();
    EXPECT_EQ(NamesIn("."), std::vector<std::string> {});
    EXPECT_EQ(second.Lock(0ms), TResult::Locked);
    {
        TFileLock third("data.txt.lock");
        EXPECT_EQ(third.Lock(0ms), TResult::Busy);
    }
    second.Unlock();
    {
        TFileLock fourth("data.txt.lock");
        EXPECT_EQ(fourth.Lock(0ms), TResult::Locked);
    }
    EXPECT_EQ(NamesIn("."), std::vector<std::string> {}) << "released at the end of its life";
}

// A process killed while it held the lock leaves its lock file; the kernel has dropped the
// lock itself, and the next one takes the file over.
TEST_F(FileLock, ALockFileLeftBehindIsTakenOver)
{
    WriteBytes("data.txt.lock", "");
    TFileLock lock("data.txt.lock");
    EXPECT_EQ(lock.Lock(0ms), TResult::Locked);
    lock.Unlock();
    EXPECT_EQ(NamesIn("."), std::vector<std::string> {});
}

// Processes take turns adding one to a number in a file, each reading and writing it under
// the lock, while every release removes the lock file that the others wait on: no count is
// lost, and no lock file is left.
TEST_F(FileLock, ProcessesTakingTurnsLoseNoCount)
{
    constexpr int kProcesses = 4;
    constexpr int kCounts = 100;
    WriteBytes("count.txt", "0");
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = fork();
        if (pid == 0) {
            for (int k = 0; k < kCounts; ++k) {
                TFileLock lock("count.txt.lock");
                if (lock.Lock(10s) != TResult::Locked) _exit(2);
                const int count = std::stoi(ReadBytes("count.txt"));
                WriteBytes("count.txt", std::to_string(count + 1));
            }
            _exit(0);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(ReadBytes("count.txt"), std::to_string(kProcesses * kCounts));
    EXPECT_EQ(NamesIn("."), std::vector<std::string> {"count.txt"});
}

// Where the lock file cannot be made, no file beside it can be replaced either; the caller
// learns so rather than an error, and may still read.
TEST_F(FileLock, AFolderTheUserMayNotWriteIsTold)
{
    std::filesystem::create_directory("shelf");
    chmod("shelf", 0555);
    const std::optional<std::string> said = RunAsOrdinaryUser([] {
        TFileLock lock("shelf/data.txt.lock");
        return std::string(lock.Lock(0ms) == TResult::Unwritable ? "unwritable" : "not told");
    });
    chmod("shelf", 0755);
    if (!said) GTEST_SKIP() << "root's rights cannot be given up here; as root every folder may be written";
    EXPECT_EQ(*said, "unwritable");
    EXPECT_THAT(MessageOf<FileError>([] { TFileLock("no/such/folder.lock").Lock(0ms); }),
        ::testing::StartsWith("Cannot lock \"no/such/folder.lock\": No such file or directory"));
}

} // namespace
} // namespace quarvel::test
