#pragma once
// Breaks the rules on purpose: the play model lives without Qt.
#include "solver/solver.h"
#include <QObject>
