#include "files_fixture.h"

#include "core/errors.h"
#include "files/regular_file.h"

#include <sys/stat.h>

namespace quarvel::test {
namespace {

class SmallRegularFile : public TempFolderTest { };

// What a dropped file may be: only a small regular file gives its bytes, and nothing waits.
TEST_F(SmallRegularFile, GivesTheBytesOfASmallRegularFileAndNothingOfAnythingElse)
{
    WriteBytes("code.txt", "10x10t0:abc");
    WriteBytes("long.txt", std::string(17, 'x'));
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    std::filesystem::create_directory("folder");
    EXPECT_EQ(ReadSmallRegularFile("code.txt", 16), "10x10t0:abc");
    EXPECT_EQ(ReadSmallRegularFile("long.txt", 17), std::string(17, 'x'));
    for (const char* path : {"long.txt", "pipe", "folder", "missing.txt"})
        EXPECT_EQ(ReadSmallRegularFile(path, 16), std::nullopt) << path;
}

// The kernel's files tell a size of 0 and give more when read: the limit holds for what
// comes, not only for the size the file told at the start.
TEST_F(SmallRegularFile, AFileThatGivesMoreThanItsSizeIsCutOffAtTheLimit)
{
    struct stat st;
    const char* grows = "/proc/self/maps";
    if (stat(grows, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0)
        GTEST_SKIP() << grows << " is no regular file of size 0 here";
    EXPECT_EQ(ReadSmallRegularFile(grows, 16), std::nullopt);
    EXPECT_THAT(MessageOf<FileError>([&] { ReadRegularFile(grows, 16); }),
        ::testing::HasSubstr("larger than the 16 bytes this program reads"));
    EXPECT_THAT(
        ReadSmallRegularFile(grows, 1 << 20), ::testing::Optional(::testing::Not(::testing::IsEmpty())));
}

} // namespace
} // namespace quarvel::test
