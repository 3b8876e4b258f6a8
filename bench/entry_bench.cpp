// Word entry at its busiest: a 7-letter wheel with a drag across all seven letters (7 segments,
// the open one following the finger), 7 sparks gliding and the 7 letters spinning after a
// shuffle. Reports the game update of one frame and the allocations made in it (a counting
// global allocator); a steady drag (the finger moving, no new letter) should allocate nothing.
#include <benchmark/benchmark.h>

#include "common/counting_alloc.h"
#include "board/animation_cell.h"
#include "economy/move_tiles.h"
#include "entry/mini_level.h"

namespace {

using entry_test::MiniLevel;

struct BusyDrag {
  MiniLevel m;
  std::vector<eng::ObjectId> sparks;
  std::vector<eng::ObjectId> far_targets;
  eng::Vec2 finger[2];
  int flip = 0;

  explicit BusyDrag(bool with_effects) {
    m.level("ABCDEFG", {{"ABCDEFG", {"0_0", "1_0", "2_0", "3_0", "4_0", "5_0", "6_0"}}});
    m.press("L_0");
    for (int i = 1; i < 7; ++i) m.move("L_" + std::to_string(i));
    // The finger wanders over the empty middle of the ring, entering no object.
    finger[0] = m.s.camera().world_to_screen(m.s.get(m.wheel)->position()) + eng::Vec2{-20, 15};
    finger[1] = finger[0] + eng::Vec2{12, -9};
    if (with_effects) {
      // Sparks that keep gliding: their targets are far off the board.
      for (int i = 0; i < 7; ++i) {
        eng::ObjectId target = m.s.create("far_" + std::to_string(i));
        m.s.get(target)->set_position({1000.0f + i, 1000, 0});
        far_targets.push_back(target);
        eng::ObjectId spark = m.s.instantiate(m.cm->effect, {}, m.cm->Letter_selected_pos[i], eng::Quat::identity());
        m.s.component<game::move_tiles>(spark)->active_move(target);
        sparks.push_back(spark);
      }
      m.data->Random_letter();
    }
    for (int i = 0; i < 4; ++i) step();  // warm the buffers
  }

  /// Keeps the busy state going: spins restarted when they end, sparks sent back.
  void refresh() {
    auto* spin = m.s.component<game::animation_cell>(m.data->_list_letters[0]);
    if (spin && spin->angle == 0) m.data->Random_letter();
    for (std::size_t i = 0; i < sparks.size(); ++i) m.s.get(sparks[i])->set_position(m.cm->Letter_selected_pos[i]);
  }

  void step() {
    m.s.input().push(eng::PointerInput::Phase::Move, finger[flip ^= 1]);
    m.s.step_frame();
  }
};

void run(benchmark::State& state, bool with_effects) {
  BusyDrag busy(with_effects);
  if (busy.m.segments().size() != 7 || !busy.m.cm->start_tap) {
    state.SkipWithError("the drag did not take all seven letters");
    return;
  }
  long allocs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    if (with_effects) {
      state.PauseTiming();
      busy.refresh();
      state.ResumeTiming();
    }
    long before = counting_alloc::allocations();
    busy.step();
    allocs += counting_alloc::allocations() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / frames : 0;
}

void BM_SteadyDrag(benchmark::State& state) { run(state, false); }
void BM_BusiestFrame(benchmark::State& state) { run(state, true); }

BENCHMARK(BM_SteadyDrag)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
