// Reads arbitrary bytes as a puzzle code, URL or game ID. Either it is refused with a
// conversion error, or the grid read writes back to codes that read back to that grid; a
// URL written by Quarvel writes back to itself. A code read, and each code written, is
// taken for a code when it comes as one word (the test for a dropped file or the clipboard).
#include "core/errors.h"
#include "engine_check.h"
#include "files/loopy_description.h"
#include "files/puzzle_url.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace quarvel;
using quarvel::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool looksLikeCode = LooksLikePuzzleCode(text);
    for (const bool asUrl : {true, false}) {
        TCodeRead read;
        try {
            read = asUrl ? ReadPuzzleUrl(text) : TCodeRead {ReadLoopyDescription(text), 0};
        } catch (const ConvertError&) {
            continue; // refused, with its reason
        }
        const std::string url = PuzzleUrl(read.Clues);
        const TCodeRead again = ReadPuzzleUrl(url);
        Require(again.Clues == read.Clues && again.HiddenClues == 0, "the URL written reads back otherwise");
        Require(PuzzleUrl(again.Clues) == url, "a URL Quarvel wrote writes back otherwise");
        const std::string id = LoopyDescription(read.Clues);
        Require(ReadLoopyDescription(id) == read.Clues, "the game ID reads back otherwise");
        Require(LooksLikePuzzleCode(url) && LooksLikePuzzleCode(id), "a code Quarvel wrote is not taken for one");
        Require(looksLikeCode || text.find_first_of(" \t\r\n") != std::string::npos,
            "a code read whole, with no space inside, is not taken for one");
    }
    return 0;
}
