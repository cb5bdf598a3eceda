#include "files_fixture.h"

#include "core/errors.h"
#include "files/line_list.h"

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel::test {
namespace {

struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};
void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineListSplit : public ::testing::TestWithParam<SplitCase> { };

TEST_P(LineListSplit, CountsLinesByTheBreaksBetweenThem)
{
    const SplitCase& c = GetParam();
    const TLineList memo = Memo(c.bytes);
    ASSERT_EQ(memo.Count(), static_cast<int>(c.lines.size()));
    for (int k = 0; k < memo.Count(); ++k)
        EXPECT_EQ(memo.Line(k), c.lines[static_cast<size_t>(k)]) << "line " << k;
}

INSTANTIATE_TEST_SUITE_P(Breaks, LineListSplit,
    ::testing::Values(SplitCase {"Empty", "", {}}, SplitCase {"OneLineNoBreak", "A", {"A"}},
        SplitCase {"OneLineWithBreak", "A\r\n", {"A"}}, SplitCase {"TwoLines", "A\r\nB", {"A", "B"}},
        SplitCase {"TwoBreaksEndInAnEmptyLine", "A\r\n\r\n", {"A", ""}},
        SplitCase {"LoneCr", "A\rB\r", {"A", "B"}}, SplitCase {"LoneLf", "A\nB\n", {"A", "B"}},
        SplitCase {"LfThenCrIsTwoBreaks", "A\n\rB", {"A", "", "B"}},
        SplitCase {"MixedBreaks", "A\r\nB\rC\nD", {"A", "B", "C", "D"}},
        SplitCase {"OnlyABreak", "\r\n", {""}},
        SplitCase {"BytesKeptAsTheyStand", "\x96\xe2\x91\xe8 \t\r\n", {"\x96\xe2\x91\xe8 \t"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineList, ReadsAnIndexAtOrBeyondTheEndAsAnEmptyLine)
{
    const TLineList memo = Memo("A\r\nB\r\n");
    EXPECT_EQ(memo.Line(1), "B");
    EXPECT_EQ(memo.Line(2), "");
    EXPECT_EQ(memo.Line(70000), "");
    EXPECT_THROW(memo.Line(-1), RangeError);
}

TEST(LineList, InsertsBeforeAndDeletesAtAnIndex)
{
    TLineList memo = Memo("A\r\nC\r\n");
    memo.Insert(1, "B");
    memo.Insert(3, "D"); // at the end
    memo.Insert(0, "0");
    EXPECT_EQ(memo.Text(), "0\r\nA\r\nB\r\nC\r\nD\r\n");
    memo.Delete(0);
    memo.Delete(3);
    EXPECT_EQ(memo.Text(), "A\r\nB\r\nC\r\n");
    EXPECT_THROW(memo.Insert(4, "X"), RangeError);
    EXPECT_THROW(memo.Delete(3), RangeError);
    EXPECT_THROW(Memo("").Delete(0), RangeError);
    EXPECT_EQ(memo.Count(), 3);
}

class LineListFiles : public TempFolderTest { };

TEST_F(LineListFiles, SavesEveryLineWithCrLfAndLoadsItBack)
{
    const TLineList memo = Memo("A\rB\n\nC");
    memo.SaveToFile("out.txt");
    EXPECT_EQ(ReadBytes("out.txt"), "A\r\nB\r\n\r\nC\r\n");
    TLineList back;
    back.LoadFromFile("out.txt");
    EXPECT_EQ(back.Count(), 4);
    EXPECT_EQ(back.Text(), memo.Text());
    EXPECT_EQ(back.SourceName(), "out.txt");
}

TEST_F(LineListFiles, AFileThatCannotBeReadNamesItselfAndTheReasonAndKeepsTheLines)
{
    TLineList memo = Memo("kept\r\n", "before.txt");
    std::filesystem::create_directory("folder.txt");
    for (const char* path : {"missing.txt", "folder.txt"}) {
        const std::string message = MessageOf<FileError>([&] { memo.LoadFromFile(path); });
        EXPECT_THAT(message, ::testing::HasSubstr(std::string("\"") + path + "\": "));
        EXPECT_THAT(message,
            ::testing::AnyOf(::testing::HasSubstr("No such file"), ::testing::HasSubstr("Is a directory")));
    }
    EXPECT_EQ(memo.Text(), "kept\r\n");
    EXPECT_EQ(memo.SourceName(), "before.txt");
}

void MakeSparseFile(const char* path, off_t size)
{
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(ftruncate(fd, size), 0);
    close(fd);
}

// A named pipe would hold the read until some program wrote to it (here: forever, and the
// test would hang); a file of a gigabyte would fill the memory. Both are refused before a
// byte is read, and the lines are kept.
TEST_F(LineListFiles, OnlyARegularFileOfAtMostTheLargestSizeIsRead)
{
    struct Case {
        const char* path;
        std::function<void(const char*)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"pipe.txt", [](const char* path) { ASSERT_EQ(mkfifo(path, 0644), 0); },
            "a named pipe, not a regular file"},
        {"huge.txt", [](const char* path) { MakeSparseFile(path, off_t {1} << 30); },
            "larger than the 8388608 bytes this program reads"},
        {"just_over.txt", [](const char* path) { MakeSparseFile(path, kLargestTextFile + 1); },
            "larger than the 8388608 bytes this program reads"},
        {"folder.txt", [](const char* path) { std::filesystem::create_directory(path); }, "Is a directory"},
    };
    TLineList memo = Memo("kept\r\n", "before.txt");
    for (const Case& c : cases) {
        c.make(c.path);
        EXPECT_EQ(MessageOf<FileError>([&] { memo.LoadFromFile(c.path); }),
            std::string("Cannot read \"") + c.path + "\": " + c.reason);
    }
    EXPECT_EQ(memo.Text(), "kept\r\n");
    MakeSparseFile("largest.txt", kLargestTextFile);
    memo.LoadFromFile("largest.txt");
    EXPECT_EQ(memo.Count(), 1) << "a file of exactly the largest size is read";
}

} // namespace
} // namespace quarvel::test
