#pragma once
// Breaks the rules on purpose: only the window may include the play model.
#include "play/play_model.h"
