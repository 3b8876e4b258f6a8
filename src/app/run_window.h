#pragma once
#include "app/options.h"

namespace app {

/// Runs the game in a window: played with the mouse (or a touch screen), or driven by console
/// commands from --script (one command a frame, replies on standard output). Returns the exit
/// status; without a display it says so and returns 1.
int run_window(const Options& opts);

}  // namespace app
