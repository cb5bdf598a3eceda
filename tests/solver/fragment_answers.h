#pragma once

#include "solver/technique.h"

#include <cstdint>
#include <vector>

namespace quarvel::test {

// Every way the loop can pass through a technique's fragment: each dot of the fragment has
// two lines or none, counting the edges that leave the fragment on the sides that go on
// into the board; each clue has its lines; the given edges are as given. On a fragment
// that goes on into the board no closed loop lies wholly inside it (the loop goes beyond);
// a fragment bordered on all four sides is a whole board and holds exactly one loop. Every
// answer of every board that holds the fragment passes through it in one of these ways, so
// what all of them agree on follows. Brute force, nothing shared with the solver.
struct TFragmentAnswers {
    long Ways = 0;
    // The fragment's edges that all ways agree on, with their state (not the given ones).
    std::vector<TTechniqueEdge> Agreed;
};

TFragmentAnswers FragmentAnswers(const TTechnique& technique);

// The ways to set the edges around the technique's marked clues and dots that meet them all,
// with the given edges, as a hint that names them claims: nothing else counts, not even the loop.
TFragmentAnswers MarkedAnswers(const TTechnique& technique);

} // namespace quarvel::test
