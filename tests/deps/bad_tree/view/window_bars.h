#pragma once
// Breaks the rules on purpose: the view must know neither the window nor a widget.
#include "app/form_main.h"
#include "board/game.h"
#include <QPoint>
#include <QScrollBar>
#include <QtWidgets/QSlider>
