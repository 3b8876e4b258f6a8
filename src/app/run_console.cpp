#include "app/run_console.h"

#include <fstream>
#include <iostream>

#include "app/desktop_services.h"
#include "app/folder_writer.h"
#include "scene/game_host.h"

namespace app {

int run_headless(const Options& opts) {
  game::GameOptions g = game_options(opts);
  // One writer per data folder, held until the run ends.
  std::string busy;
  const eng::FolderLock lock = lock_data_folder(g, /*read_only=*/false, busy);
  if (!busy.empty()) {
    std::cerr << "wordgame: " << busy << "; quit it first, or give this run another --data-dir\n";
    return 3;
  }
  std::ifstream script;
  if (!open_script(opts, script)) return 2;
  std::istream& in = opts.script.empty() ? std::cin : script;
  // --window WxH: the screen the layout is made for (pixels), as a window of that size would be.
  game::GameHost::SceneSetup screen;
  if (opts.window_width > 0 && opts.window_height > 0) {
    const eng::Vec2 size{static_cast<float>(opts.window_width), static_cast<float>(opts.window_height)};
    screen = [size](eng::Scene& s) { s.camera().set_screen_size(size); };
  }
  game::GameHost host(g, screen, desktop_services(false));
  // The lines of the launch (data folder, level lists) were written before this sink: they go
  // first, so standard error holds the log from its first line.
  for (const std::string& line : host.log().recorded()) std::cerr << line << "\n";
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
