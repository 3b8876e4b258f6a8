#pragma once
// How one game run is set up: where its data and assets are, its random seed and the scene's
// Debug_mode setting.
#include <cstdint>
#include <string>

namespace game {

struct GameOptions {
  std::string data_dir;     // where the preference file lives; empty: memory only
  uint64_t seed = 0x5eed;   // the random source's seed
  bool debug_mode = false;  // the scene's Debug_mode setting for this run
  std::string assets_dir;   // the level lists and other shipped files
};

}  // namespace game
