#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quarvel {

// The largest puzzle, saved game or records file this program reads. A saved game of
// 125 x 125 cells with 65,535 moves stays under 1 MB, and a records file of its 65,536 lines
// of the usual 50 bytes under 3.5 MB; the rest is room for long names. Anything larger is no
// file of this program (a disk image or a film dropped by mistake) and is refused before it
// fills the memory.
constexpr size_t kLargestTextFile = 8 * 1024 * 1024;

// An ordered list of text lines, as the window's hidden memos held the puzzle text
// (MemoMondai) and the records text (MemoRecord). The lines are bytes in the Japanese
// Windows code page, exactly as they stand in the file.
class TLineList {
public:
    // Replaces every line by those of the file; the file's name is kept for messages.
    // Throws FileError naming the file and the reason: the system's, or that it is no regular
    // file (a named pipe is refused at once, never waited on) or larger than kLargestTextFile.
    void LoadFromFile(const std::string& path);

    // Replaces every line by those of `bytes`; `sourceName` says where they came from.
    void SetText(const std::string& bytes, const std::string& sourceName);

    // Writes every line followed by CR LF, replacing the file at once (see atomic_file.h).
    void SaveToFile(const std::string& path) const;

    // The text as SaveToFile writes it.
    std::string Text() const;

    int Count() const { return static_cast<int>(lines_.size()); }

    // Line `index`, counted from 0; an index at or beyond the end reads as an empty line.
    const std::string& Line(int index) const;

    // Inserts before `index` (0..Count); deletes at `index` (0..Count-1). RangeError outside.
    void Insert(int index, const std::string& line);
    void Delete(int index);

    void Clear() { lines_.clear(); }

    // The file the lines were loaded from, or what SetText was told, for error messages.
    const std::string& SourceName() const { return sourceName_; }

private:
    std::vector<std::string> lines_;
    std::string sourceName_;
};

} // namespace quarvel
