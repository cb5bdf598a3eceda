#include "search_state.h"

namespace quarvel {

// Records that cells a and b have the same colour (parity 0) or not (1). When that joins
// two classes, every edge between cells of the new class is decided, and the dots and
// cells around the cells that changed class look again.
bool TSearchState::Relate(int a, int b, int parity)
{
    const int merged = colors_.Join(Node(a), Node(b), parity);
    if (merged == TColorClasses::kContradiction) {
        conflictAt_ = a;
        return false;
    }
    if (merged == TColorClasses::kAlreadyJoined) return true;
    const int root = colors_.Parent(merged);
    // Taken out first: deciding edges below may join further classes and relink the rings.
    const size_t first = members_.size();
    int member = colors_.Next(root);
    for (int k = colors_.Size(merged); k > 0; --k) {
        members_.push_back(member);
        member = colors_.Next(member);
    }
    bool ok = true;
    for (size_t k = first; k < members_.size() && ok; ++k)
        ok = DecideWithin(members_[k], root);
    members_.resize(first);
    return ok;
}

// A cell that has just joined the class of `root`: its edges to cells of that class are
// decided by their parity.
bool TSearchState::DecideWithin(int member, int root)
{
    if (member == 0) {
        // The outside borders every cell and dot of the frame: they look again, as their
        // pairs with it may now be known.
        for (const int e : borderEdges_) {
            const int cell = inside_[e - Across(e)] ? e - Across(e) : e + Across(e);
            Enqueue(cell);
            Enqueue(e - Along(e));
            Enqueue(e + Along(e));
            if (state_[e] != kOpen) continue;
            const TColorClasses::TRoot found = colors_.Find(cell);
            if (found.root == root && !Assign(e, found.parity ^ colors_.Find(0).parity ? kOn : kOff))
                return false;
        }
        return true;
    }
    const int parity = colors_.Find(member).parity;
    for (const int corner : {-width_ - 1, -width_ + 1, width_ - 1, width_ + 1})
        Enqueue(member + corner);
    for (const int dir : {-width_, width_, -1, 1}) {
        const int other = member + 2 * dir;
        if (inside_[other]) Enqueue(other);
        if (state_[member + dir] != kOpen) continue;
        const TColorClasses::TRoot found = colors_.Find(Node(other));
        if (found.root == root && !Assign(member + dir, (found.parity ^ parity) ? kOn : kOff)) return false;
    }
    Enqueue(member);
    return true;
}

bool TSearchState::RelateDecided()
{
    for (const int e : edges_)
        if (state_[e] != kOpen && !Relate(e - Across(e), e + Across(e), state_[e] == kOn)) return false;
    return true;
}

} // namespace quarvel
