// The game binary. `wordgame --headless` runs the console on standard input (or --script FILE);
// without --headless it opens the window where a window front end is built in.
#include <cstdio>
#include <iostream>

#include "app/options.h"
#include "app/run_console.h"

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
  return app::run_headless(opts);
}
