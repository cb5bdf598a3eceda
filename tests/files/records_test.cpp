/*
 * Checks how a puzzle's path becomes its name, how that name finds or gets its line in the records
 * text, and how a best time reaches the records file. The usual course is UseFile, which writes a
 * file and loads it, then SetPuzzleName, which sets PuzzleName, RecordLine and the game's
 * BestSeconds, then UpdateRecord or RecordSolve to store a time. A lookup changes only the text in
 * memory; UpdateRecord writes that text out, while RecordSolve starts from the file as it stands
 * and returns false for a time slower than the best there. The later tests put links, locks,
 * rights, foreign encodings and a second process in the way and check that the file keeps its
 * lines.
 */
#include "files_fixture.h"

#include "core/errors.h"
#include "files/cp932.h"
#include "files/file_lock.h"
#include "files/record_lines.h"
#include "files/records.h"

#include <chrono>
#include <cstdio>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quarvel::test {
namespace {

// A record line has the name padded to 20 bytes, the seconds right-aligned in 10 and the date
// right-aligned in 20. Here that is 10 + 10 bytes of name, 7 + 3 of time and 10 + 10 of date, 50
// in all. The three lines are in byte order ('0' < 'G' < 'Z'), the order the records text keeps.
const std::string kLine001 = "Quarvel001                 412          2004/05/06";
const std::string kLineG017 = "QuarvelG017               1985          2004/05/09";
const std::string kLineZ9 = "QuarvelZ9                   77          2004/01/02";

// Gives the exact bytes of a records file: each line, the last one too, ends in CR LF, so
// comparisons with ReadBytes also check the line ends.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Repeats a whole string, because the fill constructor of std::string repeats a single char and a
// character such as "あ" takes three bytes in UTF-8.
std::string Repeat(const std::string& text, int times)
{
    std::string repeated;
    for (int k = 0; k < times; ++k)
        repeated += text;
    return repeated;
}

struct NameCase {
    std::string path;
    std::string name;
};
// GoogleTest finds this by argument-dependent lookup and prints the path for a failing case;
// without it the struct would be shown as raw bytes.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.path;
}

class PuzzleNaming : public ::testing::TestWithParam<NameCase> { };

// An underscore wins even over an earlier dot, so "My.puz_1.txt" gives "My.puz"; the first dot
// counts only where the file name has no underscore, so "Quarvel.v2.txt" gives "Quarvel".
TEST_P(PuzzleNaming, CutsFoldersThenEverythingFromTheFirstUnderscoreOrElseTheFirstDot)
{
    EXPECT_EQ(TRecords::NameFromPath(GetParam().path), GetParam().name);
}

// Both '/' and '\' end a folder, and underscores or dots inside folder names play no part. In the
// long cases the 99 characters cut include the "_": "A_" with 120 x has 122 characters, and 122 -
// 1 - 99 leaves 22 x; "問_" with 100 "あ" has 102, which leaves 2.
INSTANTIATE_TEST_SUITE_P(Paths, PuzzleNaming,
    ::testing::Values(NameCase {"C:\\Puzzles\\Quarvel001.txt", "Quarvel001"},
        NameCase {"C:\\Puzzles\\Quarvel001_.txt", "Quarvel001"},
        NameCase {"C:\\Puzzles\\Quarvel001_Kotae.txt", "Quarvel001"},
        NameCase {"/home/ann/puzzles/Quarvel001_Kotae.txt", "Quarvel001"},
        NameCase {"/home/a_b.c/x\\y_z.w/QuarvelG2.txt", "QuarvelG2"}, NameCase {"Quarvel.v2.txt", "Quarvel"},
        NameCase {"My.puz_1.txt", "My.puz"}, NameCase {"QuarvelG", "QuarvelG"},
        NameCase {"Quarvel", "Quarvel"}, NameCase {"/問題/問題一_.txt", "問題一"}, NameCase {"_only.txt", ""},
        // 99 characters are cut from the "_" on, counted as characters, not bytes.
        NameCase {"A_" + std::string(120, 'x'), "A" + std::string(22, 'x')},
        NameCase {"問_" + Repeat("あ", 100), "問ああ"}));

// Runs each test with the temporary folder as the current one, so relative names such as
// kRecordFileName lie in it and Folder() gives its full path.
class Records : public TempFolderTest {
protected:
    // Writes the bytes as they are, then loads them, so the text in memory and the file start out
    // equal. Tests that need them to differ call WriteBytes afterwards.
    void UseFile(const std::string& bytes)
    {
        WriteBytes(kRecordFileName, bytes);
        records.LoadRecords();
    }

    // SetPuzzleName and the record calls put the best time into this game, so BestSeconds shows
    // what a lookup found.
    std::unique_ptr<TGame> game = std::make_unique<TGame>();
    TRecords records;
};

// A name has to be refused before anything is stored, or the name, the best time and the records
// text would belong to different puzzles.
TEST_F(Records, ANameThatCannotBeTakenChangesNothing)
{
    UseFile(Lines({kLine001}));
    records.SetPuzzleName(*game, "Quarvel001.txt");
    // 254 letters put the slash at character 255, the last place searched. One letter more, as in
    // the first bad path below, puts it at 256, and the name is refused rather than taken from the
    // wrong part of the path.
    EXPECT_EQ(records.NameFromPath(std::string(254, 'a') + "/Quarvel7.txt"), "Quarvel7")
        << "a separator at character 255 is still found";
    struct Bad {
        std::string path;
        const char* cause;
    };
    // The second path has its underscore at character 256. The third is short, but its emoji has
    // no Shift-JIS code, so no record line could hold the name.
    for (const Bad& bad : {Bad {std::string(255, 'a') + "/Quarvel7.txt", "beyond the 255th character"},
             Bad {std::string(255, 'b') + "_x.txt", "beyond the 255th character"},
             Bad {"/tmp/Quarvel😀.txt", "cannot hold"}}) {
        EXPECT_THAT(MessageOf<QuarvelError>([&] { records.SetPuzzleName(*game, bad.path); }),
            ::testing::HasSubstr(bad.cause));
        EXPECT_EQ(records.PuzzleName, "Quarvel001");
        EXPECT_EQ(game->BestSeconds, 412);
        EXPECT_EQ(records.MemoRecord.Text(), Lines({kLine001}));
    }
}

TEST_F(Records, ANameWithoutARecordGetsAPlaceholderAndNoBestTime)
{
    // The placeholder is a line without a date whose time is 3600000, the value that BestSeconds
    // then shows as kNoRecordSeconds. It gives RecordLine a line to point at before a first solve.
    UseFile("");
    records.SetPuzzleName(*game, "/home/ann/Quarvel901.txt");
    EXPECT_EQ(records.PuzzleName, "Quarvel901");
    EXPECT_EQ(records.MemoRecord.Text(), "Quarvel901             3600000\r\n");
    EXPECT_EQ(records.RecordLine, 0);
    EXPECT_EQ(game->BestSeconds, kNoRecordSeconds);
    EXPECT_EQ(ReadBytes(kRecordFileName), "") << "a lookup never writes the file";
}

TEST_F(Records, AllFilesOfAPuzzleFindItsRecord)
{
    UseFile(Lines({kLine001, kLineG017}));
    for (const char* path : {"Quarvel001.txt", "Quarvel001_.txt", "C:\\Puzzles\\Quarvel001_Kotae.txt"}) {
        // A wrong index before each lookup shows that the lookup sets RecordLine itself and does
        // not just leave a value that happens to fit.
        records.RecordLine = 9;
        records.SetPuzzleName(*game, path);
        EXPECT_EQ(records.PuzzleName, "Quarvel001");
        EXPECT_EQ(game->BestSeconds, 412);
        EXPECT_EQ(records.RecordLine, 0);
    }
    records.SetPuzzleName(*game, "QuarvelG017_.txt");
    EXPECT_EQ(records.PuzzleName, "QuarvelG017");
    // 33 * 60 + 5 is 1985, the seconds in kLineG017.
    EXPECT_EQ(game->BestSeconds, 33 * 60 + 5);
    EXPECT_EQ(records.RecordLine, 1);
    EXPECT_EQ(records.MemoRecord.Count(), 2);
}

struct PlaceCase {
    const char* name;
    // Zero-based line where the placeholder belongs between kLine001 and kLineG017: 0 is before
    // both, 1 between them, 2 after both.
    int index;
};
void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordPlaces : public Records, public ::testing::WithParamInterface<PlaceCase> { };

TEST_P(RecordPlaces, APlaceholderGoesToItsSortedPlaceOnceAndIsFoundThere)
{
    UseFile(Lines({kLine001, kLineG017}));
    // The first round inserts the placeholder and the second has to find it. A second insertion
    // would make the count 4.
    for (int round = 0; round < 2; ++round) {
        records.SetPuzzleName(*game, std::string(GetParam().name) + ".txt");
        EXPECT_EQ(records.RecordLine, GetParam().index);
        EXPECT_EQ(records.MemoRecord.Count(), 3);
        EXPECT_EQ(game->BestSeconds, kNoRecordSeconds);
    }
    EXPECT_THAT(records.MemoRecord.Line(GetParam().index), ::testing::StartsWith(GetParam().name));
    EXPECT_EQ(ReadBytes(kRecordFileName), Lines({kLine001, kLineG017}));
}

// A shorter name sorts before a longer one that begins with it, so "Quarvel" goes before
// "Quarvel001" and "QuarvelG" before "QuarvelG017". The names also serve as test names, for which
// GoogleTest accepts letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Names, RecordPlaces,
    ::testing::Values(PlaceCase {"Quarvel", 0}, PlaceCase {"Quarvel000", 0}, PlaceCase {"Quarvel002", 1},
        PlaceCase {"QuarvelG", 1}, PlaceCase {"QuarvelH", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Records, ARecordReplacesThePuzzlesLineAndTheFileKeepsEveryOtherLine)
{
    UseFile(Lines({kLine001, kLineG017}));
    records.SetPuzzleName(*game, "/home/ann/Quarvel901_.txt");
    records.UpdateRecord(*game, 98, "2026/12/17");
    EXPECT_EQ(ReadBytes(kRecordFileName),
        Lines({kLine001, "Quarvel901                  98          2026/12/17", kLineG017}));
    EXPECT_EQ(game->BestSeconds, 98);
    EXPECT_EQ(records.RecordLine, 1);
}

// UpdateRecord writes the whole text in memory, so the line of Quarvel901, looked up but not
// solved, goes out along with the new time of Quarvel001.
TEST_F(Records, APlaceholderReachesTheFileWithTheNextRecord)
{
    UseFile(Lines({kLine001, kLineG017}));
    records.SetPuzzleName(*game, "Quarvel901.txt");
    records.SetPuzzleName(*game, "Quarvel001.txt");
    records.UpdateRecord(*game, 754, "2026/12/17");
    EXPECT_EQ(ReadBytes(kRecordFileName),
        Lines({"Quarvel001                 754          2026/12/17", "Quarvel901             3600000",
            kLineG017}));
}

// "問題一" is 3 characters and 9 bytes in UTF-8 but 6 in Shift-JIS, so 14 spaces fill its 20 columns.
// The date is 4 digits, 年, 2 digits, 月, 2 digits and 日, 14 bytes, so 6 spaces come before it.
// PuzzleName stays UTF-8, while the records text holds Shift-JIS.
TEST_F(Records, WidthsCountTheShiftJisBytesOfNameAndDate)
{
    UseFile("");
    records.SetPuzzleName(*game, "問題一.txt");
    EXPECT_EQ(records.PuzzleName, "問題一");
    const std::string name = "\x96\xe2\x91\xe8\x88\xea"; // 問題一
    EXPECT_EQ(records.MemoRecord.Line(0), name + std::string(14, ' ') + "   3600000");
    records.UpdateRecord(*game, 61, "2026年12月17日");
    const std::string line = ReadBytes(kRecordFileName);
    EXPECT_EQ(line,
        name + std::string(14, ' ') + "        61" + std::string(6, ' ') + Utf8ToCp932("2026年12月17日")
            + "\r\n");
}

// Three names share their first 20 bytes: one of exactly 20 and two longer ones, one the
// beginning of the other. Each keeps its own line through records, a reload and lookups.
TEST_F(Records, NamesLongerThan20BytesAreFoundAgainAfterTheirRecordIsWritten)
{
    // Exactly 20 bytes, so the name field has no padding and the longer names run past it.
    const std::string shared = "QuarvelLongSeriesNo1";
    const std::vector<std::pair<std::string, int32_t>> names
        = {{shared + "Alpha", 98}, {shared + "Alp", 120}, {shared, 30}};
    // The longest name is stored first, so each later name meets lines that begin with it. A
    // lookup that took such a line for its own would report 98 or 120 here instead of no record.
    UseFile(Lines({kLine001, kLineG017, kLineZ9}));
    for (const auto& [name, seconds] : names) {
        records.SetPuzzleName(*game, name + "_.txt");
        EXPECT_EQ(game->BestSeconds, kNoRecordSeconds) << name;
        records.UpdateRecord(*game, seconds, "2026/12/17");
    }
    // A name over 20 bytes is not cut but moves the other fields to the right: "Alpha" makes it
    // 25, and the time takes the next 10 columns, 8 spaces and "98".
    EXPECT_THAT(
        records.MemoRecord.Text(), ::testing::HasSubstr(shared + "Alpha        98          2026/12/17\r\n"));

    // A second TRecords knows just what the file says, so the lookups below depend on nothing left
    // in memory.
    TRecords reloaded;
    reloaded.LoadRecords();
    ASSERT_EQ(reloaded.MemoRecord.Count(), 6);
    // Names that share their first 20 bytes may stand in any order among themselves, so only those
    // bytes are compared, and equal ones pass.
    for (int k = 1; k < reloaded.MemoRecord.Count(); ++k)
        EXPECT_LE(reloaded.MemoRecord.Line(k - 1).substr(0, 20), reloaded.MemoRecord.Line(k).substr(0, 20))
            << "the file is out of order at line " << k + 1;
    for (const auto& [name, seconds] : names) {
        reloaded.SetPuzzleName(*game, name + ".txt");
        EXPECT_EQ(game->BestSeconds, seconds) << name;
        EXPECT_THAT(reloaded.MemoRecord.Line(reloaded.RecordLine), ::testing::StartsWith(name));
    }
    // Still three lines at the start and three added: no lookup missed its line and put in a
    // placeholder.
    EXPECT_EQ(reloaded.MemoRecord.Count(), 6);
}

// The lookup throws only after it has taken the new name and found the line. The caller therefore
// has the puzzle open without a best time, and the next record replaces the damaged line in place.
TEST_F(Records, ATimeFieldThatIsNoWholeNumberIsReportedAndTheNextRecordRepairsIt)
{
    // Ten characters of name and ten spaces fill columns 1-20, so the time field starts at column
    // 21 and holds "41x".
    const std::string damaged = "Quarvel002          41x";
    UseFile(Lines({kLine001, damaged, kLineG017}));
    records.RecordLine = 0;
    EXPECT_EQ(MessageOf<ConvertError>([&] { records.SetPuzzleName(*game, "Quarvel002.txt"); }),
        "\"" + Folder()
            + "/RecQuarvel.txt\", line 2: the best time of \"Quarvel002\" in columns 21-30 is not a whole "
              "number: \"41x\"");
    EXPECT_EQ(records.PuzzleName, "Quarvel002");
    EXPECT_EQ(game->BestSeconds, kNoRecordSeconds);
    EXPECT_EQ(records.RecordLine, 1) << "pointing at the puzzle's own line, not at Quarvel001's";
    EXPECT_EQ(records.MemoRecord.Text(), Lines({kLine001, damaged, kLineG017}));
    EXPECT_EQ(ReadBytes(kRecordFileName), Lines({kLine001, damaged, kLineG017}));

    records.UpdateRecord(*game, 50, "2026/12/17");
    EXPECT_EQ(ReadBytes(kRecordFileName),
        Lines({kLine001, "Quarvel002                  50          2026/12/17", kLineG017}));
}

// The name has 25 bytes, so the ten columns of the time are 26-35 and the message has to count
// from there. The field is quoted with its spaces, and the space inside "4 2" is what makes it no
// number.
TEST_F(Records, ALongNamesDamagedTimeIsReportedWithItsColumns)
{
    const std::string name = "QuarvelLongSeriesNo1Alpha";
    UseFile(Lines({name + "  4 2"}));
    EXPECT_THAT(MessageOf<ConvertError>([&] { records.SetPuzzleName(*game, name + ".txt"); }),
        ::testing::HasSubstr("columns 26-35 is not a whole number: \"  4 2\""));
    EXPECT_EQ(records.MemoRecord.Count(), 1);
}

// Opening a puzzle or starting the program makes no file: a folder without records has an
// empty records text until its first record. The records of the folder before never become
// its own.
TEST_F(Records, LoadRecordsMakesNoFileWhereTheFolderHasNone)
{
    records.LoadRecords();
    EXPECT_EQ(NamesIn("."), std::vector<std::string> {});
    EXPECT_EQ(records.Folder, Folder());
    EXPECT_EQ(records.RecordPath(), Folder() + "/RecQuarvel.txt");
    // Gives this folder a record and then a placeholder in memory, so that either would show up
    // after the move to "other" if loading kept the old text.
    UseFile(Lines({kLine001}));
    records.SetPuzzleName(*game, "Quarvel5.txt");
    std::filesystem::create_directory("other");
    std::filesystem::current_path("other");
    records.LoadRecords();
    records.SetPuzzleName(*game, "Quarvel5.txt");
    EXPECT_EQ(records.Folder, Folder() + "/other");
    EXPECT_EQ(NamesIn("."), std::vector<std::string> {});
    EXPECT_EQ(records.MemoRecord.Count(), 1) << "only the placeholder of the lookup";
    EXPECT_TRUE(records.RecordSolve(*game, 98, "2026/12/17"));
    EXPECT_EQ(ReadBytes(kRecordFileName), Lines({"Quarvel5                    98          2026/12/17"}));
    EXPECT_EQ(ReadBytes(Folder() + "/RecQuarvel.txt"), Lines({kLine001}));
}

// A solve reads the records file of its folder again and writes its record into that file
// as it stands now, whatever the text in memory came from.
TEST_F(Records, ASolveJoinsTheRecordsFileAsItIsNow)
{
    UseFile(Lines({kLine001}));
    records.SetPuzzleName(*game, "Quarvel901.txt");
    WriteBytes(kRecordFileName, Lines({kLineG017, kLineZ9})); // changed meanwhile
    EXPECT_TRUE(records.RecordSolve(*game, 98, "2026/12/17"));
    EXPECT_EQ(ReadBytes(kRecordFileName),
        Lines({"Quarvel901                  98          2026/12/17", kLineG017, kLineZ9}));
    EXPECT_EQ(game->BestSeconds, 98);
    EXPECT_EQ(records.RecordLine, 0);
}

// The window enters the folder of every file chosen; a record still goes to the folder whose
// records these are, and every message about them names that folder.
TEST_F(Records, ASolveWritesTheRecordsOfItsFolderWhereverTheCurrentFolderIs)
{
    UseFile(Lines({kLine001}));
    records.SetPuzzleName(*game, "Quarvel901.txt");
    std::filesystem::create_directory("elsewhere");
    std::filesystem::current_path("elsewhere");
    EXPECT_TRUE(records.RecordSolve(*game, 98, "2026/12/17"));
    // Neither a records file nor a lock file may be left in the current folder.
    EXPECT_EQ(NamesIn("."), std::vector<std::string> {});
    EXPECT_EQ(ReadBytes(Folder() + "/RecQuarvel.txt"),
        Lines({kLine001, "Quarvel901                  98          2026/12/17"}));
    // A directory in place of the file makes reading fail, and the message has to give the full
    // path although the current folder is another one.
    std::filesystem::remove(Folder() + "/RecQuarvel.txt");
    std::filesystem::create_directory(Folder() + "/RecQuarvel.txt");
    EXPECT_EQ(MessageOf<FileError>([&] { records.RecordSolve(*game, 97, "2026/12/17"); }),
        "Cannot read \"" + Folder() + "/RecQuarvel.txt\": Is a directory");
}

TEST_F(Records, TheRecordsAndTheAnswerFileAreNamedInTheirFolder)
{
    // The fields are set by hand, since a load would fill in Folder. An empty Folder gives a bare
    // file name, and the root folder "/" must not give a double slash.
    records.PuzzleName = "Quarvel901";
    records.RecordFileName = kRecordFileName;
    EXPECT_EQ(records.RecordPath(), "RecQuarvel.txt") << "records never loaded: the current folder's";
    EXPECT_EQ(records.AnswerFilePath(), "Quarvel901_Kotae.txt");
    records.Folder = "/home/ann/puzzles";
    EXPECT_EQ(records.RecordPath(), "/home/ann/puzzles/RecQuarvel.txt");
    EXPECT_EQ(records.AnswerFilePath(), "/home/ann/puzzles/Quarvel901_Kotae.txt");
    records.Folder = "/";
    EXPECT_EQ(records.RecordPath(), "/RecQuarvel.txt");
}

TEST_F(Records, ASolveSlowerThanTheFilesBestWritesNothing)
{
    UseFile(Lines({kLine001}));
    records.SetPuzzleName(*game, "Quarvel001.txt");
    EXPECT_FALSE(records.RecordSolve(*game, 413, "2026/12/17"));
    EXPECT_EQ(ReadBytes(kRecordFileName), Lines({kLine001}));
    EXPECT_EQ(game->BestSeconds, 412);
    // An equal time is written as well, so the date moves on to the newer solve.
    EXPECT_TRUE(records.RecordSolve(*game, 412, "2026/12/17")) << "equal to the best is a new best";
    EXPECT_EQ(ReadBytes(kRecordFileName), Lines({"Quarvel001                 412          2026/12/17"}));
    EXPECT_FALSE(records.RecordSolve(*game, kNoRecordSeconds + 1, "2026/12/17"));
    // This puzzle has no line in the file, so the no-record time is its bound: 3600001 is refused.
    // The last check also shows that its placeholder did not reach the file.
    records.SetPuzzleName(*game, "Quarvel2.txt");
    EXPECT_FALSE(records.RecordSolve(*game, kNoRecordSeconds + 1, "2026/12/17"))
        << "beyond the no-record time";
    EXPECT_EQ(ReadBytes(kRecordFileName), Lines({"Quarvel001                 412          2026/12/17"}));
}

// The lookup left 412 in memory, and 500 is slower than that. It is written all the same, because
// the file decides and its "4x2" counts as no best time.
TEST_F(Records, ASolveRepairsADamagedLineOfItsPuzzle)
{
    UseFile(Lines({kLine001}));
    records.SetPuzzleName(*game, "Quarvel001.txt");
    WriteBytes(kRecordFileName, Lines({"Quarvel001                 4x2", kLineG017}));
    EXPECT_TRUE(records.RecordSolve(*game, 500, "2026/12/17"));
    EXPECT_EQ(
        ReadBytes(kRecordFileName), Lines({"Quarvel001                 500          2026/12/17", kLineG017}));
}

TEST_F(Records, ARecordsFileThatCannotBeReadOrWrittenIsNamed)
{
    UseFile(Lines({kLine001}));
    records.SetPuzzleName(*game, "Quarvel001.txt");
    std::filesystem::remove(kRecordFileName);
    std::filesystem::create_directory(kRecordFileName);
    EXPECT_THAT(MessageOf<FileError>([&] { records.LoadRecords(); }),
        ::testing::HasSubstr("\"" + Folder() + "/RecQuarvel.txt\": Is a directory"));
    // A failed load leaves the earlier text as it was, so the open puzzle keeps its line.
    EXPECT_EQ(records.MemoRecord.Text(), Lines({kLine001}));
    EXPECT_THROW(records.UpdateRecord(*game, 400, "2026/12/17"), FileError);
    EXPECT_EQ(game->BestSeconds, 400) << "the new best stays in memory";
    EXPECT_THAT(records.MemoRecord.Line(0), ::testing::HasSubstr("400"));
}

// A records file made read-only (a collection's records kept as they are) keeps its lines.
TEST_F(Records, ARecordsFileTheUserMayNotWriteIsNotReplaced)
{
    UseFile(Lines({kLine001}));
    // Renaming a new file over this one would need write rights on the folder only, so mode 0444
    // does not by itself stop a replacement; the file's own rights have to be respected.
    chmod(kRecordFileName, 0444);
    records.SetPuzzleName(*game, "Quarvel901.txt");
    // The outcome comes back as text, either the result or the message of the error, and an empty
    // optional means that the rights could not be given up.
    const std::optional<std::string> said = RunAsOrdinaryUser([&] {
        try {
            return std::string(records.RecordSolve(*game, 98, "2026/12/17") ? "written" : "not a best");
        } catch (const FileError& error) {
            return std::string(error.what());
        }
    });
    if (!said) GTEST_SKIP() << "root's rights cannot be given up here; as root every file may be written";
    EXPECT_THAT(*said, ::testing::MatchesRegex("Cannot write \".*RecQuarvel.txt\": Permission denied"));
    EXPECT_EQ(ReadBytes(kRecordFileName), Lines({kLine001}));
    // A refused write leaves no lock or temporary file behind.
    EXPECT_EQ(NamesIn("."), std::vector<std::string> {kRecordFileName});
}

// Records shared by several folders through a link stay shared: the record goes to the
// file the link leads to, and the link stays.
TEST_F(Records, ARecordsFileThatIsALinkKeepsItsLink)
{
    std::filesystem::create_directory("shared");
    WriteBytes("shared/RecQuarvel.txt", Lines({kLine001}));
    std::filesystem::create_symlink("shared/RecQuarvel.txt", kRecordFileName);
    records.LoadRecords();
    records.SetPuzzleName(*game, "Quarvel901.txt");
    {
        // The lock is named after the file the link leads to, not after the link. Windows that
        // reach the file through different folders thus wait for the same lock.
        TFileLock other("shared/RecQuarvel.txt.lock"); // a window of the other folder writing
        ASSERT_EQ(other.Lock(std::chrono::milliseconds(0)), TFileLock::TResult::Locked);
        // With no wait the solve fails at once. The value stays for the solve after the block,
        // which succeeds because the end of the block has freed the lock.
        records.LockWait = std::chrono::milliseconds(0);
        EXPECT_THROW(records.RecordSolve(*game, 98, "2026/12/17"), FileError);
    }
    EXPECT_TRUE(records.RecordSolve(*game, 98, "2026/12/17"));
    EXPECT_TRUE(std::filesystem::is_symlink(kRecordFileName));
    EXPECT_EQ(ReadBytes("shared/RecQuarvel.txt"),
        Lines({kLine001, "Quarvel901                  98          2026/12/17"}));
    EXPECT_EQ(NamesIn("shared"), std::vector<std::string> {"RecQuarvel.txt"});
}

// RecordLine has 16 bits: a records file holds at most 65,536 lines, and a name whose line
// would be beyond them is refused, naming the file, with the file as it was.
TEST_F(Records, ARecordsFileHoldsAtMost65536Lines)
{
    std::string full;
    for (int k = 0; k < 65536; ++k) {
        // "Quarvel", five digits and the closing zero take 13 of the 16 bytes. The fixed width
        // keeps number order and byte order the same, so the file is sorted.
        char name[16];
        std::snprintf(name, sizeof name, "Quarvel%05d", k);
        full += FormatRecordLine(name, 100, "2004/05/06") + "\r\n";
    }
    UseFile(full);
    records.SetPuzzleName(*game, "Quarvel65535.txt");
    // 65535 is the largest value of 16 bits, so the last line can just be pointed at.
    EXPECT_EQ(records.RecordLine, 65535);
    EXPECT_EQ(game->BestSeconds, 100);
    const std::string tooMany
        = "\"" + Folder() + "/RecQuarvel.txt\" holds too many lines: a records file holds at most 65,536";
    // One name belongs at the very end and the other right after Quarvel00000. Both are refused,
    // since an insertion anywhere would push the last line to index 65536.
    for (const char* path : {"QuarvelZ.txt", "Quarvel00000a.txt"}) {
        EXPECT_EQ(MessageOf<RangeError>([&] { records.SetPuzzleName(*game, path); }), tooMany) << path;
        EXPECT_EQ(MessageOf<RangeError>([&] { records.RecordSolve(*game, 98, "2026/12/17"); }), tooMany)
            << path;
    }
    EXPECT_TRUE(SameData(InfoOf<RangeError>([&] { records.SetPuzzleName(*game, "QuarvelZ.txt"); }),
        {.Kind = TErrorKind::TooManyRecordLines, .Path = Folder() + "/RecQuarvel.txt", .Numbers = {65536}}));
    EXPECT_EQ(records.MemoRecord.Count(), 65536);
    // Compared as a plain condition, so that a failure does not print two texts of 65,536 * 52 =
    // 3,407,872 bytes.
    EXPECT_TRUE(ReadBytes(kRecordFileName) == full) << "the file is as it was";
}

// ASCII text as UTF-16 or UTF-32 (`width` bytes a character) writes it, after `mark`.
std::string Wide(const std::string& mark, const std::string& text, int width, bool bigEndian)
{
    // Each ASCII character becomes its own byte and width - 1 zero bytes. At width 2, 'Q' is 51 00
    // in little-endian order and 00 51 in big-endian; at width 4 there are three zeros.
    const std::string zeros(static_cast<size_t>(width - 1), '\0');
    std::string wide = mark;
    for (const char c : text)
        wide += bigEndian ? zeros + c : c + zeros;
    return wide;
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    // The words the refusal puts in brackets for this kind of file.
    const char* encoding;
};
void PrintTo(const EncodingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ForeignRecordsFiles : public Records, public ::testing::WithParamInterface<EncodingCase> { };

// A records file saved by an editor in another encoding is no records file of this program:
// neither loading nor a solve takes it for one, and nothing is written over it.
TEST_P(ForeignRecordsFiles, AreRefusedAndNeverWritten)
{
    // Valid records and a placeholder are loaded first, so the end of the test can show that both
    // refusals leave the text in memory alone.
    UseFile(Lines({kLine001}));
    records.SetPuzzleName(*game, "Quarvel901.txt");
    WriteBytes(kRecordFileName, GetParam().bytes);
    const std::string refusal = "Cannot read \"" + Folder()
        + "/RecQuarvel.txt\": it is not a records file of Quarvel (" + GetParam().encoding
        + "); Quarvel keeps its records in Shift-JIS";
    EXPECT_EQ(MessageOf<FileError>([&] { records.RecordSolve(*game, 98, "2026/12/17"); }), refusal);
    EXPECT_EQ(MessageOf<FileError>([&] { records.LoadRecords(); }), refusal);
    EXPECT_TRUE(ReadBytes(kRecordFileName) == GetParam().bytes) << "the file was written";
    EXPECT_EQ(NamesIn("."), std::vector<std::string> {kRecordFileName});
    EXPECT_EQ(records.MemoRecord.Text(), Lines({kLine001, "Quarvel901             3600000"}));
}

// The UTF-32 marks are given with a length of 4, because a plain literal would end at its first
// zero byte. The little-endian one begins with the UTF-16 mark FF FE, so the longer mark has to be
// tried first. In OneZeroByte, the first line takes 50 + 2 bytes, so byte 60 is index 8 of the
// second: the '0' in "QuarvelG017".
INSTANTIATE_TEST_SUITE_P(Encodings, ForeignRecordsFiles,
    ::testing::Values(
        EncodingCase {"Utf16LittleEndian", Wide("\xFF\xFE", Lines({kLine001}), 2, false), "UTF-16 text"},
        EncodingCase {"Utf16BigEndian", Wide("\xFE\xFF", Lines({kLine001}), 2, true), "UTF-16 text"},
        EncodingCase {"Utf32LittleEndian", Wide(std::string("\xFF\xFE\0\0", 4), Lines({kLine001}), 4, false),
            "UTF-32 text"},
        EncodingCase {"Utf32BigEndian", Wide(std::string("\0\0\xFE\xFF", 4), Lines({kLine001}), 4, true),
            "UTF-32 text"},
        EncodingCase {
            "Utf16WithoutMark", Wide("", Lines({kLine001}), 2, false), "text with zero bytes, as in UTF-16"},
        EncodingCase {"OneZeroByte", Lines({kLine001, kLineG017}).replace(60, 1, 1, '\0'),
            "text with zero bytes, as in UTF-16"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two windows in one folder solve two puzzles at once, the first slow to write: the second
// waits for it and then joins the file as the first left it, so both records are kept.
TEST_F(Records, TwoWindowsSolvingAtOnceKeepBothRecords)
{
    UseFile(Lines({kLineZ9}));
    records.SetPuzzleName(*game, "QuarvelG017.txt");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        TRecords first;
        first.LoadRecords();
        first.SetPuzzleName(*game, "Quarvel001.txt");
        // The hook runs between reading the file and writing it, with the lock held. The byte
        // tells the parent that this point is reached, and the pause keeps the lock taken while
        // the parent starts its own solve.
        first.AfterReading = [&] {
            const char read = 1;
            if (write(fds[1], &read, 1) != 1) _exit(3);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        };
        // _exit ends the child without destructors or the rest of the test run, which belong to
        // the parent. Status 0 means written, 2 not a best, 3 a failed signal.
        _exit(first.RecordSolve(*game, 412, "2004/05/06") ? 0 : 2);
    }
    // The parent gives up its copy of the write end; otherwise its read below would wait forever,
    // not return 0, if the child ended without a signal.
    close(fds[1]);
    char read = 0;
    ASSERT_EQ(::read(fds[0], &read, 1), 1) << "the first window never read the records file";
    close(fds[0]);
    // LockWait keeps its default here, which has to outlast the child's 300 ms. The parent's text
    // was loaded before the child wrote, so kLine001 survives only if the file is read again after
    // the wait.
    EXPECT_TRUE(records.RecordSolve(*game, 1985, "2004/05/09"));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first window failed";
    EXPECT_EQ(ReadBytes(kRecordFileName), Lines({kLine001, kLineG017, kLineZ9}));
    EXPECT_EQ(NamesIn("."), std::vector<std::string> {kRecordFileName}) << "the lock file is gone";
}

// A window that holds the lock for longer than the other will wait: the other writes
// nothing, says why, and writes its record once the lock is free again.
TEST_F(Records, ARecordsFileLockedForTooLongIsNotWritten)
{
    UseFile(Lines({kLine001}));
    records.SetPuzzleName(*game, "Quarvel901.txt");
    records.LockWait = std::chrono::milliseconds(50);
    TFileLock other(Folder() + "/RecQuarvel.txt.lock");
    ASSERT_EQ(other.Lock(std::chrono::milliseconds(0)), TFileLock::TResult::Locked);
    const std::string busy = "Cannot write \"" + Folder()
        + "/RecQuarvel.txt\": another Quarvel window is writing it; nothing was written";
    // RecordSolve and UpdateRecord respect the same lock and give the same message, even though
    // the holder is in this very process.
    EXPECT_EQ(MessageOf<FileError>([&] { records.RecordSolve(*game, 98, "2026/12/17"); }), busy);
    EXPECT_EQ(MessageOf<FileError>([&] { records.UpdateRecord(*game, 98, "2026/12/17"); }), busy);
    EXPECT_TRUE(SameData(InfoOf<FileError>([&] { records.RecordSolve(*game, 98, "2026/12/17"); }),
        {.Kind = TErrorKind::FileBusy, .Path = Folder() + "/RecQuarvel.txt"}));
    EXPECT_TRUE(ReadBytes(kRecordFileName) == Lines({kLine001})) << "the file was written";
    other.Unlock();
    EXPECT_TRUE(records.RecordSolve(*game, 98, "2026/12/17"));
    EXPECT_EQ(
        ReadBytes(kRecordFileName), Lines({kLine001, "Quarvel901                  98          2026/12/17"}));
    EXPECT_EQ(NamesIn("."), std::vector<std::string> {kRecordFileName});
}

// Records in a folder the user may not write (a collection on a shared disk) still tell a
// solve whether it is a best; only a record to be written fails, naming the file.
TEST_F(Records, ASolveInAFolderTheUserMayNotWriteReadsItsRecords)
{
    std::filesystem::create_directory("shelf");
    WriteBytes("shelf/RecQuarvel.txt", Lines({kLine001}));
    chmod("shelf", 0555);
    // The fields are set directly and no lookup is made, so the 412 to beat can come only from the
    // file.
    records.Folder = Folder() + "/shelf";
    records.RecordFileName = kRecordFileName;
    records.PuzzleName = "Quarvel001";
    const std::optional<std::string> said = RunAsOrdinaryUser([&] {
        // 500 is slower than 412 and needs no write, so it must be answered although no lock file
        // can be created in this folder. 300 is a best, and there the missing right has to be
        // reported.
        std::string told = records.RecordSolve(*game, 500, "2026/12/17") ? "written" : "not a best";
        try {
            records.RecordSolve(*game, 300, "2026/12/17");
        } catch (const FileError& error) {
            told += std::string(", ") + error.what();
        }
        return told;
    });
    // Gives the write right back before a possible skip, since files cannot be removed from a
    // folder without it.
    chmod("shelf", 0755);
    if (!said) GTEST_SKIP() << "root's rights cannot be given up here; as root every folder may be written";
    EXPECT_THAT(*said,
        ::testing::MatchesRegex("not a best, Cannot write \".*/shelf/RecQuarvel.txt\": Permission denied"));
    EXPECT_EQ(ReadBytes("shelf/RecQuarvel.txt"), Lines({kLine001}));
}

// The sample is named without a lookup, so RecordLine may point at another puzzle's line.
TEST_F(Records, ARecordOfTheSampleTakesNoOtherPuzzlesLine)
{
    UseFile(Lines({kLine001, kLineG017}));
    records.PuzzleName = "Quarvel000";
    records.RecordLine = 0;
    records.UpdateRecord(*game, 0, "2026/12/17");
    EXPECT_EQ(ReadBytes(kRecordFileName),
        Lines({"Quarvel000                   0          2026/12/17", kLine001, kLineG017}));
    EXPECT_EQ(records.RecordLine, 0);
}

} // namespace
} // namespace quarvel::test
