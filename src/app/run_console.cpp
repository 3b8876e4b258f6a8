#include "app/run_console.h"

#include <fstream>
#include <iostream>

#include "app/desktop_services.h"
#include "scene/game_host.h"

namespace app {

int run_headless(const Options& opts) {
  game::GameOptions g = game_options(opts);
  std::ifstream script;
  if (!open_script(opts, script)) return 2;
  std::istream& in = opts.script.empty() ? std::cin : script;
  game::GameHost host(g, {}, desktop_services(false));
  host.log().add_sink([](const std::string& line) { std::cerr << line << "\n"; });
  eng::Console console(host);
  std::string line;
  while (!console.quit_requested() && std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::cout << console.execute(line) << std::endl;
  }
  return 0;
}

}  // namespace app
