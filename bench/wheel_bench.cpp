// The prize wheel's panel in the real scene (memory preferences), at level 20 with coins to spare.
//   BM_SpinFrame: one game frame of a spin with the light show running (the run-up, the coin
//     count-down of the charge, the lamps); a new spin is paid for whenever one has given its prize.
//     Reports the allocations made in the measured frames.
//   BM_IdleWheelPanel: one frame of the open panel after its spin has ended; reports how many of
//     the frames changed what is drawn, and in how many a lamp changed its picture: a frame is
//     drawn only when something changed, so the two should be equal.
#include <benchmark/benchmark.h>

#include "common/counting_alloc.h"
#include "bench_assets.h"
#include "flow/gui_manager.h"
#include "flow/pref_keys.h"
#include "scene/game_host.h"
#include "wheel/wheel_spin.h"

namespace {

using bench::assets_dir;

struct WheelPanel {
  game::GameHost host{[] {
    game::GameOptions o;
    o.assets_dir = assets_dir();
    return o;
  }()};
  eng::Scene& s = host.scene();
  game::GUI_Manager& gui = *s.component<game::GUI_Manager>(host.roots().gui);
  game::wheel_spin& wheel = *s.component<game::wheel_spin>(gui._Wheel);

  WheelPanel() {
    s.prefs().set(game::keys::coins, 1000000);
    gui.PLayer_lev = 20;
    gui.Show_P_wheel(true);
    s.step_frames(5);
  }
  std::vector<eng::Picture> lamps() const {
    std::vector<eng::Picture> out;
    for (const auto& l : wheel.led_L) out.push_back(l.get(s)->picture());
    return out;
  }
};

void BM_SpinFrame(benchmark::State& state) {
  WheelPanel w;
  long allocs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    if (!w.wheel.spinning()) {
      state.PauseTiming();
      w.s.log().clear();
      w.gui.spin_wheel();
      state.ResumeTiming();
    }
    const long before = counting_alloc::allocations();
    w.s.step_frame();
    allocs += counting_alloc::allocations() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_SpinFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleWheelPanel(benchmark::State& state) {
  WheelPanel w;
  w.gui.spin_wheel();
  while (w.wheel.spinning()) w.s.step_frame();
  w.s.step_frames(120);  // the award's count-up has ended
  int64_t frames = 0, drawn = 0, lamp_frames = 0;
  std::vector<eng::Picture> last = w.lamps();
  for (auto _ : state) {
    const uint64_t changes = w.s.change_count();
    w.s.step_frame();
    state.PauseTiming();
    ++frames;
    if (w.s.change_count() != changes) ++drawn;
    std::vector<eng::Picture> now = w.lamps();
    if (now != last) ++lamp_frames;
    last = std::move(now);
    state.ResumeTiming();
  }
  state.counters["drawn_frames"] = static_cast<double>(drawn);
  state.counters["lamp_change_frames"] = static_cast<double>(lamp_frames);
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_IdleWheelPanel)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace

BENCHMARK_MAIN();
