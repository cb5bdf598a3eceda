#include "clues_name.h"

#include "text_hash.h"

#include <string_view>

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

} // namespace quarvel
