// Breaks the rules on purpose: the fuzz targets use neither the view nor Qt.
#include "files/puzzle_text.h"
#include "view/board_renderer.h"
#include <QImage>
