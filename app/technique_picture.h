#pragma once

#include "solver/technique.h"
#include "view/board_palette.h"

#include <QImage>

namespace quarvel {

enum class TTechniqueStage { Before, After };

// A technique's fragment as the board shows it, drawn by the board's own renderer: the
// clues, the edges known before and, after, the edges that follow in the hint's colour,
// lines as the hint draws its move and crosses as it marks them; the cells and dots the
// technique looks at outlined as the hint outlines them. A side on the board's border
// shows the board's frame; any other side goes on into the board, cut off half a cell out.
QImage TechniquePicture(
    const TTechnique& technique, TTechniqueStage stage, const TBoardPalette& palette, int unit);

// The pixels of a world unit the guide draws a fragment at: small fragments larger, up to
// six cells a side in room for a pair of pictures side by side.
int TechniqueUnit(const TTechnique& technique);

} // namespace quarvel
