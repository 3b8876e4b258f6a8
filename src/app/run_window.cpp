#include "app/run_window.h"

#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <fstream>
#include <future>
#include <iostream>

#include "app/desktop_services.h"
#include "app/folder_writer.h"
#include "app/window_host.h"
#include "platform/backends/desktop/glfw_window.h"
#include "platform/backends/desktop/openal_device.h"
#include "platform/backends/frame_pacer.h"
#include "platform/render/font_atlas.h"
#include "platform/render/gl_renderer.h"
#include "scene/game_host.h"
#include "scene/theme.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

double ms_between(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// Runs the script; true when it asked to quit (or the window was closed).
bool run_script(eng::GlfwWindow& window, WindowHost& host, std::istream& in) {
  eng::Console console(host);
  std::string line;
  while (!window.should_close() && !console.quit_requested()) {
    window.poll_events();
    window.pointer_changes().clear();  // a script plays alone: the real mouse and keys are ignored
    window.key_presses().clear();
    if (window.take_needs_redraw()) host.resize(window.framebuffer_size());
    if (!std::getline(in, line)) break;
    if (line.empty() || line[0] == '#') continue;
    std::cout << console.execute(line) << std::endl;
  }
  return console.quit_requested() || window.should_close();
}

int run_interactive(eng::GlfwWindow& window, WindowHost& host, eng::Renderer& renderer) {
  eng::FramePacer pacer;
  const auto t0 = Clock::now();
  while (!window.should_close()) {
    eng::Scene& scene = host.scene();
    if (forward_input(window, scene)) pacer.wake();
    pacer.set_hidden(window.minimised());
    bool redraw = false;
    if (window.take_needs_redraw()) {
      host.resize(window.framebuffer_size());
      redraw = true;
    }
    auto plan = pacer.plan(seconds_since(t0), scene.frame(), host.busy(), scene.scheduler().next_due());
    if (plan.frames > 0) {
      host.advance(plan.frames);
      window.poll_events();
      continue;
    }
    if (redraw) renderer.redraw(scene);
    window.wait_events(plan.wait);
  }
  return 0;
}

}  // namespace

int run_window(const Options& opts) {
  const auto t_start = Clock::now();
  game::GameOptions g = game_options(opts);
  // One writer per data folder, held until the window closes; a second window plays unsaved.
  std::string busy;
  const eng::FolderLock lock = lock_data_folder(g, /*read_only=*/true, busy);
  std::ifstream script;
  if (!open_script(opts, script)) return 2;

  eng::Log boot_log;
  boot_log.add_sink([](const std::string& line) { std::cerr << line << "\n"; });
  // Start-up runs three ways at once: the font is baked on one thread, the sound device opened
  // and the scene built (with its clips) on another, while this thread opens the window and its
  // GL context (GLFW wants the main thread). Nothing is drawn before all three are done.
  eng::FontAtlas font;
  auto baked = std::async(std::launch::async, [&font, &boot_log] {
    if (font.load_file(eng::FontAtlas::kDefaultFont, boot_log)) font.bake(eng::FontAtlas::game_glyph_set());
    return Clock::now();
  });
  eng::OpenAlDevice audio;
  eng::Renderer renderer(font);
  auto built = std::async(std::launch::async, [&] {
    audio.open(boot_log);
    return std::make_unique<WindowHost>(g, renderer, audio, desktop_services(true));
  });

  eng::GlfwWindow window;
  eng::GlfwWindow::Config wc;
  wc.width = opts.window_width;
  wc.height = opts.window_height;
  wc.vsync = opts.script.empty();
  wc.title = "WORD RING";  // the game's name as its home screen shows it
  bool opened = window.open(wc, boot_log) && renderer.init(boot_log);
  const auto t_window = Clock::now();
  const auto t_font = baked.get();
  std::unique_ptr<WindowHost> host = built.get();
  const auto t_scene = Clock::now();
  if (!opened) {
    std::cerr << "wordgame: no OpenGL ES 2 window could be opened; run with --headless to play without a display\n";
    return 1;
  }
  renderer.set_present([&window] { window.swap_buffers(); });
  renderer.set_window_keeps_frame(window.keeps_frame());
  renderer.set_clear_colors(theme::kLetterbox, theme::kBackgroundBottom);
  host->start_drawing(window.framebuffer_size());
  host->set_realtime(opts.realtime);
#ifdef __GLIBC__
  // Start-up (shader compilation in a software GL, the level lists, the font) leaves freed heap
  // behind; give it back to the system before play settles in.
  malloc_trim(0);
#endif
  const auto t_first = Clock::now();
  if (opts.timing) {
    auto epoch_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::cerr << "timing: first frame " << ms_between(t_start, t_first) << " ms after main (window and GL "
              << ms_between(t_start, t_window) << ", font " << ms_between(t_start, t_font) << ", sound and scene "
              << ms_between(t_start, t_scene) << "); epoch_ns " << epoch_ns << "\n";
  }
  if (!opts.script.empty()) {
    bool quit = run_script(window, *host, script);
    if (quit || !opts.play_after_script) return 0;
    host->set_realtime(false);
    window.set_vsync(true);
  }
  return run_interactive(window, *host, renderer);
}

}  // namespace app
