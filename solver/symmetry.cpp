#include "symmetry.h"

#include "core/errors.h"

#include <algorithm>
#include <array>

namespace quarvel {

namespace {

constexpr std::array<std::string_view, kSymmetryCount> kNames {
    "none", "half", "quarter", "mirror-x", "mirror-y", "mirrors", "diagonal"};

// The maps that make up the symmetry: each orbit is what they reach from a cell.
std::vector<TCellPos (*)(int, int, TCellPos)> Generators(TSymmetry symmetry)
{
    using TMap = TCellPos (*)(int, int, TCellPos);
    const TMap half = [](int rows, int cols, TCellPos c) {
        return TCellPos {rows + 1 - c.I, cols + 1 - c.J};
    };
    const TMap quarter = [](int rows, int, TCellPos c) { return TCellPos {c.J, rows + 1 - c.I}; };
    const TMap mirrorX = [](int, int cols, TCellPos c) { return TCellPos {c.I, cols + 1 - c.J}; };
    const TMap mirrorY = [](int rows, int, TCellPos c) { return TCellPos {rows + 1 - c.I, c.J}; };
    const TMap diagonal = [](int, int, TCellPos c) { return TCellPos {c.J, c.I}; };
    switch (symmetry) {
    case syNone:
        return {};
    case syHalf:
        return {half};
    case syQuarter:
        return {quarter};
    case syMirrorX:
        return {mirrorX};
    case syMirrorY:
        return {mirrorY};
    case syMirrors:
        return {mirrorX, mirrorY};
    case syDiagonal:
        return {diagonal};
    }
    return {};
}

} // namespace

std::string_view SymmetryName(TSymmetry symmetry)
{
    return kNames.at(
        static_cast<size_t>(CheckRange(static_cast<int>(symmetry), 0, kSymmetryCount - 1, "Symmetry")));
}

std::optional<TSymmetry> SymmetryNamed(std::string_view name)
{
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<TSymmetry>(found - kNames.begin());
}

bool SymmetryFits(TSymmetry symmetry, int rows, int cols)
{
    return (symmetry != syQuarter && symmetry != syDiagonal) || rows == cols;
}

std::vector<TCellPos> SymmetryOrbit(TSymmetry symmetry, int rows, int cols, TCellPos cell)
{
    std::vector<TCellPos> orbit {cell};
    const auto maps = Generators(symmetry);
    for (size_t k = 0; k < orbit.size(); ++k)
        for (const auto map : maps) {
            const TCellPos image = map(rows, cols, orbit[k]);
            if (std::find(orbit.begin(), orbit.end(), image) == orbit.end()) orbit.push_back(image);
        }
    return orbit;
}

std::vector<std::vector<TCellPos>> SymmetryOrbits(TSymmetry symmetry, int rows, int cols)
{
    // The columns must equal the rows: the range check says so in its words.
    if (!SymmetryFits(symmetry, rows, cols))
        CheckRange(cols, rows, rows, "Column count of a board with this symmetry");
    std::vector<std::vector<TCellPos>> orbits;
    std::vector<char> placed(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            if (placed[static_cast<size_t>(i - 1) * cols + (j - 1)]) continue;
            orbits.push_back(SymmetryOrbit(symmetry, rows, cols, {i, j}));
            for (const TCellPos& c : orbits.back())
                placed[static_cast<size_t>(c.I - 1) * cols + (c.J - 1)] = 1;
        }
    return orbits;
}

} // namespace quarvel
