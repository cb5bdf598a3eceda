/*
 * Shared ground for the file tests: a temporary current folder for each test, byte-exact reading
 * and writing of files, games built from puzzle text, and comparisons that say what differs. It
 * can also run a piece of code in a child process without root's rights and bring its answer back
 * through a pipe. Paths given relative in a test depend on SetUp having changed the current
 * folder, which belongs to the whole process.
 */
#include "files_fixture.h"

#include "files/puzzle_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvel::test {

namespace fs = std::filesystem;

const char* const kPuzzle901 = "   2   2\r\n2.\r\n.2\r\n";
// The loop around the whole 2 x 2 board, clockwise from the top left. Cells have even coordinates
// and edges one odd and one even, so {1, 2} is the edge above the first cell. Each corner cell
// touches two of these edges, which satisfies both clues of 2.
const std::vector<Move> kOutline901 = {{1, 2}, {1, 4}, {2, 5}, {4, 5}, {5, 4}, {5, 2}, {4, 1}, {2, 1}};

void TempFolderTest::SetUp()
{
    previous_ = fs::current_path().string();
    std::string pattern = (fs::temp_directory_path() / "quarvel-files-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's, so it needs the string's own buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::current_path(pattern);
    folder_ = fs::current_path().string(); // as the system names it, links resolved
}

void TempFolderTest::TearDown()
{
    // Step out first, so that the process is not left standing in a folder that is gone. The saved
    // path is absolute and works even when a test has removed its own current folder.
    fs::current_path(previous_);
    // With an error code remove_all does not throw, so a failed cleanup does not fail the test.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

namespace {

// Spells out the same fields that SameData compares, so that a failure shows which one is off.
std::string DataText(const TErrorInfo& info)
{
    std::string text = "kind " + std::to_string(static_cast<int>(info.Kind)) + ", path \"" + info.Path
        + "\", line " + std::to_string(info.Line) + ", errno " + std::to_string(info.SystemError)
        + ", texts {";
    for (const std::string& t : info.Texts)
        text += " \"" + t + "\"";
    text += " }, numbers {";
    for (const long long n : info.Numbers)
        text += " " + std::to_string(n);
    text += " }";
    if (info.Cause) text += ", cause kind " + std::to_string(static_cast<int>(info.Cause->Kind));
    return text;
}

} // namespace

::testing::AssertionResult SameData(const TErrorInfo& actual, const TErrorInfo& expected)
{
    // -1 stands for no cause, so a missing or unexpected cause counts as a difference too.
    const auto causeKind
        = [](const TErrorInfo& info) { return info.Cause ? static_cast<int>(info.Cause->Kind) : -1; };
    if (actual.Kind == expected.Kind && actual.Path == expected.Path && actual.Line == expected.Line
        && actual.SystemError == expected.SystemError && actual.Texts == expected.Texts
        && actual.Numbers == expected.Numbers && causeKind(actual) == causeKind(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << DataText(actual) << "\n  expected " << DataText(expected);
}

namespace {

constexpr uid_t kNobody = 65534;
// Exit status of a child that could not give up root. It must differ from the 0 and 1 that
// RunChild uses for an answer sent or not sent.
constexpr int kRightsKept = 77;

// The order matters: the folder is handed over and the groups are dropped while the process is
// still root, since after setuid it may do neither. Only the current folder changes owner, not
// what lies in it. A process that is not root has nothing to give up.
bool GiveUpRootRights()
{
    if (geteuid() != 0) return true;
    return chown(".", kNobody, kNobody) == 0 && setgroups(0, nullptr) == 0 && setgid(kNobody) == 0
        && setuid(kNobody) == 0 && geteuid() == kNobody;
}

// Ends in _exit on each path, so the child never goes on with the parent's tests nor runs the exit
// handlers and buffer flushes it inherited. An exception from the body becomes the answer, as
// "threw: " and its message.
[[noreturn]] void RunChild(int out, const std::function<std::string()>& body)
{
    if (!GiveUpRootRights()) _exit(kRightsKept);
    std::string said;
    try {
        said = body();
    } catch (const std::exception& error) {
        said = std::string("threw: ") + error.what();
    }
    const bool sent = write(out, said.data(), said.size()) == static_cast<ssize_t>(said.size());
    _exit(sent ? 0 : 1);
}

} // namespace

// Gives what the body returned, or nothing when the pipe, the fork or the wait failed, the child
// was killed by a signal, or root's rights could not be dropped. The body runs in a copy of the
// process, so changes it makes to variables are lost; only the returned text and its effects on
// files remain.
std::optional<std::string> RunAsOrdinaryUser(const std::function<std::string()>& body)
{
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        RunChild(fds[1], body);
    }
    // While the parent held its own copy of the writing end, read would never see the end of the
    // data and the loop below would hang.
    close(fds[1]);
    std::string said;
    char buffer[4096];
    // Read to the end before waiting: a child whose answer is larger than the pipe's buffer blocks
    // until someone reads, and waiting first would lock both. After a failed fork no writer is
    // left and the loop ends at once.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) == kRightsKept) return std::nullopt;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child could not say what happened";
    return said;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a missing file marks the
    // test as failed and yields an empty string.
    EXPECT_TRUE(in) << "cannot open " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out) << "cannot write " << path;
}

std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The system lists a folder in no fixed order; sorting lets tests compare against a
    // written-out list.
    std::sort(names.begin(), names.end());
    return names;
}

// The callback holds a pointer to this host, so the host must outlive it. A call with 3 and 10 is
// logged as "Progress 3/10".
TReadProgress RecordingHost::Progress()
{
    return [this](int done, int total) {
        calls.push_back("Progress " + std::to_string(done) + "/" + std::to_string(total));
    };
}

int RecordingHost::Count(const std::string& call) const
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

int RecordingHost::CountStarting(const std::string& prefix) const
{
    return static_cast<int>(std::count_if(
        calls.begin(), calls.end(), [&](const std::string& call) { return call.starts_with(prefix); }));
}

TLineList Memo(const std::string& bytes, const std::string& source)
{
    TLineList memo;
    memo.SetText(bytes, source);
    return memo;
}

std::string BlankPuzzleText(int rows, int cols)
{
    char header[16];
    // Both numbers are set right in four places, so 3 x 5 gives "   3   5" and CR LF: 10
    // characters, which the buffer holds with its closing zero.
    std::snprintf(header, sizeof header, "%4d%4d\r\n", rows, cols);
    std::string text = header;
    for (int i = 0; i < rows; ++i)
        text += std::string(static_cast<size_t>(cols), '.') + "\r\n";
    return text;
}

std::unique_ptr<TGame> ReadGame(const std::string& bytes, bool withMoves)
{
    auto game = std::make_unique<TGame>();
    LoadFromMemo(*game, Memo(bytes), withMoves);
    return game;
}

::testing::AssertionResult SameGame(const TGame& a, const TGame& b)
{
    // Stops at the first difference, so the message names one part even when several differ.
    auto differ = [](const char* what) { return ::testing::AssertionFailure() << what << " differs"; };
    if (!(a.Board == b.Board)) return differ("Board");
    if (a.RowCount != b.RowCount || a.ColCount != b.ColCount) return differ("size");
    if (a.LineCount != b.LineCount || a.MetCount != b.MetCount || a.ClueCount != b.ClueCount)
        return differ("a counter");
    // Entries are counted from 1, and those past HistoryCount are left out of the comparison. The
    // counts are compared first, so the same range is in use in both games when equal runs.
    if (a.HistoryCount != b.HistoryCount
        || !std::equal(a.History.begin() + 1, a.History.begin() + 1 + a.HistoryCount, b.History.begin() + 1))
        return differ("History");
    if (a.TraceCount != b.TraceCount || a.LineColor != b.LineColor) return differ("trace");
    if (a.BaseSeconds != b.BaseSeconds || a.ElapsedSeconds != b.ElapsedSeconds
        || a.BestSeconds != b.BestSeconds)
        return differ("clock");
    return ::testing::AssertionSuccess();
}

} // namespace quarvel::test
