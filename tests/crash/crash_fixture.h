#pragma once

#include "board/game.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace quarvel::test {

// Each test runs in a fresh folder of its own as the current folder, removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::string folder_;
    std::string previous_;
};

std::string ReadBytes(const std::string& path);
std::vector<std::string> NamesIn(const std::string& folder); // sorted

// A 50 x 64 puzzle with random clues and `moves` moves of random play, made through the
// ordinary reader and edge moves, with a clock of a few hours.
std::unique_ptr<TGame> LargeSavedGame(std::mt19937& rng, int moves);

// `lines` record lines in the order the records file keeps.
std::string RecordsText(int lines);

// Reads a puzzle file or saved game with moves, as the playing panel's Open does.
std::unique_ptr<TGame> ReadGameFile(const std::string& path);

// Same lattice, history and elapsed time.
bool SamePosition(const TGame& a, const TGame& b);

} // namespace quarvel::test
