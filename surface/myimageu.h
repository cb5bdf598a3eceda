#pragma once

// The drawing surface: TMyImage2 (plotting in world coordinates), TMyImage3 (with a 3-D
// view) and TMyImage, the board's surface.
#include "my_image.h"
#include "my_image2.h"
#include "my_image3.h"
