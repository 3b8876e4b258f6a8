#pragma once
#include "app/options.h"

namespace app {

/// Runs the game headless: console commands from --script or standard input, one reply line each
/// on standard output; the diagnostic log goes to standard error. Returns the exit status.
int run_headless(const Options& opts);

}  // namespace app
