#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarvel {

// Inside or outside: every cell is one or the other, the outside of the board counts as
// one more cell that is outside, and an edge is a line exactly when its two cells differ.
// These classes hold what is known of the cells' colours relative to one another: two
// cells of a class have a known parity (same colour or different). A decided edge relates
// its two cells; the clues relate cells further apart. Whenever two cells of one class
// are neighbours, the edge between them is decided, however far apart the facts came from:
// this is what sees that a region must be entered an even number of times.
//
// Union by size without path compression, so that every join can be undone exactly; the
// trees stay O(log n) deep.
class TColorClasses {
public:
    explicit TColorClasses(size_t nodes);

    struct TRoot {
        int root;
        int parity; // colour of the node xor colour of the root
    };
    TRoot Find(int node) const;

    static constexpr int kAlreadyJoined = -1;
    static constexpr int kContradiction = -2;
    // Records colour(a) xor colour(b) = parity. Returns the root of the smaller class that
    // was merged into the other, kAlreadyJoined when the parity was known already, or
    // kContradiction when the opposite was known.
    int Join(int a, int b, int parity);

    int Size(int root) const { return size_[static_cast<size_t>(root)]; }
    // The members of a class form a ring through Next. After a join, the merged class's
    // former members are the Size(merged) nodes that follow Next(its new root).
    int Next(int node) const { return next_[static_cast<size_t>(node)]; }
    int Parent(int node) const { return parent_[static_cast<size_t>(node)]; }

    size_t Mark() const { return trail_.size(); }
    void UndoTo(size_t mark);

private:
    std::vector<int> parent_;
    std::vector<uint8_t> parity_; // to the parent
    std::vector<int> size_;
    std::vector<int> next_;
    std::vector<int> trail_; // roots that were merged, latest last
};

} // namespace quarvel
