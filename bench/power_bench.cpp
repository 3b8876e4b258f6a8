// The busiest power frame, in the real scene: a dice group spinning with its three dice, three
// dice and three hint dots gliding, a rocket crossing, seven sparks gliding and the seven wheel
// letters spinning. Reports the game update of one frame (headless: no drawing) and the
// allocations made in it, which should be none once the flights are under way.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/counting_alloc.h"
#include "board/animation_cell.h"
#include "board/auto_levels.h"
#include "board/read_data.h"
#include "economy/hint_animation.h"
#include "economy/move_tiles.h"
#include "economy/rocket_animation.h"
#include "economy/throwing_dice.h"
#include "entry/controle_manager.h"
#include "flow/gui_manager.h"
#include "platform/scene/game_object.h"
#include "scene/game_host.h"

namespace {

constexpr const char* kLevel = R"({"a":["ABCDEFG,0,2","GFEDCBA,0,0"],"d":["ACG,0,2"],"o":"7,3,ABCDEFG"})";
constexpr float kForever = 1e9f;  // an angle_max no spin reaches while measured

struct BusyPowers {
  game::GameHost host{game::GameOptions{}};
  eng::Scene& s = host.scene();
  game::read_Data* data = s.component<game::read_Data>(host.roots().main_camera);
  std::vector<eng::ObjectId> gliders;  // each glides toward a far target and is sent back
  std::vector<eng::Vec3> starts;
  eng::ObjectId rocket;
  eng::Vec3 rocket_start{-5, 0, 0};

  BusyPowers() {
    auto* gui = s.component<game::GUI_Manager>(host.roots().gui);
    auto* lists = s.component<game::Auto_levels>(host.roots().main_camera);
    lists->list_levels_en = game::LevelList(std::vector<std::string>{kLevel});
    gui->Show_P_lang(false);
    gui->Start_Game();
    s.step_frame();

    // The dice group, spinning with its three dice still on it: past the launch angles, and an
    // end it does not reach.
    data->active_dices();
    if (auto* dice = s.component<game::throwing_dice>(s.find("_3Dices"))) {
      dice->angle = 301;
      dice->angle_max = kForever;
    }
    // Three dice and three hint dots gliding under "Canvas", toward targets far off the board.
    const eng::ObjectId canvas = s.find("Canvas");
    for (eng::ObjectId tpl : {data->_3Dices, data->_3hint}) {
      eng::ObjectId group = s.instantiate(tpl, canvas, {0, -3, 0}, eng::Quat::identity());
      for (eng::ObjectId piece : std::vector<eng::ObjectId>(s.get(group)->children())) {
        s.get(piece)->set_parent(canvas, true);
        glide(piece);
      }
      s.remove(group);
    }
    // Seven sparks, as a found word sends them.
    auto* cm = s.component<game::controle_manager>(host.roots().game_manager);
    for (int i = 0; i < 7; ++i)
      glide(s.instantiate(cm->effect, {}, {0.1f * static_cast<float>(i), -3, 0}, eng::Quat::identity()));
    // A rocket crossing, sent back before it lands.
    rocket = s.instantiate(data->Rocket_pref, data->_3hint_parent, rocket_start, eng::Quat::identity());
    s.component<game::rocket_animation>(rocket)->Rocket_GO_GO({5, 0, 0});
    // The seven letters spinning, without end.
    for (eng::ObjectId letter : data->_list_letters)
      if (auto* spin = s.component<game::animation_cell>(letter)) {
        spin->angle_max = kForever;
        spin->start_rotate();
      }
    for (int i = 0; i < 30; ++i) s.step_frame();  // warm the buffers
  }

  void glide(eng::ObjectId piece) {
    eng::ObjectId target = s.create("far_" + std::to_string(gliders.size()));
    s.get(target)->set_position({1000.0f + static_cast<float>(gliders.size()), 1000, 0});
    s.component<game::move_tiles>(piece)->active_move(target);
    gliders.push_back(piece);
    starts.push_back(s.get(piece)->position());
  }

  /// Keeps the flights going: pieces and the rocket sent back to where they started.
  void refresh() {
    for (std::size_t i = 0; i < gliders.size(); ++i)
      if (eng::GameObject* p = s.get(gliders[i])) p->set_position(starts[i]);
    if (eng::GameObject* r = s.get(rocket)) r->set_position(rocket_start);
  }

  bool whole() const {
    if (!s.find("_3Dices") || !s.get(rocket)) return false;
    for (eng::ObjectId g : gliders)
      if (!s.get(g) || !s.component<game::move_tiles>(g)->ismove) return false;
    return gliders.size() == 13;
  }
};

void BM_BusiestPowerFrame(benchmark::State& state) {
  BusyPowers busy;
  if (!busy.whole()) {
    state.SkipWithError("the flights were not all under way");
    return;
  }
  long allocs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    busy.refresh();
    state.ResumeTiming();
    const long before = counting_alloc::allocations();
    busy.s.step_frame();
    allocs += counting_alloc::allocations() - before;
    ++frames;
  }
  if (!busy.whole()) state.SkipWithError("a flight ended while measured");
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
}

BENCHMARK(BM_BusiestPowerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
