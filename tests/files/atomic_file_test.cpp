#include "files_fixture.h"

#include "core/errors.h"
#include "files/atomic_file.h"
#include "files/puzzle_text.h"
#include "files/temporary_files.h"

#include <csignal>
#include <fcntl.h>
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

// The folder is the user's, so a rename could replace the file; the file's own permission
// keeps it. Through a link, the file it leads to is the one whose permission counts.
TEST_F(AtomicSave, AFileTheUserMayNotWriteIsNotReplaced)
{
    WriteBytes("kept.txt", "old");
    chmod("kept.txt", 0444);
    ASSERT_EQ(symlink("kept.txt", "link.txt"), 0);
    const std::vector<std::string> names = NamesIn(".");
    for (const char* path : {"kept.txt", "link.txt"}) {
        const std::optional<std::string> said = RunAsOrdinaryUser([&] {
            try {
                WriteFileAtomically(path, "new");
                return std::string("written");
            } catch (const FileError& error) {
                return std::string(error.what());
            }
        });
        if (!said) GTEST_SKIP() << "root's rights cannot be given up here; as root every file may be written";
        EXPECT_THAT(*said, ::testing::StartsWith(std::string("Cannot write \"") + path + "\""));
        EXPECT_THAT(*said, ::testing::EndsWith(": Permission denied"));
        EXPECT_EQ(ReadBytes("kept.txt"), "old");
        EXPECT_EQ(NamesIn("."), names) << "no temporary file is left";
    }
}

struct LinkCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links; // link, what it holds
    std::string target; // where the chain ends, from the test's folder
};
void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class AtomicSaveThroughLinks : public AtomicSave, public ::testing::WithParamInterface<LinkCase> { };

// The link is kept and the file at the end of its chain replaced, its temporary file made
// beside it: no folder is left with anything but what the case put there and the target.
TEST_P(AtomicSaveThroughLinks, KeepsTheLinkAndReplacesTheFileItLeadsTo)
{
    const std::vector<std::string> folders = {".", "links", "real"};
    for (const std::string& folder : folders)
        std::filesystem::create_directories(folder);
    WriteBytes("real/old.txt", "old");
    for (const auto& [link, to] : GetParam().links) {
        const std::string holds = to.starts_with("/") ? Folder() + to : to;
        ASSERT_EQ(symlink(holds.c_str(), link.c_str()), 0) << link;
    }
    std::vector<std::vector<std::string>> expected;
    for (const std::string& folder : folders)
        expected.push_back(NamesIn(folder));
    if (!std::filesystem::exists(GetParam().target))
        expected[2] = {"new.txt", "old.txt"}; // the dangling link's

    const std::string path = GetParam().links.front().first;
    WriteFileAtomically(path, "new");
    for (const auto& [link, to] : GetParam().links)
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << link << " is no longer a link";
    EXPECT_EQ(ReadBytes(GetParam().target), "new");
    for (size_t k = 0; k < folders.size(); ++k)
        EXPECT_EQ(NamesIn(folders[k]), expected[k]) << "in " << folders[k];
}

INSTANTIATE_TEST_SUITE_P(Chains, AtomicSaveThroughLinks,
    ::testing::Values(LinkCase {"Relative", {{"rel.txt", "real/old.txt"}}, "real/old.txt"},
        LinkCase {"Absolute", {{"abs.txt", "/real/old.txt"}}, "real/old.txt"},
        LinkCase {"ChainThroughAnotherFolder",
            {{"chain.txt", "links/step.txt"}, {"links/step.txt", "../real/old.txt"}}, "real/old.txt"},
        LinkCase {"AbsoluteThenRelative",
            {{"links/a.txt", "/links/b.txt"}, {"links/b.txt", "../real/old.txt"}}, "real/old.txt"},
        LinkCase {"Dangling", {{"dangling.txt", "real/new.txt"}}, "real/new.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicSave, ALinkThatLeadsInACircleIsNotReplaced)
{
    ASSERT_EQ(symlink("loop.txt", "loop.txt"), 0);
    EXPECT_EQ(MessageOf<FileError>([] { WriteFileAtomically("loop.txt", "new"); }),
        "Cannot write \"loop.txt\": Too many levels of symbolic links");
    EXPECT_TRUE(std::filesystem::is_symlink("loop.txt"));
    EXPECT_EQ(NamesIn("."), std::vector<std::string> {"loop.txt"});
}

TEST(TemporaryFiles, TheNamesOfTheTemporaryFilesOfTextFiles)
{
    for (const char* name : {"Quarvel1.txt.tmp-AbC123", "RecQuarvel.txt.tmp-zzzzzz", "a.txt.tmp-000000"})
        EXPECT_TRUE(IsTemporaryOfTextFile(name)) << name;
    for (const char* name : {"Quarvel1.txt.tmp-AbC12", "Quarvel1.txt.tmp-AbC1234", "Quarvel1.dat.tmp-AbC123",
             "Quarvel1.txt.tmp-AbC_23", "Quarvel1.txt.tmp-AbC12\xe3", "Quarvel1.txt.tmp-AbC123.bak",
             "Quarvel1.txttmp-AbC123", "RecQuarvel.txt.lock", ".txt.tmp-AbC123", "Quarvel1.txt"})
        EXPECT_FALSE(IsTemporaryOfTextFile(name)) << name;
}

// A save killed on the way leaves its temporary file; the next save in the folder removes
// those old enough that no save can still be writing them, and nothing else.
TEST_F(AtomicSave, ASaveRemovesTheTemporaryFilesOfTextFilesLeftMoreThanAnHourAgo)
{
    enum Kind { File, Folder, Link };
    struct Left {
        std::string name;
        Kind kind;
        int minutesOld;
        bool removed;
    };
    const Left left[] = {
        {"Quarvel1.txt.tmp-AbC123", File, 61, true},
        {"RecQuarvel.txt.tmp-x9Y8z7", File, 60 * 24 * 400, true},
        {"Quarvel2.txt.tmp-AbC123", File, 59, false}, // another window may be saving it now
        {"Quarvel3.txt.tmp-AbC12", File, 120, false},
        {"Quarvel4.dat.tmp-AbC123", File, 120, false},
        {"Quarvel5.txt.tmp-AbC_23", File, 120, false},
        {"Quarvel6.txt.tmp-AbC123", Folder, 120, false},
        {"Quarvel7.txt.tmp-AbC123", Link, 120, false},
    };
    for (const Left& l : left) {
        if (l.kind == File) WriteBytes(l.name, "left");
        if (l.kind == Folder) std::filesystem::create_directory(l.name);
        if (l.kind == Link) {
            ASSERT_EQ(symlink("Quarvel1.txt.tmp-AbC123", l.name.c_str()), 0);
        }
        const timespec when[2]
            = {{std::time(nullptr) - l.minutesOld * 60, 0}, {std::time(nullptr) - l.minutesOld * 60, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, l.name.c_str(), when, AT_SYMLINK_NOFOLLOW), 0) << l.name;
    }
    WriteFileAtomically("Quarvel9.txt", "new");
    std::vector<std::string> expected = {"Quarvel9.txt"};
    for (const Left& l : left)
        if (!l.removed) expected.push_back(l.name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn("."), expected);
}

} // namespace
} // namespace quarvel::test
