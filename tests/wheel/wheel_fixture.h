#pragma once
// The game at level 20 with the prize wheel's panel open, a recorder of the effect cues in the
// order they start, and a way to choose the next prize the wheel draws.
#include <string>
#include <vector>

#include "flow/pref_keys.h"
#include "scene/game_fixture.h"
#include "wheel/wheel_spin.h"

namespace wheel_test {

/// Every clip started on any source, by name, in order.
struct CueRecorder : eng::AudioDevice {
  std::vector<std::string> started;
  void play(uint64_t, const eng::ClipPtr& clip, bool, float) override { started.push_back(clip ? clip->name : ""); }
  void stop(uint64_t) override {}
};

struct WheelGame : scene_test::Game {
  CueRecorder cues;

  explicit WheelGame(int32_t coins) { open(coins); }

  /// A launch at level 20 with `coins` and two uses of every power, the language panel closed
  /// and the wheel panel open.
  void open(int32_t coins) {
    run("pref lev 20");
    for (const char* p : {game::keys::power_dice, game::keys::power_fire, game::keys::power_rocket, game::keys::power_hint})
      run(std::string("pref ") + p + " 2");
    run(std::string("pref ") + game::keys::coins + " " + std::to_string(coins));
    run("restart");
    if (active("P_lang")) run("tap btn_lang_close");
    ASSERT_EQ(run("tap btn_wheel"), "ok");
    ASSERT_TRUE(active("P_wheel"));
    scene().set_audio(&cues);
  }

  game::wheel_spin& wheel() { return *scene().component<game::wheel_spin>(gui()._Wheel); }
  nlohmann::json wheel_state() { return state()["wheel"]; }

  /// Reseeds the game's random source so that the next prize drawn is `prize`.
  void next_prize(int32_t prize) {
    for (uint64_t seed = 1;; ++seed) {
      eng::Random probe(seed);
      if (game::wheel_spin::draw_prize(probe) == prize) {
        scene().random().reseed(seed);
        return;
      }
    }
  }

  /// Frames after the tap's frame until the prize is given: the run-up ends on step 121 + 10 x
  /// prize (the first step runs in the tap's frame) and the award comes one step later.
  static int frames_to_award(int32_t prize) { return 121 + 10 * prize; }

  int32_t power(const char* key) { return prefs().get(key); }
};

}  // namespace wheel_test
