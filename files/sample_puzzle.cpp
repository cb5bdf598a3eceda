#include "sample_puzzle.h"

namespace quarvel {

// The sample puzzle the window's description carries, 15 x 25 with 117 clues of 1 to 3
// and 12 zeros. The empty 17th line is part of it: read with moves, it makes the sample
// a saved game of 0 moves and 0 seconds.
const std::string& SampleText()
{
    static const std::string text = "  15  25\r\n"
                                    "0.1...........23.1...3.1.\r\n"
                                    "..3.333333333......23..3.\r\n"
                                    "33.............3.2...3.0.\r\n"
                                    ".....112..3..131...3.....\r\n"
                                    "3.3.3...3..3......2.1...2\r\n"
                                    ".2..0.2.1..1...31..0..3.3\r\n"
                                    ".2..2...3.2..2.......13..\r\n"
                                    "1....022..3.3.3..131....3\r\n"
                                    "..31.......2..3.2...2..0.\r\n"
                                    "0.1..3..23...0..0.0.1..3.\r\n"
                                    "2...3.2......1..3...3.2.2\r\n"
                                    ".....3...132..1..222.....\r\n"
                                    ".2.1...2.3.............33\r\n"
                                    ".0..31......333333333.2..\r\n"
                                    ".3.2...2.20...........1.1\r\n"
                                    "\r\n";
    return text;
}

} // namespace quarvel
