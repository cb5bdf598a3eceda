#include "color_classes.h"

#include <numeric>
#include <utility>

namespace quarvel {

TColorClasses::TColorClasses(size_t nodes)
    : parent_(nodes)
    , parity_(nodes, 0)
    , size_(nodes, 1)
    , next_(nodes)
{
    std::iota(parent_.begin(), parent_.end(), 0);
    std::iota(next_.begin(), next_.end(), 0);
}

TColorClasses::TRoot TColorClasses::Find(int node) const
{
    int parity = 0;
    while (parent_[static_cast<size_t>(node)] != node) {
        parity ^= parity_[static_cast<size_t>(node)];
        node = parent_[static_cast<size_t>(node)];
    }
    return {node, parity};
}

int TColorClasses::Join(int a, int b, int parity)
{
    const TRoot ra = Find(a);
    const TRoot rb = Find(b);
    if (ra.root == rb.root) return (ra.parity ^ rb.parity) == parity ? kAlreadyJoined : kContradiction;
    int small = ra.root;
    int big = rb.root;
    if (size_[static_cast<size_t>(small)] > size_[static_cast<size_t>(big)]) std::swap(small, big);
    parent_[static_cast<size_t>(small)] = big;
    parity_[static_cast<size_t>(small)] = static_cast<uint8_t>(ra.parity ^ rb.parity ^ parity);
    size_[static_cast<size_t>(big)] += size_[static_cast<size_t>(small)];
    std::swap(next_[static_cast<size_t>(small)], next_[static_cast<size_t>(big)]);
    trail_.push_back(small);
    return small;
}

void TColorClasses::UndoTo(size_t mark)
{
    while (trail_.size() > mark) {
        const int small = trail_.back();
        trail_.pop_back();
        const int big = parent_[static_cast<size_t>(small)];
        size_[static_cast<size_t>(big)] -= size_[static_cast<size_t>(small)];
        std::swap(next_[static_cast<size_t>(small)], next_[static_cast<size_t>(big)]);
        parent_[static_cast<size_t>(small)] = small;
        parity_[static_cast<size_t>(small)] = 0;
    }
}

} // namespace quarvel
