#pragma once
// A file that breaks the rules on purpose: the engine must know neither the window nor Qt.
#include "app/form_main.h"
#include <QWidget>
