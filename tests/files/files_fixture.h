#pragma once

#include "board/board_listener.h"
#include "board/game.h"
#include "core/errors.h"
#include "files/line_list.h"
#include "files/puzzle_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarvel::test {

// Each test gets a fresh folder of its own as the current folder, and the previous
// current folder back afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
    std::string previous_;
};

// What `body` returns, run in a child process without root's rights, which pass every
// permission check: as root, the child gives the current folder to the user nobody and
// becomes that user. Nothing when the rights cannot be given up.
std::optional<std::string> RunAsOrdinaryUser(const std::function<std::string()>& body);

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
std::vector<std::string> NamesIn(const std::string& folder); // sorted

// Writes down, in order, what a read tells: the engine's calls to its listener and the
// read's progress. DrawElem is only counted.
struct RecordingHost : BoardListener {
    std::vector<std::string> calls;
    int drawn = 0;
    void DrawElem(int, int) override { ++drawn; }
    void Beep() override { calls.push_back("Beep"); }
    void ShowTime(int32_t seconds) override { calls.push_back("ShowTime " + std::to_string(seconds)); }
    TReadProgress Progress();
    int Count(const std::string& call) const;
    int CountStarting(const std::string& prefix) const;
};

TLineList Memo(const std::string& bytes, const std::string& source = "test.txt");

// The text of a puzzle of that size without clues.
std::string BlankPuzzleText(int rows, int cols);

// A game read from `bytes` with moves through a silent host.
std::unique_ptr<TGame> ReadGame(const std::string& bytes, bool withMoves = true);

// The message of the E that `action` throws; a failure of the test when it throws none.
template <typename E, typename F> std::string MessageOf(F action)
{
    try {
        action();
    } catch (const E& error) {
        return error.what();
    }
    ADD_FAILURE() << "nothing was thrown";
    return "";
}

// Kind, path, line, errno, texts and numbers the same; the causes are compared by their kind.
::testing::AssertionResult SameData(const TErrorInfo& actual, const TErrorInfo& expected);

// The kind and data of the E that `action` throws; a failure of the test when it throws none.
template <typename E, typename F> TErrorInfo InfoOf(F action)
{
    try {
        action();
    } catch (const E& error) {
        return error.Info();
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

// Everything a read may change: lattice, size, counters, history, trace and clock.
::testing::AssertionResult SameGame(const TGame& a, const TGame& b);

// The 2 x 2 puzzle with a 2 in the top-left and the bottom-right cell, and the moves that
// draw its outline clockwise from the top-left corner.
extern const char* const kPuzzle901;
struct Move {
    int row, col;
};
extern const std::vector<Move> kOutline901;

} // namespace quarvel::test
