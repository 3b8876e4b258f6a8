#pragma once
// Command-line options of the game binary.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "scene/game_options.h"

namespace app {

struct Options {
  bool headless = false;
  bool help = false;
  bool debug_mode = false;
  std::string data_dir;     // empty: the user's data folder
  std::string script;       // empty: read commands from standard input
  std::string assets_dir;   // empty: found from the binary's location (find_assets_dir)
  uint64_t seed = 0x5eed;
  bool seed_given = false;
  int window_width = 0;     // --window WxH; 0: fitted to the screen
  int window_height = 0;
  bool play_after_script = false;  // --play: the window stays and plays once the script ends
  bool realtime = false;    // --realtime: a script's frames take real time (for sound tests)
  bool timing = false;      // --timing: start-up times on standard error
  std::string levels_dir;   // --levels-dir: start on the lists DIR/<code>/all_levels.txt, one a language
  std::string scene = "game";  // --scene game|grid
  bool dev_overlay = false;    // --dev-overlay: the developer's line overlay
  std::string dict_host;    // --dict-host HOST[:PORT]: the online dictionary probe's host
};

/// The game's settings for this run (data folder, seed, Debug_mode, assets).
game::GameOptions game_options(const Options& opts);
/// The desktop's language setting (LC_ALL, else LC_MESSAGES, else LANG), empty when none is set.
std::vector<std::string> device_languages();
/// Opens --script into `file`; false (and one line on standard error) when it cannot be read.
/// Without --script there is nothing to open and the result is true.
bool open_script(const Options& opts, std::ifstream& file);

/// Parses argv; false with `error` set on a bad option.
bool parse_options(int argc, char** argv, Options& out, std::string& error);
std::string usage();
/// The data folder: --data-dir, else $XDG_DATA_HOME/wordgame, else ~/.local/share/wordgame.
std::string default_data_dir();
/// The folder the running binary is in ("" when the system does not say).
std::string binary_dir();
/// The assets folder (when --assets is not given): the first of <binary>/../share/wordgame (an
/// installed game), <binary>/../assets (a build folder in the source tree), ./assets, the source
/// tree's at build time.
std::string find_assets_dir();

}  // namespace app
