#pragma once

// Breaks one rule: the print library takes the palettes of the view, not its screen drawing.
#include "view/board_palette.h"
#include "view/board_renderer.h"
