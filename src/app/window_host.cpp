/*
 * Ties a game host to a renderer and an audio device that the caller owns and must keep alive.
 * Scenes pass through wire(), which attaches whichever outputs are ready at that moment;
 * start_drawing() and attach_audio() connect those that become ready later. The framebuffer size
 * is kept here so that a scene built by a restart gets the current one. Frames run through
 * advance(), either paced by the clock or as fast as they can be stepped.
 */
#include "app/window_host.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/backends/desktop/openal_device.h"
#include "platform/render/gl_renderer.h"
#ifndef __EMSCRIPTEN__
#include "platform/render/png_file.h"
#endif
#include "platform/scene/game_object.h"
#include "platform/ui/audio_source.h"
#include "platform/time/wait.h"

namespace app {

WindowHost::WindowHost(game::GameOptions options, eng::Renderer& renderer, eng::OpenAlDevice& audio,
                       game::GameHost::ServiceSetup services, Launch launch)
    : renderer_(renderer), audio_(audio) {
  // The host can call this while it is still being constructed, before game_ is assigned, so
  // wire() has to use the scene it is handed.
  auto wire_scene = [this](eng::Scene& s) { wire(s); };
  if (launch == Launch::kInSteps)
    game_ = std::make_unique<game::GameHost>(game::GameHost::InSteps{}, std::move(options), wire_scene,
                                             std::move(services));
  else
    game_ = std::make_unique<game::GameHost>(std::move(options), wire_scene, std::move(services));
}

// Both fields must be set before wire() reads them; otherwise the scene would get a null drawer
// and the old size.
void WindowHost::start_drawing(eng::Vec2 framebuffer) {
  drawing_ = true;
  framebuffer_ = framebuffer;
  wire(game_->scene());
  renderer_.redraw(game_->scene());
}

void WindowHost::wire(eng::Scene& s) {
  // Runs once, since a second sink after a restart would print each line twice.
  if (!log_wired_) {
    // The host's log lives as long as the host; its lines go to standard error, those written
    // while the store opened and the scene was built included.
    for (const std::string& line : s.log().recorded()) eng::Log::write_line(stderr, line);
    s.log().add_sink([](const std::string& line) { eng::Log::write_line(stderr, line); });
    log_wired_ = true;
  }
  s.set_drawer(drawing_ ? &renderer_ : nullptr);
  s.set_audio(audio_.is_open() ? &audio_ : nullptr);
  s.camera().set_screen_size(framebuffer_);
  renderer_.invalidate();
}

void WindowHost::resize(eng::Vec2 framebuffer) {
  framebuffer_ = framebuffer;
  game_->set_screen_size(framebuffer);
  renderer_.invalidate();
}

void WindowHost::attach_audio() {
  if (!audio_.is_open()) return;
  eng::Scene& s = game_->scene();
  s.set_audio(&audio_);
  // Walks the object tree with an explicit stack of ids, skipping those that no longer resolve.
  std::vector<eng::ObjectId> open(s.roots().begin(), s.roots().end());
  while (!open.empty()) {
    eng::GameObject* o = s.get(open.back());
    open.pop_back();
    if (!o) continue;
    if (auto* source = o->get<eng::AudioSource>()) source->continue_on_new_device();
    open.insert(open.end(), o->children().begin(), o->children().end());
  }
}

bool WindowHost::busy() {
  eng::Scene& s = game_->scene();
  return s.busy() || s.input().held() || s.input().has_queued() || s.keys().has_queued();
}

bool WindowHost::restart(std::string& error) {
  audio_.reset();
  return game_->restart(error);
}

bool WindowHost::screenshot(const std::string& path, std::string& error) {
#ifdef __EMSCRIPTEN__
  // The page has no files: its PNG would land in its own memory (and the writer in its download).
  (void)path;
  error = "screenshot needs the desktop window; take the browser's own of the page";
  return false;
#else
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  if (!renderer_.capture(game_->scene(), w, h, rgba)) {
    error = "the frame could not be read back";
    return false;
  }
  return eng::write_png(path, w, h, rgba, error);
#endif
}

void WindowHost::advance(int64_t n) {
  eng::Scene& s = game_->scene();
  if (realtime_) {
    auto next = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < n; ++i) {
      // Deadlines add up from the start, 16666 microseconds apart at 60 frames a second, so after
      // a 20 ms step the next wait is shorter and the pace recovers.
      next += std::chrono::microseconds(1000000 / eng::kFramesPerSecond);
      s.step_frame();
      std::this_thread::sleep_until(next);
    }
    return;
  }
  for (int64_t i = 0; i < n; ++i) {
    // With n = 3, frames 0 and 1 are suppressed and frame 2 may draw.
    renderer_.set_suppressed(i + 1 < n);
    s.step_frame();
  }
  renderer_.set_suppressed(false);
}

}  // namespace app
