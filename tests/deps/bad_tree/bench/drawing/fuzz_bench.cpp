// Breaks the rules on purpose, a folder down: the benchmarks may not use the fuzz targets.
#include "app/form_main.h"
#include "fuzz/engine_check.h"
