#pragma once

namespace quarvel {

// A point of the world plane in which the board is laid out (one unit between neighbouring
// lattice elements) and which the plotting surface maps to pixels.
struct TWorldPoint {
    double X = 0;
    double Y = 0;
    friend bool operator==(const TWorldPoint&, const TWorldPoint&) = default;
};

} // namespace quarvel
