// The store's notices of changed values: who is told, when, and how watches end.
#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/game_object.h"
#include "test_scene.h"

using namespace eng;

namespace {

// Records each value it is told, through an operation called by name.
class Listener : public ComponentOf<Listener> {
 public:
  std::vector<int32_t> told;
  void heard(int32_t v) { told.push_back(v); }
  OpTable ops() const override {
    static const OpEntry t[] = {op<&Listener::heard>("heard")};
    return t;
  }
};

}  // namespace

TEST(PrefWatchers, TellEachChangeOfTheirKeyOnly) {
  MemoryPrefs prefs;
  std::vector<std::string> told;
  prefs.watchers().watch("music", [&](std::string_view k, int32_t v) {
    told.push_back(std::string(k) + "=" + std::to_string(v));
    return true;
  });
  prefs.set("music", 1);   // a new key
  prefs.set("music", 1);   // no change: no notice
  prefs.set("sounds", 0);  // another key
  prefs.set("music", 0);
  prefs.set("sounds", 5);
  prefs.erase_all();       // music is 0 already; nothing else is watched
  prefs.set("music", 7);
  prefs.erase_all();       // music reads 0 now
  EXPECT_EQ(told, (std::vector<std::string>{"music=1", "music=0", "music=7", "music=0"}));
}

TEST(PrefWatchers, AnEndedHandleNamesNothingEvenWhenItsSlotIsReused) {
  MemoryPrefs prefs;
  int first = 0, second = 0;
  PrefWatchId a = prefs.watchers().watch("k", [&](std::string_view, int32_t) { return ++first, true; });
  prefs.watchers().unwatch(a);
  PrefWatchId b = prefs.watchers().watch("k", [&](std::string_view, int32_t) { return ++second, true; });
  EXPECT_EQ(a.index, b.index) << "the slot is reused";
  prefs.watchers().unwatch(a);  // stale: b stays
  prefs.set("k", 1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(prefs.watchers().live(a));
  EXPECT_TRUE(prefs.watchers().live(b));
}

TEST(PrefWatchers, AWatcherMayChangeValuesAndEndWatchesWhileItIsTold) {
  MemoryPrefs prefs;
  std::vector<std::string> told;
  PrefWatchId later;
  // The first watcher ends the second one and writes another key, which is announced in turn.
  prefs.watchers().watch("a", [&](std::string_view, int32_t v) {
    told.push_back("first " + std::to_string(v));
    prefs.watchers().unwatch(later);
    prefs.set("b", v * 10);
    return true;
  });
  later = prefs.watchers().watch("a", [&](std::string_view, int32_t) { return told.push_back("second"), true; });
  prefs.watchers().watch("b", [&](std::string_view, int32_t v) {
    told.push_back("b " + std::to_string(v));
    return false;  // gone after this one
  });
  prefs.set("a", 2);
  prefs.set("a", 3);
  EXPECT_EQ(told, (std::vector<std::string>{"first 2", "b 20", "first 3"}));
  EXPECT_EQ(prefs.watchers().size(), 1u);
}

TEST(SceneWatches, CallTheOperationUntilTheObjectOrTheSceneGoes) {
  Log log;
  MemoryPrefs prefs;  // outlives the scene, as the host's store does
  Random random{1};
  {
    Scene scene{log, prefs, random};
    ObjectId kept = scene.create("kept"), removed = scene.create("removed");
    auto& k = scene.get(kept)->add<Listener>();
    scene.get(removed)->add<Listener>();
    scene.watch_pref("music", kept, "heard");
    scene.watch_pref("music", removed, "heard");
    scene.launch();
    prefs.set("music", 0);
    scene.remove(removed);
    scene.step_frame();
    prefs.set("music", 1);  // the removed object's watch ends here
    EXPECT_EQ(k.told, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(prefs.watchers().size(), 1u);
  }
  EXPECT_EQ(prefs.watchers().size(), 0u) << "a scene's watches end with it";
  prefs.set("music", 0);  // tells nobody, touches nothing freed
}
