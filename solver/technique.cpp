#include "technique.h"

#include "board/lattice.h"

#include <algorithm>

namespace quarvel {

namespace {

std::vector<TTechnique> MakeCatalogue()
{
    std::vector<TTechnique> catalogue;
    // A 0: no line on any of its sides.
    catalogue.push_back({"zero", rfEasy, 1, 1, 0, {{{2, 2}, 0}}, {},
        {{{1, 2}, esCrossed}, {{3, 2}, esCrossed}, {{2, 1}, esCrossed}, {{2, 3}, esCrossed}}, {{2, 2}}});
    // Two 3s side by side: the three edges across them are lines, and the edges that would
    // carry the middle one on are not.
    catalogue.push_back({"adjacent-3s", rfNormal, 3, 2, 0, {{{4, 2}, 3}, {{4, 4}, 3}}, {},
        {{{4, 1}, esLine}, {{4, 3}, esLine}, {{4, 5}, esLine}, {{2, 3}, esCrossed}, {{6, 3}, esCrossed}},
        {{4, 2}, {4, 4}}});
    // Two 3s corner to corner: the outer corners of both are lines.
    catalogue.push_back({"diagonal-3s", rfNormal, 2, 2, 0, {{{2, 2}, 3}, {{4, 4}, 3}}, {},
        {{{1, 2}, esLine}, {{2, 1}, esLine}, {{5, 4}, esLine}, {{4, 5}, esLine}}, {{2, 2}, {4, 4}}});
    return catalogue;
}

} // namespace

const std::vector<TTechnique>& Techniques()
{
    static const std::vector<TTechnique> catalogue = MakeCatalogue();
    return catalogue;
}

const TTechnique* TechniqueNamed(std::string_view id)
{
    const std::vector<TTechnique>& all = Techniques();
    const auto at = std::find_if(all.begin(), all.end(), [&](const TTechnique& t) { return t.Id == id; });
    return at == all.end() ? nullptr : &*at;
}

} // namespace quarvel
