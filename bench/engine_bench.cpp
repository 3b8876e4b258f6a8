// Engine costs: one frame of a 500-object scene, find by name, a template copy.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using namespace eng;

namespace {

// Per-frame work of a typical small component: follow a target a little each frame.
class Drifter : public ComponentOf<Drifter> {
 public:
  bool wants_update() const override { return true; }
  void update() override {
    Vec3 p = object().local_position();
    // The target is recomputed one unit ahead of the current x, so the object creeps 0.01 per
    // frame and never arrives; every measured frame has a real position change.
    object().set_local_position(move_towards(p, {p.x + 1, p.y, 0}, 0.01f));
  }
  void tick() {}
  OpTable ops() const override {
    static const OpEntry t[] = {op<&Drifter::tick>("tick")};
    return t;
  }
};

struct World {
  Log log;
  MemoryPrefs prefs;
  Random random{3};
  Scene scene{log, prefs, random};
  std::vector<Drifter*> drifters;
  World() {
    ObjectId canvas = scene.create("Canvas");
    for (int i = 0; i < 500; ++i) {
      // Every tenth object hangs under the canvas and the next nine under it: obj_37 gets obj_30
      // as parent. Parents must be created before their children, since they are found by name
      // here.
      ObjectId id = scene.create("obj_" + std::to_string(i), i % 10 == 0 ? canvas : scene.find("obj_" + std::to_string(i - i % 10)));
      GameObject& o = *scene.get(id);
      o.add<Image>();
      if (i < 150) drifters.push_back(&o.add<Drifter>());
    }
    // Launch and a first frame run here, so start-up work stays out of the timed loops.
    scene.launch();
    scene.step_frame();
  }
};

void BM_Frame500Objects(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    state.PauseTiming();
    // Keep 20 routines running and 20 delayed calls pending at every measured frame.
    while (w.scene.scheduler().pending() < 40) {
      // One pass uses drifters 0 to 19 for routines and 20 to 39 for delayed calls, so World must
      // make at least 40 drifters.
      for (int i = 0; i < 20; ++i) {
        w.drifters[i]->start_routine([]() { return Wait::next_frame(); });
        w.drifters[20 + i]->invoke("tick", 10.0f);
      }
    }
    state.ResumeTiming();
    w.scene.step_frame();
  }
}
BENCHMARK(BM_Frame500Objects);

void BM_FindByName(benchmark::State& state) {
  World w;
  int i = 0;
  std::string names[8];
  // The names run from obj_0 to obj_427, below the 500 created, so every lookup hits. They are
  // built beforehand to keep string work out of the timing.
  for (int k = 0; k < 8; ++k) names[k] = "obj_" + std::to_string(k * 61);
  for (auto _ : state) {
    benchmark::DoNotOptimize(w.scene.find(names[i++ & 7]));
  }
}
BENCHMARK(BM_FindByName);

void BM_CopyTemplateOf10(benchmark::State& state) {
  World w;
  ObjectId tmpl = w.scene.create_template("cell");
  w.scene.get(tmpl)->add<Image>();
  // Nine text children plus the root make the ten objects of one copy.
  for (int i = 0; i < 9; ++i) {
    ObjectId c = w.scene.create("part", tmpl);
    w.scene.get(c)->add<Text>().set_text("A");
  }
  ObjectId parent = w.scene.find("Canvas");
  std::vector<ObjectId> made;
  for (auto _ : state) {
    made.push_back(w.scene.instantiate(tmpl, parent, {1, 2, 0}, Quat{}));
    // Copies are cleared in untimed batches of 200, or 2000 objects, so the scene does not grow
    // with the iteration count.
    if (made.size() == 200) {
      state.PauseTiming();
      for (ObjectId id : made) w.scene.remove(id);
      w.scene.step_frame();
      made.clear();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_CopyTemplateOf10);

}  // namespace

BENCHMARK_MAIN();
