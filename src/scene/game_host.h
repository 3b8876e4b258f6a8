#pragma once
// One running game: the log, the preference store, the random source and the scene built by the
// scene builder, with everything the console needs (state, spelling on the wheel, restart). The
// headless console, the window and the web page each drive one GameHost.
//
// A launch builds the scene, wakes it and runs its first frame (the start-ups), so the home screen
// is up when the host is handed out (or, launched in steps, once the last step is done). The preference store is the file "prefs.dat" in the data
// folder; without a data folder it is kept in memory and survives restart() as a file would. The
// outside services are made anew at each launch, as a new process would make them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/console/console.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "scene/game_options.h"
#include "scene/grid_scene.h"
#include "scene/scene_builder.h"

namespace game {

class GameHost : public eng::ConsoleHost {
 public:
  /// Called with each new scene after it is built and before it wakes (a window front end plugs
  /// in its drawer, audio device and screen size here; they are lost when the scene is rebuilt).
  using SceneSetup = std::function<void(eng::Scene&)>;

  /// Called with each launch's services after the local store and advert network and a recording
  /// opener are in place: a front end puts in its web client and address opener here.
  using ServiceSetup = std::function<void(eng::Services&, eng::Log&)>;

  explicit GameHost(GameOptions options, SceneSetup setup = {}, ServiceSetup services = {});
  /// Launches in steps instead of at once: the host has no scene until launch_step() has said
  /// true (a page runs each step in a task of its own, so none holds up the page for long).
  struct InSteps {};
  GameHost(InSteps, GameOptions options, SceneSetup setup = {}, ServiceSetup services = {});
  ~GameHost() override;

  eng::Scene& scene() override { return *scene_; }
  nlohmann::json state() override;
  std::vector<eng::ObjectId> spell_buttons(std::string_view word, std::string& error) override;
  bool restart(std::string& error) override;
  /// The game's own console commands: `reload-levels` (the lists again from the data folder,
  /// through Auto_levels' Create_lev), `key NAME` (a key goes down, for the dev overlay) and
  /// `service COMMAND` (drives the local store and advert network, for tests) and
  /// `clock YYYY-MM-DD` (fixes the date the game sees; `clock` alone tells it).
  bool game_command(const std::vector<std::string>& words, std::string& reply) override;

  /// Does the next step of a launch in steps (the stores and services; the scene's build; its
  /// waking and first frame); true once the scene is up, and from then on.
  bool launch_step();

  /// Saves again a store whose last save failed (at a quit, a relaunch, a page put out of sight).
  void flush_saves();

  /// The screen changed size (pixels): the camera takes it and the screens are laid out for it
  /// at once, before the next drawing.
  void set_screen_size(eng::Vec2 pixels);

  eng::Log& log() { return log_; }
  eng::PrefStore& prefs() { return *prefs_; }
  eng::Services& services() { return *services_; }
  const GameOptions& options() const { return options_; }
  const GameScene& roots() const { return roots_; }
  /// The letter-grid scene's roots (set when options().scene is "grid").
  const GridScene& grid() const { return grid_; }
  bool is_grid() const { return options_.scene == GameOptions::kGridScene; }
  /// Whether the preference store could not use the data folder and lives in memory only.
  bool prefs_in_memory() const { return prefs_in_memory_; }

  static constexpr const char* kPrefsFile = "prefs.dat";
  /// The data folder's lock file: the game that holds its lock is the folder's one writer.
  static constexpr const char* kLockFile = "wordgame.lock";
  /// The storage-area key of the local store's unacknowledged payments (GameOptions::store_area).
  static constexpr const char* kStorePaymentsKey = "wordgame.store_payments";

 private:
  void launch();
  /// The launch's first step: the preference store, the random source, the services and an
  /// empty scene.
  void launch_stores();
  std::string service_command(const std::vector<std::string>& words);
  std::string clock_command(const std::vector<std::string>& words);

  // The next step of a launch: the stores and services, the scene's build, its waking.
  enum class LaunchStep { kStores, kBuild, kWake, kDone };
  LaunchStep next_step_ = LaunchStep::kStores;
  eng::Calendar calendar_;  // the game's clock unless the options bring one; kept across launches
  GameOptions options_;
  SceneSetup setup_;
  ServiceSetup service_setup_;
  eng::Log log_;
  std::unique_ptr<eng::PrefStore> prefs_;
  bool prefs_in_memory_ = false;
  eng::Random random_;
  std::unique_ptr<eng::Services> services_;  // made anew at each launch; outlives the scene
  std::unique_ptr<eng::Scene> scene_;
  GameScene roots_;
  GridScene grid_;
};

}  // namespace game
