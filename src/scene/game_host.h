#pragma once
// One running game: the log, the preference store, the random source and the scene built by the
// scene builder, with everything the console needs (state, spelling on the wheel, restart). The
// headless console, the window and the web page each drive one GameHost.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/console/console.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/scene.h"

namespace game {

struct GameOptions {
  std::string data_dir;       // where the preference file lives; empty: memory only
  uint64_t seed = 0x5eed;     // the random source's seed
  bool debug_mode = false;    // the scene's Debug_mode setting for this run
  std::string assets_dir;     // the level lists and other shipped files
};

class GameHost : public eng::ConsoleHost {
 public:
  explicit GameHost(GameOptions options);
  ~GameHost() override;

  eng::Scene& scene() override { return *scene_; }
  nlohmann::json state() override;
  std::vector<eng::ObjectId> spell_buttons(std::string_view word, std::string& error) override;
  bool restart(std::string& error) override;

  eng::Log& log() { return log_; }
  eng::PrefStore& prefs() { return *prefs_; }
  const GameOptions& options() const { return options_; }

 private:
  void launch();

  GameOptions options_;
  eng::Log log_;
  std::unique_ptr<eng::PrefStore> prefs_;
  eng::Random random_;
  std::unique_ptr<eng::Scene> scene_;
};

}  // namespace game
