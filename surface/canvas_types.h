#pragma once

#include "core/colors.h"

#include <cstdint>

namespace quarvel {

// Brush styles of the canvas.
using TBrushStyle = uint8_t;
constexpr TBrushStyle bsSolid = 0;
constexpr TBrushStyle bsClear = 1;

// Font pitch: fixed pitch selects IPAGothic, anything else its proportional sibling IPAPGothic.
using TFontPitch = uint8_t;
constexpr TFontPitch fpDefault = 0;
constexpr TFontPitch fpVariable = 1;
constexpr TFontPitch fpFixed = 2;

// A set of font styles, one bit each.
using TFontStyles = uint8_t;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;

// What reading a pixel outside the canvas gives: no colour value can look like this.
constexpr TColor kNoPixel = 0xFFFFFFFF;

} // namespace quarvel
