// The busiest frame of a 7-letter level: the first of the English list with an 8 x 8 board and 10 words,
// while the finger drags across all seven letters, so the trace segments, the glow, the word
// display and every letter in its chosen look are drawn. Measures building the frame's draw list
// on the CPU, and building plus submitting it to OpenGL ES 2 in a window (run under xvfb-run
// for the GL cases; without a display they are skipped).
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdio>
#include <memory>
#include <string>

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
  }
};

GlSetup& gl() {
  static GlSetup* g = new GlSetup;
  return *g;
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
    scene.mark_changed();  // as if everything moved: the draw list is built afresh
    g.renderer->redraw(scene);
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
  }
  state.counters["draw_calls"] = g.renderer->stats().draw_calls;
  state.counters["quads"] = g.renderer->stats().quads;
}
BENCHMARK(BM_BuildAndSubmitBusiestFrame)->Unit(benchmark::kMicrosecond);

// The whole frame as the window shows it, swap included (llvmpipe rasterizes on the CPU).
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
    scene.mark_changed();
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
