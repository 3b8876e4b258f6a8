#pragma once
// A whole game for tests: the real scene built by GameHost on a fresh data folder, the console
// that drives it, and short ways to reach its components and objects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "board/auto_levels.h"
#include "board/read_data.h"
#include "flow/gui_manager.h"
#include "platform/console/console.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scene/game_host.h"
#include "sound/audio_manager.h"

#ifndef WORDGAME_TEST_ASSETS
#define WORDGAME_TEST_ASSETS "assets"
#endif

namespace scene_test {

/// A data folder of its own, removed afterwards.
struct TempDir {
  std::string path;
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wordgame-test-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

struct Game {
  TempDir dir;
  std::unique_ptr<game::GameHost> host;
  std::unique_ptr<eng::Console> console;

  /// Settings of this run beyond the defaults (the scene, the levels folder, the overlay, the
  /// services' settings), and what completes the launch's outside services.
  using Tweak = std::function<void(game::GameOptions&)>;
  Tweak tweak;
  game::GameHost::ServiceSetup services;

  explicit Game(bool debug_mode = false) { launch(debug_mode); }
  // A template, so that a lambda without captures picks this one rather than the bool.
  template <typename F, typename = std::enable_if_t<std::is_invocable_v<F, game::GameOptions&>>>
  explicit Game(F t, game::GameHost::ServiceSetup service_setup = {})
      : tweak(std::move(t)), services(std::move(service_setup)) {
    launch(false);
  }

  /// A new launch on the same data folder (a new process, as far as the game can tell).
  void launch(bool debug_mode) {
    console.reset();
    host.reset();
    game::GameOptions o;
    o.data_dir = dir.path;
    o.assets_dir = WORDGAME_TEST_ASSETS;
    o.debug_mode = debug_mode;
    if (tweak) tweak(o);
    host = std::make_unique<game::GameHost>(o, game::GameHost::SceneSetup{}, services);
    console = std::make_unique<eng::Console>(*host);
  }

  std::string run(const std::string& command) { return console->execute(command); }
  nlohmann::json state() { return host->state(); }
  eng::Scene& scene() { return host->scene(); }
  eng::PrefStore& prefs() { return host->prefs(); }
  void frames(int n) { scene().step_frames(n); }
  /// Whether a line the game logged holds `part`.
  bool logged_part(const std::string& part) {
    for (const std::string& line : host->log().recorded())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  game::GUI_Manager& gui() { return *scene().component<game::GUI_Manager>(host->roots().gui); }
  game::read_Data& data() { return *scene().component<game::read_Data>(host->roots().main_camera); }
  game::Audio_Manager& audio() { return *scene().component<game::Audio_Manager>(host->roots().gui); }
  game::Auto_levels& lists() { return *scene().component<game::Auto_levels>(host->roots().main_camera); }

  /// The live object of that name (active or not), or null.
  eng::GameObject* find(const std::string& name) { return scene().get(scene().find_any(name)); }
  bool active(const std::string& name) {
    eng::GameObject* o = find(name);
    return o && o->active_in_hierarchy();
  }
  std::string text(const std::string& name) {
    eng::GameObject* o = find(name);
    const eng::Text* t = o ? o->get<eng::Text>() : nullptr;
    return t ? t->text() : std::string();
  }

  /// Replaces the level lists for the next builds.
  void use_levels(std::vector<std::string> en, std::vector<std::string> tr = {}) {
    lists().list_levels_en = game::LevelList(std::move(en));
    lists().list_levels_tr = game::LevelList(std::move(tr));
  }

  /// Closes the first-start language panel and starts playing.
  void play() {
    if (active("P_lang")) {
      ASSERT_EQ(run("tap btn_lang_close"), "ok");
    }
    ASSERT_EQ(run("tap btn_play"), "ok");
  }
};

}  // namespace scene_test
