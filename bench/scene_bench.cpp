// The level build and the level lists' loading, in the real scene.
//   BM_BuildLevel: get_level_data of a 7-letter, 10-word level on an 8 x 8 grid (the first such
//     record of the English list), the previous board cleared by the same call; then the frame
//     that removes it.
//   BM_LoadLevelLists: reading and splitting both shipped lists (2000+ records each).
//   BM_LaunchGame: a whole launch of the game scene (memory preferences).
#include <benchmark/benchmark.h>

#include "board/auto_levels.h"
#include "board/level_check.h"
#include "board/read_data.h"
#include "level_pick.h"
#include "bench_assets.h"
#include "scene/game_host.h"
#include "scene/scene_parts.h"

namespace {

using bench::assets_dir;

game::GameHost& host() {
  static game::GameHost h([] {
    game::GameOptions o;
    o.assets_dir = assets_dir();
    return o;
  }());
  return h;
}

// The level the build benchmarks use: a 7-letter, 10-word record on an 8 x 8 grid.
const int kLevel = [] {
  const auto* lists = host().scene().component<game::Auto_levels>(host().roots().main_camera);
  return lists ? bench::first_level_like(lists->list_levels_en, 7, 10, 8, 8) : 0;
}();

void BM_BuildLevel(benchmark::State& state) {
  game::GameHost& h = host();
  eng::Scene& s = h.scene();
  auto* data = s.component<game::read_Data>(h.roots().main_camera);
  s.prefs().set("lang", 1);
  if (kLevel == 0) {
    state.SkipWithError("the English list has no 7-letter, 10-word level on an 8 x 8 grid");
    return;
  }
  data->get_level_data(kLevel);
  s.step_frame();
  for (auto _ : state) {
    data->get_level_data(kLevel);
    benchmark::ClobberMemory();
    state.PauseTiming();
    s.step_frame();
    s.log().clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMicrosecond);

void BM_BuildLevelAndFrame(benchmark::State& state) {
  game::GameHost& h = host();
  eng::Scene& s = h.scene();
  auto* data = s.component<game::read_Data>(h.roots().main_camera);
  s.prefs().set("lang", 1);
  for (auto _ : state) {
    data->get_level_data(kLevel);
    s.step_frame();
    state.PauseTiming();
    s.log().clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildLevelAndFrame)->Unit(benchmark::kMicrosecond);

void BM_CheckRecord(benchmark::State& state) {
  game::GameHost& h = host();
  auto* lists = h.scene().component<game::Auto_levels>(h.roots().main_camera);
  if (kLevel == 0) {
    state.SkipWithError("the English list has no 7-letter, 10-word level on an 8 x 8 grid");
    return;
  }
  const std::string& rec = lists->list_levels_en[kLevel - 1];
  game::CheckedLevel level;
  for (auto _ : state) benchmark::DoNotOptimize(game::check_level_record(rec, level));
}
BENCHMARK(BM_CheckRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadLevelLists(benchmark::State& state) {
  eng::Log log;
  game::Auto_levels lists;
  // Every language's level list, as each is read the first time it is wanted.
  for (auto _ : state) {
    for (const auto& row : board::kLanguages) game::load_language_files({&lists, nullptr, nullptr}, row.id, assets_dir(), log);
    benchmark::DoNotOptimize(lists.list_levels_tr.size());
  }
  double records = 0;
  for (const auto& row : board::kLanguages) records += static_cast<double>(lists.list_of(row.id).size());
  state.counters["records"] = records;
}
BENCHMARK(BM_LoadLevelLists)->Unit(benchmark::kMillisecond);

// A whole launch: the scene built (clips synthesized, lists loaded), woken and its first frame run.
void BM_LaunchGame(benchmark::State& state) {
  game::GameOptions o;
  o.assets_dir = assets_dir();
  for (auto _ : state) {
    game::GameHost h(o);
    benchmark::DoNotOptimize(h.scene().frame());
  }
}
BENCHMARK(BM_LaunchGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
