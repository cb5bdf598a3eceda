#include "clues_name.h"

#include "core/errors.h"
#include "line_list.h"
#include "puzzle_parser.h"
#include "text_hash.h"

#include <string_view>
#include <sys/stat.h>

namespace quarvel {

namespace {

constexpr std::string_view kBase32 = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kNameDigits = 11;
constexpr int kBitsPerDigit = 5;

// Rows and columns go in whole, so a 3 x 4 grid and a 4 x 3 one never share their bytes.
std::string CluesBytes(const TClueGrid& clues)
{
    std::string bytes;
    for (const int size : {clues.Rows(), clues.Cols()}) {
        bytes += static_cast<char>(size & 0xFF);
        bytes += static_cast<char>(size >> 8);
    }
    for (int i = 1; i <= clues.Rows(); ++i)
        for (int j = 1; j <= clues.Cols(); ++j)
            bytes += static_cast<char>(clues.Clue(i, j));
    return bytes;
}

// The puzzle's own files: the puzzle, a saved game and the answer file.
constexpr const char* kNameEndings[] = {".txt", "_.txt", "_Kotae.txt"};

std::string PathIn(const std::string& folder, const std::string& fileName)
{
    if (folder.empty()) return fileName;
    return folder.back() == '/' ? folder + fileName : folder + "/" + fileName;
}

bool FileExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// A file that is there but no puzzle (unreadable, damaged, a folder) is taken to be another
// puzzle's: a solve must never overwrite what it cannot tell apart.
bool HoldsClues(const std::string& path, const TClueGrid& clues)
{
    try {
        TLineList memo;
        memo.LoadFromFile(path);
        return TPuzzleParser(memo, false).Parse().Clues == clues;
    } catch (const QuarvelError&) {
        return false;
    }
}

bool NameIsFree(const std::string& folder, const std::string& name, const TClueGrid& clues)
{
    for (const char* ending : kNameEndings) {
        const std::string path = PathIn(folder, name + ending);
        if (FileExists(path) && !HoldsClues(path, clues)) return false;
    }
    return true;
}

} // namespace

std::string GeneratedNamePrefix(int rows, int cols)
{
    struct TSizeLetter {
        int Rows, Cols;
        const char* Letter;
    };
    constexpr TSizeLetter kLetters[] = {{15, 25, "G"}, {31, 45, "H"}, {50, 64, "S"}};
    std::string prefix = "Quarvel";
    for (const TSizeLetter& size : kLetters)
        if (size.Rows == rows && size.Cols == cols) prefix += size.Letter;
    return prefix + "A";
}

std::string CluesName(const std::string& prefix, const TClueGrid& clues, uint32_t salt)
{
    uint64_t hash = TextHash(CluesBytes(clues), salt);
    std::string name = prefix;
    for (int k = 0; k < kNameDigits; ++k, hash >>= kBitsPerDigit)
        name += kBase32[hash & (kBase32.size() - 1)];
    return name;
}

// Every salt that is passed over names a file of other clues, so the loop ends within as
// many tries as the folder has files; with 55 bits to a name, in practice at the first.
std::string FreeCluesName(const std::string& folder, const std::string& prefix, const TClueGrid& clues)
{
    for (uint32_t salt = 0;; ++salt) {
        std::string name = CluesName(prefix, clues, salt);
        if (NameIsFree(folder, name, clues)) return name;
    }
}

} // namespace quarvel
