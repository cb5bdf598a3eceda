#include "files_fixture.h"

#include "core/errors.h"
#include "files/atomic_file.h"
#include "files/puzzle_text.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel::test {
namespace {

class AtomicSave : public TempFolderTest { };

// Runs in the child of a death test: exits 0 when the save fails for the size limit.
[[noreturn]] void SaveUnderSizeLimit(const TGame& game, const char* path)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit {16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
        SaveToFile(game, path, false);
    } catch (const FileError& error) {
        std::_Exit(std::string(error.what()).find("File too large") != std::string::npos ? 0 : 3);
    }
    std::_Exit(4);
}

TEST_F(AtomicSave, AFailedSaveNamesTheFileAndReasonAndLeavesNoTemporaryFile)
{
    std::filesystem::create_directory("taken.txt");
    struct Case {
        const char* path;
        const char* reason;
    };
    for (const Case c : {Case {"taken.txt", "Is a directory"},
             Case {"no/such/folder/x.txt", "No such file or directory"}, Case {"", "Is a directory"}}) {
        EXPECT_EQ(MessageOf<FileError>([&] { WriteFileAtomically(c.path, "bytes"); }),
            std::string("Cannot write \"") + c.path + "\": " + c.reason);
    }
    EXPECT_EQ(NamesIn("."), std::vector<std::string> {"taken.txt"});
}

// root is not stopped by permissions, but a file size limit stops every writer.
TEST_F(AtomicSave, AWriteThatFailsHalfwayKeepsTheOldFileWhole)
{
    WriteBytes("Quarvel901.txt", "old puzzle\r\n");
    auto game = ReadGame(BlankPuzzleText(9, 9), false);
    EXPECT_EXIT(SaveUnderSizeLimit(*game, "Quarvel901.txt"), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadBytes("Quarvel901.txt"), "old puzzle\r\n");
    EXPECT_EQ(NamesIn("."), std::vector<std::string> {"Quarvel901.txt"});
}

TEST_F(AtomicSave, AReplacedFileKeepsItsPermissions)
{
    WriteBytes("kept.txt", "old");
    chmod("kept.txt", 0640);
    WriteFileAtomically("kept.txt", "new");
    const mode_t mask = umask(022);
    WriteFileAtomically("fresh.txt", "new");
    umask(mask);
    struct stat st;
    ASSERT_EQ(stat("kept.txt", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    ASSERT_EQ(stat("fresh.txt", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u) << "not the private mode of a temporary file";
    EXPECT_EQ(ReadBytes("kept.txt"), "new");
}

} // namespace
} // namespace quarvel::test
