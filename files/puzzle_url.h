#pragma once

#include "board/clue_grid.h"

#include <string>
#include <string_view>

namespace quarvel {

// A puzzle read from a code, with the clues whose number the code hides ('.'): they bind
// the loop to nothing, so they come in as cells without a clue.
struct TCodeRead {
    TClueGrid Clues;
    int HiddenClues = 0;
};

// The loop puzzle as the web editor's URLs carry it: "https://puzz.link/p?slither/W/H/BODY"
// (or pzv.jp/p.html?..., pzprxs.vercel.app/p?...; the scheme, host and path may be left
// out, and a trailing slash, a further query part and spaces or line breaks around are
// allowed). BODY goes through the cells row by row from the top left: a digit 0-4 is a clue,
// 5-9 the clue minus 5 and one cell without, a-e the clue minus 10 and two cells without,
// g-z a run of 1-20 cells without, '.' a clue whose number is hidden. ConvertError names
// what is wrong and where: a size outside 1..125, a 4 (Quarvel holds 0..3), a body too short
// or too long, a character that is none of these.
TCodeRead ReadPuzzleUrl(std::string_view text);

// The shortest such URL, the way the web editor itself writes it, on puzz.link.
std::string PuzzleUrl(const TClueGrid& clues);

// Whether the text looks like a URL rather than a game ID ("slither/" in it).
bool LooksLikePuzzleUrl(std::string_view text);

// Whether a text, a file's or the clipboard's, is one code rather than anything else: a single
// word (spaces and line breaks around it aside) that holds "slither/" or begins as a game ID
// does, "WxH" and its grid's parameters up to a ':'. Whether the code itself is sound is
// for the readers to say.
bool LooksLikePuzzleCode(std::string_view text);

// The name a puzzle read from a code goes by until it is saved: CluesName with the prefix
// "QuarvelP" (clues_name.h), so that the same puzzle brought in again finds its own records.
std::string PuzzleCodeName(const TClueGrid& clues);

// Either code: a URL as above or a game ID of the portable puzzle collection ("WxHt0:BODY").
TCodeRead ReadPuzzleCode(std::string_view text);

} // namespace quarvel
