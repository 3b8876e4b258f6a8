// The game binary. `wordgame` opens the window and plays; `--script FILE` runs console commands
// in the window; `--headless` runs the console on standard input (or --script FILE) without any
// display.
#include <cstdio>
#include <iostream>

#include "app/options.h"
#include "app/run_console.h"
#include "app/run_window.h"

int main(int argc, char** argv) {
  app::Options opts;
  std::string error;
  if (!app::parse_options(argc, argv, opts, error)) {
    std::cerr << "wordgame: " << error << "\n" << app::usage();
    return 2;
  }
  if (opts.help) {
    std::cout << app::usage();
    return 0;
  }
  if (opts.headless) return app::run_headless(opts);
  return app::run_window(opts);
}
