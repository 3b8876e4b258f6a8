// Delayed calls tagged with an epoch: those made before a new epoch arrive stale, those made after
// arrive current, and a call made some other way always counts as current.
#include <gtest/gtest.h>

#include "platform/scene/call_epochs.h"
#include "platform/scene/game_object.h"
#include "test_scene.h"

namespace {

struct Caller : eng::ComponentOf<Caller> {
  eng::CallEpochs epochs;
  std::vector<std::string> ran;
  void ping() { ran.push_back(epochs.take_current(*this, "ping") ? "current" : "stale"); }
  eng::OpTable ops() const override {
    static const eng::OpEntry t[] = {eng::op<&Caller::ping>("ping")};
    return t;
  }
};

TEST(CallEpochs, CallsMadeBeforeANewEpochArriveStale) {
  TestScene t;
  Caller& c = t.scene.get(t.scene.create("caller"))->add<Caller>();
  t.scene.launch();
  c.epochs.invoke(c, "ping", 1.0f);   // due at frame 60: stale by then
  c.epochs.invoke(c, "ping", 0.5f);   // due at frame 30: stale by then
  t.scene.step_frames(10);
  c.epochs.next_epoch();
  c.epochs.invoke(c, "ping", 0.5f);   // made after the new epoch: current
  c.invoke("ping", 0.2f);             // not made through the epochs: current
  t.scene.step_frames(60);
  EXPECT_EQ(c.ran, (std::vector<std::string>{"current", "stale", "current", "stale"}));
}

}  // namespace
