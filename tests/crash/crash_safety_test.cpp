// A saving process killed at any moment must leave every file it was replacing either whole
// and old or whole and new. A child process saves a large saved game, a puzzle with its clue
// report and the records file over and over, switching between two versions of each; the
// test kills it with SIGKILL at random moments and looks at what is on disk after each kill.
// SIGKILL leaves the kernel's caches intact, so this shows that a save is one rename, not
// that the data would survive a power cut (the fsyncs are there for that).
#include "crash_fixture.h"

#include "files/clue_report.h"
#include "files/puzzle_text.h"
#include "files/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quarvel::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKills = 200;
constexpr auto kTimeBudget = std::chrono::seconds(30);

const char* const kSavedGame = "QuarvelS001_.txt";
const char* const kPuzzle = "QuarvelS001.txt";
const std::string kRecordsLock = std::string(kRecordFileName) + ".lock";

// Both versions of everything the child writes, and the child's way of writing them.
class Saver {
public:
    Saver()
    {
        std::mt19937 rng(5064);
        games_[0] = LargeSavedGame(rng, 4000);
        games_[1] = LargeSavedGame(rng, 4500);
        puzzles_[0] = LargeSavedGame(rng, 0);
        puzzles_[1] = LargeSavedGame(rng, 0);
        records_.MemoRecord.SetText(RecordsText(150), kRecordFileName);
        records_.RecordFileName = kRecordFileName;
        records_.SetPuzzleName(*games_[0], kSavedGame);
    }

    // One version of every target, as the program writes it.
    void Save(int version)
    {
        SaveToFile(*games_[version], kSavedGame, true);
        SaveToFile(*puzzles_[version], kPuzzle, false);
        records_.UpdateRecord(*games_[version], version == 0 ? 412 : 98, "2004/05/06");
    }

    // Runs in the child: tells the parent it is about to start, then saves until killed.
    [[noreturn]] void SaveForever(int readyFd)
    {
        try {
            const char ready = 1;
            if (write(readyFd, &ready, 1) != 1) _exit(3);
            for (int version = 1;; version ^= 1)
                Save(version);
        } catch (const std::exception& error) {
            std::cerr << "the saving child failed: " << error.what() << std::endl;
        }
        _exit(3);
    }

    const TGame& Game(int version) const { return *games_[version]; }
    const TGame& Puzzle(int version) const { return *puzzles_[version]; }

private:
    std::unique_ptr<TGame> games_[2];
    std::unique_ptr<TGame> puzzles_[2];
    TRecords records_;
};

struct Target {
    std::string name;
    std::string versions[2];
};

class CrashSafety : public TempFolderTest {
protected:
    // Saves both versions in turn and keeps what landed on disk; ends with version 0 in place.
    // Returns how long one round of saves takes.
    Clock::duration LearnVersions()
    {
        const char* const names[] = {kSavedGame, kPuzzle, kClueReportName, kRecordFileName};
        for (const char* name : names)
            targets_.push_back({name, {}});
        Clock::duration round {};
        for (int version : {1, 0}) {
            const auto start = Clock::now();
            saver_.Save(version);
            round = std::max(round, Clock::now() - start);
            for (Target& target : targets_)
                target.versions[version] = ReadBytes(target.name);
        }
        return round;
    }

    // Starts the child, lets it save for `delay` and kills it; returns false if it died of
    // anything but the kill.
    bool KillWhileSaving(Clock::duration delay)
    {
        int fds[2];
        if (pipe(fds) != 0) return false;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            saver_.SaveForever(fds[1]);
        }
        close(fds[1]);
        char ready = 0;
        const bool started = pid > 0 && read(fds[0], &ready, 1) == 1;
        close(fds[0]);
        if (started) std::this_thread::sleep_for(delay);
        if (pid > 0) kill(pid, SIGKILL);
        int status = 0;
        if (pid > 0) waitpid(pid, &status, 0);
        return started && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // Every target is one whole version; anything else in the folder is a temporary file of
    // a target, which no puzzle or records file name can be taken for, or the records' lock
    // file, which a writer killed while it held the lock leaves behind.
    ::testing::AssertionResult WholeFilesOnly(int& temporaries)
    {
        for (const Target& target : targets_) {
            const std::string bytes = ReadBytes(target.name);
            if (bytes != target.versions[0] && bytes != target.versions[1])
                return ::testing::AssertionFailure()
                    << target.name << " holds " << bytes.size() << " bytes that are neither version";
        }
        temporaries = 0;
        for (const std::string& name : NamesIn(".")) {
            if (IsTarget(name) || name == kRecordsLock) continue;
            if (!IsTemporaryOfTarget(name)) return ::testing::AssertionFailure() << "stray file " << name;
            ++temporaries;
        }
        return ::testing::AssertionSuccess();
    }

    bool IsTarget(const std::string& name) const
    {
        return std::any_of(targets_.begin(), targets_.end(), [&](const Target& t) { return t.name == name; });
    }

    bool IsTemporaryOfTarget(const std::string& name) const
    {
        return std::any_of(targets_.begin(), targets_.end(), [&](const Target& t) {
            const std::string prefix = t.name + ".tmp-";
            return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
        });
    }

    Saver saver_;
    std::vector<Target> targets_;
};

TEST_F(CrashSafety, AKilledSaveLeavesEachFileWholeOldOrWholeNew)
{
    const Clock::duration round = LearnVersions();
    for (const Target& target : targets_)
        ASSERT_NE(target.versions[0], target.versions[1]) << target.name << ": the versions must differ";
    ASSERT_GT(targets_[0].versions[0].size(), 40000u) << "the saved game is meant to be large";

    const unsigned seed = std::random_device {}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // Kill moments spread over two rounds of saves, so that every step of every save is hit.
    std::uniform_int_distribution<long long> delayNs(0, 2 * std::chrono::nanoseconds(round).count());
    const auto deadline = Clock::now() + kTimeBudget;
    int kills = 0, midSave = 0, temporaries = 0;
    for (; kills < kKills && Clock::now() < deadline; ++kills) {
        const int before = temporaries;
        ASSERT_TRUE(KillWhileSaving(std::chrono::nanoseconds(delayNs(rng)))) << "kill " << kills + 1;
        ASSERT_TRUE(WholeFilesOnly(temporaries)) << "after kill " << kills + 1;
        midSave += temporaries > before;
    }
    std::cout << kills << " kills, " << midSave
              << " of them in the middle of writing a file; one round of saves took "
              << std::chrono::duration_cast<std::chrono::microseconds>(round).count() << " us" << std::endl;
    EXPECT_GE(kills, 20) << "too few kills in the time given to tell anything";
}

// What a kill leaves behind must not stop the program: each file reads as one version.
TEST_F(CrashSafety, WhatAKillLeavesReadsBack)
{
    LearnVersions();
    ASSERT_TRUE(KillWhileSaving(std::chrono::milliseconds(3)));
    int temporaries = 0;
    ASSERT_TRUE(WholeFilesOnly(temporaries));

    const auto game = ReadGameFile(kSavedGame);
    EXPECT_TRUE(SamePosition(*game, saver_.Game(0)) || SamePosition(*game, saver_.Game(1)));
    const auto puzzle = ReadGameFile(kPuzzle);
    EXPECT_TRUE(puzzle->Board == saver_.Puzzle(0).Board || puzzle->Board == saver_.Puzzle(1).Board);

    TRecords records;
    records.LoadRecords();
    const auto named = std::make_unique<TGame>();
    records.SetPuzzleName(*named, kSavedGame);
    EXPECT_TRUE(named->BestSeconds == 412 || named->BestSeconds == 98) << named->BestSeconds;
}

} // namespace
} // namespace quarvel::test
