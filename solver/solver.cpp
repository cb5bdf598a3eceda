#include "solver.h"

#include "board/edge_order.h"
#include "search.h"

#include <algorithm>
#include <memory>

namespace quarvel {

TSolveResult CountSolutions(const TClueGrid& clues, std::stop_token stop)
{
    return CountSolutions(clues, TKnownEdges {}, std::move(stop));
}

TSolveResult CountSolutions(const TClueGrid& clues, const TKnownEdges& known, std::stop_token stop)
{
    auto search = std::make_unique<TSearch>(clues, std::move(stop));
    return search->Run(known);
}

namespace {
bool InLoopOrder(const TEdgePos& a, const TEdgePos& b)
{
    return BeforeInPlayOrder(a.Row, a.Col, b.Row, b.Col);
}
} // namespace

std::vector<TEdgePos> DifferingEdges(const TLoopEdges& a, const TLoopEdges& b)
{
    TLoopEdges left = a;
    TLoopEdges right = b;
    std::sort(left.begin(), left.end(), InLoopOrder);
    std::sort(right.begin(), right.end(), InLoopOrder);
    std::vector<TEdgePos> differ;
    std::set_symmetric_difference(
        left.begin(), left.end(), right.begin(), right.end(), std::back_inserter(differ), InLoopOrder);
    return differ;
}

} // namespace quarvel
