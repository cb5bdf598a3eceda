#pragma once
#include "board/game.h"
