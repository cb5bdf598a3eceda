#pragma once

// The main form of the program.
#include "form_main.h"
