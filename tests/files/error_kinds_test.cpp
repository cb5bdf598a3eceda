// Every error below the window carries its kind and the data the window words it from: the
// file in full, the line, the system's reason, the text and numbers at fault.
#include "files_fixture.h"

#include "core/checked_math.h"
#include "files/atomic_file.h"
#include "files/clue_report.h"
#include "files/cp932.h"
#include "files/file_lock.h"
#include "files/hinted_games.h"
#include "files/records.h"
#include "files/regular_file.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel::test {
namespace {

namespace fs = std::filesystem;

// One failing call and the data its error must carry. The cases are built when the suites are
// instantiated, before a test has its folder, which is why a path inside that folder needs the
// "@/" placeholder.
struct KindCase {
    const char* name;
    std::function<void()> action; // in a fresh current folder; throws
    TErrorInfo expected; // a path starting "@/" lies in that folder
};
// Lets GoogleTest show a failing case by its name instead of dumping the bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

// The temporary folder is made anew for each case, so the files, links and folders one action
// leaves behind cannot reach the next.
class ErrorKinds : public TempFolderTest, public ::testing::WithParamInterface<KindCase> { };

// Runs the action, compares the error's data field by field through SameData, then checks that the
// English message names the same path. Cases without a path skip that last check.
TEST_P(ErrorKinds, CarryTheirDataBesideTheEnglish)
{
    TErrorInfo expected = GetParam().expected;
    // "@/" becomes the folder's full path: substr(1) keeps the slash, so "@/x" turns into Folder()
    // + "/x".
    if (expected.Path.starts_with("@/")) expected.Path = Folder() + expected.Path.substr(1);
    std::string english;
    try {
        GetParam().action();
        // FAIL leaves the test at once, so the check of the message below never runs on an empty
        // text.
        FAIL() << "nothing was thrown";
    } catch (const QuarvelError& error) {
        EXPECT_TRUE(SameData(error.Info(), expected));
        english = error.what();
    }
    if (!expected.Path.empty()) {
        EXPECT_THAT(english, ::testing::HasSubstr(expected.Path));
    }
}

// Leaves Line and Cause at their defaults. A case that expects a line number has to write out
// TErrorInfo itself.
TErrorInfo Info(TErrorKind kind, std::string path, int systemError = 0, std::vector<std::string> texts = {},
    std::vector<long long> numbers = {})
{
    return {.Kind = kind,
        .Path = std::move(path),
        .SystemError = systemError,
        .Texts = std::move(texts),
        .Numbers = std::move(numbers)};
}

// Only the kind of the cause is filled in, which is enough because SameData compares nothing else
// of it.
TErrorInfo WithCause(TErrorInfo info, TErrorKind cause)
{
    info.Cause = std::make_shared<const TErrorInfo>(TErrorInfo {.Kind = cause});
    return info;
}

// The records object is given no path, so the file is looked for in the current folder, which the
// fixture has set to the temporary one.
void LoadRecordsOfFolder()
{
    TRecords records;
    records.LoadRecords();
}

INSTANTIATE_TEST_SUITE_P(Files, ErrorKinds,
    ::testing::Values(KindCase {"MissingFile", [] { ReadRegularFile("missing.txt", 16); },
                          Info(TErrorKind::FileNotRead, "missing.txt", ENOENT)},
        KindCase {"Folder",
            [] {
                fs::create_directory("folder");
                ReadRegularFile("folder", 16);
            },
            Info(TErrorKind::FileNotRead, "folder", EISDIR)},
        KindCase {"NamedPipe",
            [] {
                // Opening a pipe that has no writer would normally block, so the refusal has to
                // come without waiting for data.
                mkfifo("pipe", 0644);
                ReadRegularFile("pipe", 16);
            },
            Info(TErrorKind::FileIsPipe, "pipe")},
        KindCase {"TooLarge",
            [] {
                // 17 bytes are one more than the limit of 16 passed below; the error carries the
                // limit, not the size found.
                WriteBytes("long.txt", std::string(17, 'x'));
                ReadRegularFile("long.txt", 16);
            },
            Info(TErrorKind::FileTooLarge, "long.txt", 0, {}, {16})},
        KindCase {"WriteIntoAMissingFolder", [] { WriteFileAtomically("gone/x.txt", "bytes"); },
            Info(TErrorKind::FileNotWritten, "gone/x.txt", ENOENT)},
        KindCase {"WriteThroughALink",
            [] {
                // The link itself can be made although its target's folder is missing. The error
                // must keep the link's name as its path and give the target among its texts.
                symlink("gone/x.txt", "link.txt");
                WriteFileAtomically("link.txt", "bytes");
            },
            Info(TErrorKind::FileNotWritten, "link.txt", ENOENT, {"gone/x.txt"})},
        KindCase {"LinkInACircle",
            [] {
                // A link that points at itself can never be resolved, which the system reports as
                // ELOOP.
                symlink("loop.txt", "loop.txt");
                WriteFileAtomically("loop.txt", "bytes");
            },
            Info(TErrorKind::FileNotWritten, "loop.txt", ELOOP)},
        KindCase {"LockInAMissingFolder", [] { TFileLock("gone/x.lock").Lock(std::chrono::milliseconds(0)); },
            Info(TErrorKind::FileNotLocked, "gone/x.lock", ENOENT)},
        KindCase {"FolderUnderAFile",
            [] {
                // A plain file stands where a parent folder is needed. The path expected is that
                // of the folder that could not be made, not of the file meant to go into it.
                WriteBytes("plain.txt", "x");
                THintedGames("plain.txt/sub/hinted.txt").Add("game");
            },
            Info(TErrorKind::FolderNotMade, "plain.txt/sub", ENOTDIR)},
        KindCase {"RecordsInUtf16",
            [] {
                // FF FE is the byte order mark of little-endian UTF-16. The length is given
                // because the string would otherwise end before its zero byte.
                WriteBytes(kRecordFileName, std::string("\xFF\xFEQ\0", 4));
                LoadRecordsOfFolder();
            },
            Info(TErrorKind::RecordsEncoding, std::string("@/") + kRecordFileName, 0, {}, {16})},
        KindCase {"RecordsWithZeroBytes",
            [] {
                WriteBytes(kRecordFileName, std::string("Q\0", 2));
                LoadRecordsOfFolder();
            },
            Info(TErrorKind::RecordsEncoding, std::string("@/") + kRecordFileName, 0, {}, {0})},
        KindCase {"CurrentFolderRemoved",
            [] {
                fs::create_directory("gone");
                fs::current_path("gone");
                // Linux lets a process remove the folder it stands in; asking for the current
                // folder then fails with ENOENT. No path can be named, so the expected one is
                // empty.
                fs::remove("../gone");
                LoadRecordsOfFolder();
            },
            Info(TErrorKind::CurrentFolderUnknown, "", ENOENT)},
        KindCase {"ClueReportNotWritten",
            [] {
                // The folder blocks the report but not the puzzle, so the error names the puzzle
                // file and holds the failed write as its cause.
                fs::create_directory(kClueReportName);
                SaveToFile(*ReadGame(kPuzzle901), "Quarvel901.txt", false);
            },
            WithCause(Info(TErrorKind::ReportNotWritten, "Quarvel901.txt"), TErrorKind::FileNotWritten)}),
    [](const auto& info) { return std::string(info.param.name); });

// Names and texts that cannot be stored. In the first case 255 letters put the slash at character
// 256, one past the limit of 255 that the error carries. In "ab😀" the character at fault is the
// third, counted in characters and not in bytes.
INSTANTIATE_TEST_SUITE_P(Names, ErrorKinds,
    ::testing::Values(
        KindCase {"SeparatorBeyond255", [] { TRecords::CheckedName(std::string(255, 'a') + "/Q.txt"); },
            Info(TErrorKind::NameSeparatorTooFar, std::string(255, 'a') + "/Q.txt", 0, {"/"}, {255})},
        KindCase {"NameOutsideCp932", [] { TRecords::CheckedName("/tmp/Quarvel😀.txt"); },
            WithCause(
                Info(TErrorKind::NameNotInCodePage, "/tmp/Quarvel😀.txt"), TErrorKind::TextNotInCodePage)},
        KindCase {"NameWithALineBreak", [] { TRecords::CheckedName("Quarvel\n1.txt"); },
            Info(TErrorKind::NameHasLineBreak, "Quarvel\n1.txt")},
        KindCase {"NameWithAZeroByte",
            [] {
                // The literal is split because "\01" would be read as a single octal escape. The
                // length is 7 letters, the zero byte and 5 more characters, 13 in all; the error
                // shows the zero byte as a backslash and a 0.
                TRecords::CheckedName(std::string("Quarvel\0"
                                                  "1.txt",
                    13));
            },
            Info(TErrorKind::NameHasZeroByte, "Quarvel\\01.txt")},
        KindCase {"TextOutsideCp932", [] { Utf8ToCp932("ab😀"); },
            Info(TErrorKind::TextNotInCodePage, "", 0, {"ab😀"}, {3})},
        KindCase {"DamagedTimeOfATextOfNoFile",
            [] {
                TRecords records;
                // The name and ten spaces fill 20 characters, so the damaged time starts at column
                // 21, the first of the expected numbers. The text comes from no file, so the error
                // has a line but no path.
                records.MemoRecord.SetText("Quarvel002          41x\r\n", "memo");
                TGame game;
                records.SetPuzzleName(game, "Quarvel002.txt");
            },
            TErrorInfo {.Kind = TErrorKind::RecordTimeDamaged,
                .Line = 1,
                .Texts = {"Quarvel002", "41x"},
                .Numbers = {21, 30}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Values just past or far past their limits: 40000 does not fit int16_t, whose largest value is
// 32767; 32767 + 1 overflows it; and 3e9 is above 2147483647. None of these errors has a path, so
// only their data is compared.
INSTANTIATE_TEST_SUITE_P(Checks, ErrorKinds,
    ::testing::Values(KindCase {"LineIndexForInsertion", [] { TLineList().Insert(2, "x"); },
                          Info(TErrorKind::OutOfRange, "", 0, {"Line index for insertion"}, {2, 0, 0})},
        KindCase {"NegativeLineIndex", [] { TLineList().Line(-1); },
            Info(TErrorKind::OutOfRange, "", 0, {"Line index"}, {-1})},
        KindCase {"NarrowedOutOfItsType", [] { CheckedNarrow<int16_t>(40000, "Row"); },
            Info(TErrorKind::OutOfRange, "", 0, {"Row"}, {40000})},
        KindCase {"SumOutOfItsType", [] { CheckedAdd<int16_t>(32767, 1, "Sum"); },
            Info(TErrorKind::Overflow, "", 0, {"Sum"})},
        KindCase {"RoundedBeyond32Bits", [] { RoundToInt32(3e9, "Pixel"); },
            Info(TErrorKind::OutOf32Bits, "", 0, {"Pixel", std::to_string(3e9)})}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quarvel::test
