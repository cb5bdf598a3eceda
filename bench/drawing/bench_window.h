#pragma once

#include "app/form_main.h"

#include <QSize>

#include <memory>

namespace quarvel::bench {

// The program's main window, shown at `size` on the current platform and settled: its
// board surface exists and the start-up sample has been drawn and painted.
std::unique_ptr<TFormMain> ShowMainWindow(QSize size);
// The preferences and data folder that ShowMainWindow gives the window: a scratch folder's.
void UseScratchSettings();

// VmRSS or VmHWM of this process in kB, from /proc/self/status; -1 when unknown.
long ProcessMemoryKb(const char* field);

} // namespace quarvel::bench
