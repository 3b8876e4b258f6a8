// The busiest frame of a 7-letter level: the first of the English list with an 8 x 8 board and 10 words,
// while the finger drags across all seven letters, so the trace segments, the glow, the word
// display and every letter in its chosen look are drawn. Measures building the frame's draw list
// on the CPU, and building plus submitting it to OpenGL ES 2 in a window (run under xvfb-run
// for the GL cases; without a display they are skipped): drawn whole, a bare clear and swap, and
// the frames of a real drag, which redraw only where they changed. In software GL (Mesa's
// llvmpipe) a frame's CPU time is the drawing itself; the drag frame over the bare one is the
// multiple the frame costs (run with LIBGL_ALWAYS_SOFTWARE=1 under xvfb-run -a -s "-screen 0
// 1280x1024x24", --benchmark_filter=Swap --benchmark_repetitions=5).
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/desktop/glfw_window.h"
#include "platform/console/console.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/scene_painter.h"
#include "scene/game_host.h"
#include "level_pick.h"
#include "render/baked_font.h"

namespace {

game::GameOptions options() {
  game::GameOptions o;
  // The level lists of the source tree, next to this file.
  std::string here = __FILE__;
  o.assets_dir = here.substr(0, here.rfind('/')) + "/../assets";
  return o;
}

struct BusyLevel {
  game::GameHost host{options()};
  eng::Console console{host};
  BusyLevel() {
    const auto* lists = host.scene().component<game::Auto_levels>(host.roots().main_camera);
    const int level = lists ? bench::first_level_like(lists->list_levels_en, 7, 10, 8, 8) : 0;
    console.execute("pref lang 1");
    console.execute("pref lev " + std::to_string(level));
    for (const char* cmd : {"restart", "tap btn_play", "wait 1.5", "press L_0", "move L_1", "move L_2", "move L_3",
                            "move L_4", "move L_5", "move L_6"})
      console.execute(cmd);
    host.scene().camera().set_screen_size({1080, 1920});
    if (host.state()["letters"].size() != 7) std::fprintf(stderr, "render_bench: level %d did not start\n", level);
  }
};

const eng::FontAtlas& font() { return baked_font(); }

void BM_BuildBusiestFrame(benchmark::State& state) {
  BusyLevel level;
  eng::ScenePainter painter(font());
  eng::DrawList list;
  eng::Scene& scene = level.host.scene();
  for (auto _ : state) {
    painter.paint_scene(scene, list);
    painter.paint_lines(scene, scene.immediate_lines(), list);
    painter.end_frame();
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["quads"] = static_cast<double>(list.quad_count());
}
BENCHMARK(BM_BuildBusiestFrame)->Unit(benchmark::kMicrosecond);

struct GlSetup {
  eng::Log log;
  eng::GlfwWindow window;
  std::unique_ptr<eng::Renderer> renderer;
  bool ok = false;
  GlSetup() {
    eng::GlfwWindow::Config c;
    c.width = 540;
    c.height = 960;
    c.vsync = false;
    if (!window.open(c, log)) return;
    renderer = std::make_unique<eng::Renderer>(font());
    ok = renderer->init(log);
    // As the game draws in this window (drawn whole below, where a benchmark says so).
    if (ok) renderer->set_window_keeps_frame(window.keeps_frame());
  }
};

GlSetup& gl() {
  static GlSetup* g = new GlSetup;
  return *g;
}

// As if everything moved: the draw list is built afresh and drawn whole.
void all_moved(eng::Scene& scene, eng::Renderer& renderer) {
  scene.mark_changed();
  renderer.invalidate();
}

// Build and submit (the CPU side of a frame); the GPU's own work is waited for outside the timing.
void BM_BuildAndSubmitBusiestFrame(benchmark::State& state) {
  GlSetup& g = gl();
  if (!g.ok) {
    state.SkipWithError("no OpenGL ES 2 window (run under xvfb-run)");
    return;
  }
  BusyLevel level;
  eng::Scene& scene = level.host.scene();
  scene.camera().set_screen_size(g.window.framebuffer_size());
  g.renderer->set_present([] { glFlush(); });
  for (auto _ : state) {
    all_moved(scene, *g.renderer);
    g.renderer->redraw(scene);
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
  }
  state.counters["draw_calls"] = g.renderer->stats().draw_calls;
  state.counters["quads"] = g.renderer->stats().quads;
}
BENCHMARK(BM_BuildAndSubmitBusiestFrame)->Unit(benchmark::kMicrosecond);

// The window with the renderer drawing as argument 0 says: 1, straight into the window's kept
// back buffer (the desktop, where EGL keeps it, and the page); 0, into the offscreen frame it
// then copies to the window (a window that does not keep its frame). Null after a skip.
GlSetup* gl_for(benchmark::State& state) {
  GlSetup& g = gl();
  if (!g.ok) {
    state.SkipWithError("no OpenGL ES 2 window (run under xvfb-run)");
    return nullptr;
  }
  const bool kept = state.range(0) != 0;
  if (kept && !g.window.keeps_frame()) {
    state.SkipWithError("this window does not keep its back buffer");
    return nullptr;
  }
  g.renderer->set_window_keeps_frame(kept);
  return &g;
}

// A drag frame as a player makes it on the same busy level: the finger held down glides from
// letter to letter, 12 game frames a letter, out to the last and back to the first (going back
// over a letter takes it off the word), so the open trace segment and the glow move every frame,
// a letter is added or taken off every 12th. The game's own frame is not timed; the drawing of
// the frame through the renderer's real path (change check, paint, submit, swap) is.
void BM_DragFrameWithSwap(benchmark::State& state) {
  GlSetup* gp = gl_for(state);
  if (!gp) return;
  GlSetup& g = *gp;
  game::GameHost host{options()};
  eng::Console console{host};
  const auto* lists = host.scene().component<game::Auto_levels>(host.roots().main_camera);
  const int level = lists ? bench::first_level_like(lists->list_levels_en, 7, 10, 8, 8) : 0;
  console.execute("pref lang 1");
  console.execute("pref lev " + std::to_string(level));
  for (const char* cmd : {"restart", "tap btn_play", "wait 1.5"}) console.execute(cmd);
  eng::Scene& scene = host.scene();
  scene.camera().set_screen_size(g.window.framebuffer_size());
  std::vector<eng::Vec2> stops;
  for (int i = 0; i < 7; ++i) {
    const eng::GameObject* letter = scene.get(scene.find("L_" + std::to_string(i)));
    if (!letter) {
      state.SkipWithError("the level did not start");
      return;
    }
    stops.push_back(scene.camera().world_to_screen(letter->position()));
  }
  for (int i = 5; i > 0; --i) stops.push_back(stops[static_cast<std::size_t>(i)]);
  constexpr int kStepsPerLetter = 12;
  scene.input().push(eng::PointerInput::Phase::Down, stops[0]);
  host.advance(1);
  g.renderer->set_present([&g] { g.window.swap_buffers(); });
  g.renderer->invalidate();
  g.renderer->redraw(scene);
  const uint64_t presented = g.renderer->stats().frames_presented;
  std::size_t step = 0;
  uint64_t redrawn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::size_t leg = (step / kStepsPerLetter) % stops.size();
    const float t = static_cast<float>(step % kStepsPerLetter + 1) / kStepsPerLetter;
    const eng::Vec2 from = stops[leg], to = stops[(leg + 1) % stops.size()];
    scene.input().push(eng::PointerInput::Phase::Move, from + (to - from) * t);
    host.advance(1);
    ++step;
    state.ResumeTiming();
    g.renderer->draw_scene(scene);
    g.renderer->finish_frame(scene);
    redrawn += g.renderer->stats().redrawn_pixels;
  }
  state.counters["drawn"] = static_cast<double>(g.renderer->stats().frames_presented - presented) /
                            static_cast<double>(step);
  state.counters["quads"] = g.renderer->stats().quads;
  g.renderer->set_window_keeps_frame(g.window.keeps_frame());
  state.counters["redrawn_share"] = static_cast<double>(redrawn) / static_cast<double>(step) /
                                    (g.window.framebuffer_size().x * g.window.framebuffer_size().y);
}
BENCHMARK(BM_DragFrameWithSwap)
    ->ArgName("window_keeps_frame")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The whole frame as the window shows it, drawn whole, swap included (llvmpipe rasterizes on the CPU).
void BM_BusiestFrameWithSwap(benchmark::State& state) {
  GlSetup& g = gl();
  if (!g.ok) {
    state.SkipWithError("no OpenGL ES 2 window (run under xvfb-run)");
    return;
  }
  BusyLevel level;
  eng::Scene& scene = level.host.scene();
  scene.camera().set_screen_size(g.window.framebuffer_size());
  g.renderer->set_present([&g] { g.window.swap_buffers(); });
  for (auto _ : state) {
    all_moved(scene, *g.renderer);
    g.renderer->redraw(scene);
  }
}
BENCHMARK(BM_BusiestFrameWithSwap)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

// What a frame costs at the least in the same window: a clear and a swap. The busiest frame's
// figure above over this one is the drawing's own cost, as a multiple.
void BM_BareClearAndSwap(benchmark::State& state) {
  GlSetup& g = gl();
  if (!g.ok) {
    state.SkipWithError("no OpenGL ES 2 window (run under xvfb-run)");
    return;
  }
  for (auto _ : state) {
    glClearColor(0.1f, 0.1f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    g.window.swap_buffers();
  }
}
BENCHMARK(BM_BareClearAndSwap)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
