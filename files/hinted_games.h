#pragma once

#include <cstddef>
#include <string>

namespace quarvel {

// The saved games that a hint helped, so that a game opened again still sets no record.
// The saved game's own text stays as it always was: the games are remembered apart, each
// by a 64-bit hash of its exact bytes, one in 16 hexadecimal digits a line, oldest first,
// in the file at `path`. A game saved again after another move is another text, and is
// remembered when the window adds it at that save.
class THintedGames {
public:
    static constexpr size_t kMaxGames = 4096; // the oldest are forgotten beyond

    explicit THintedGames(std::string path);

    // A missing file remembers nothing. Throws FileError for a file that is there and
    // cannot be read.
    bool Contains(const std::string& gameText) const;

    // Reads the file again, adds the game as the newest and writes the file at once; its
    // folder is made when missing. Throws FileError.
    void Add(const std::string& gameText);

private:
    std::string path_;
};

} // namespace quarvel
