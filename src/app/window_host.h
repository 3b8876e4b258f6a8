#pragma once
// The game in a window, as the console sees it: owns the GameHost and forwards to it, and adds
// what only a window can do (screenshots, frames that are drawn). Every scene the host builds,
// the first and each restart's, is wired to the renderer, the sound device and the window size
// before it wakes.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/console/console.h"
#include "scene/game_host.h"

namespace eng {
class Renderer;
class OpenAlDevice;
}  // namespace eng

namespace app {

class WindowHost : public eng::ConsoleHost {
 public:
  /// At once, or by the caller through game().launch_step() (the page: a task a step).
  enum class Launch { kNow, kInSteps };
  /// Builds the game and runs its first frame, undrawn (this may run on another thread than the
  /// one that draws).
  /// `services` puts in the front end's web client and address opener at each launch.
  WindowHost(game::GameOptions options, eng::Renderer& renderer, eng::OpenAlDevice& audio,
             game::GameHost::ServiceSetup services, Launch launch = Launch::kNow);
  /// From now on frames are drawn, at `framebuffer` pixels; draws the current one at once.
  void start_drawing(eng::Vec2 framebuffer);

  eng::Scene& scene() override { return game_->scene(); }
  nlohmann::json state() override { return game_->state(); }
  std::vector<eng::ObjectId> spell_buttons(std::string_view word, std::string& error) override {
    return game_->spell_buttons(word, error);
  }
  bool restart(std::string& error) override;
  bool game_command(const std::vector<std::string>& words, std::string& reply) override {
    return game_->game_command(words, reply);
  }
  bool screenshot(const std::string& path, std::string& error) override;
  /// Runs `n` game frames; only the last is drawn (if anything changed).
  void advance(int64_t n) override;

  void resize(eng::Vec2 framebuffer);
  /// The sound device opened after the scene was built (the page opens it after its first
  /// frame): the scene sounds through it from now on, its music included.
  void attach_audio();
  /// The game wants frames: the last one moved something, the pointer is held, or input waits.
  bool busy();
  /// Real-time frames: advance() then takes n / 60 s and draws every frame, as play does.
  void set_realtime(bool on) { realtime_ = on; }
  game::GameHost& game() { return *game_; }

 private:
  void wire(eng::Scene& scene);

  eng::Renderer& renderer_;
  eng::OpenAlDevice& audio_;
  eng::Vec2 framebuffer_{eng::Camera::kDesignWidth, eng::Camera::kDesignHeight};
  bool log_wired_ = false;
  bool drawing_ = false;
  bool realtime_ = false;
  std::unique_ptr<game::GameHost> game_;
};

/// Hands a window's pointer changes and key presses (since the last call) to the scene, in the
/// order they came; false when there were none.
template <typename Window>
bool forward_input(Window& window, eng::Scene& scene) {
  auto& changes = window.pointer_changes();
  auto& keys = window.key_presses();
  if (changes.empty() && keys.empty()) return false;
  for (const auto& c : changes) scene.input().push(c.phase, c.pixels);
  for (eng::Key k : keys) scene.keys().push_down(k);
  changes.clear();
  keys.clear();
  return true;
}

}  // namespace app
