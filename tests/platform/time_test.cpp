// Frame order, waits, delayed calls by name and what happens to them when their object goes.
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "test_scene.h"

using namespace eng;

namespace {

// Writes each callback it receives into a Trace that several recorders can share, so one list
// shows the order across objects. The tag tells them apart. Both trace and tag have to be set
// before the first callback runs, because the callbacks dereference trace without a check.
class Recorder : public ComponentOf<Recorder> {
 public:
  Trace* trace = nullptr;
  std::string tag;
  bool wants_update() const override { return true; }
  bool wants_after_draw() const override { return true; }
  void start() override { trace->add(tag + ":start"); }
  bool remove_in_update = false;
  void update() override {
    trace->add(tag + ":update");
    // Asks for the object's own removal from inside its update, while the frame is still running.
    // The first test relies on this to see what the object still receives afterwards.
    if (remove_in_update) scene().remove(object_id());
  }
  void after_draw() override { trace->add(tag + ":after_draw"); }
  void on_removed() override { trace->add(tag + ":removed"); }
  void pointer_pressed(const PointerEvent&) override { trace->add(tag + ":pressed"); }
  bool handles_pointer() const override { return true; }
  void ping() { trace->add(tag + ":ping"); }
  OpTable ops() const override {
    // Publishing ping under a name is what lets invoke("ping", delay) find it.
    static const OpEntry table[] = {op<&Recorder::ping>("ping")};
    return table;
  }
};

}  // namespace

TEST(FrameOrder, PointerStartUpdateDueAfterDrawRemoval) {
  TestScene t;
  Trace trace;
  auto make = [&](const char* name) -> Recorder& {
    ObjectId id = t.scene.create(name);
    // Both objects get the same large rectangle, so the press could land on either and only the
    // drawing order decides who takes it.
    t.scene.get(id)->set_size({2000, 4000});
    t.scene.get(id)->add<Image>().set_raycast_target(true);
    auto& r = t.scene.get(id)->add<Recorder>();
    r.trace = &trace;
    r.tag = name;
    return r;
  };
  Recorder& a = make("a");
  Recorder& b = make("b");  // b is drawn over a and takes the press
  t.scene.launch();
  ObjectId b_id = b.object_id();
  b.remove_in_update = true;  // removal takes effect at the end of the frame
  a.invoke("ping", 0.0f);     // due in the next frame
  b.invoke("ping", 0.0f);     // dropped: its object is being removed when it falls due
  t.scene.input().push(PointerInput::Phase::Down, {540, 960});
  t.scene.step_frame();
  // The press arrives before either start, and both starts come before the first update. The due
  // call of a falls between the updates and after_draw. After its update b gets neither ping nor
  // after_draw, only its removal at the end.
  std::vector<std::string> want{"b:pressed", "a:start",      "b:start",  "a:update",
                                "b:update",  "a:ping", "a:after_draw", "b:removed"};
  EXPECT_EQ(trace.events, want);
  EXPECT_EQ(t.scene.get(b_id), nullptr);
}

TEST(FrameOrder, ObjectsMadeInStartAreStartedInTheSameFrame) {
  struct Maker : ComponentOf<Maker> {
    Trace* trace = nullptr;
    void start() override {
      ObjectId child = scene().create("child");
      auto& r = scene().get(child)->add<Recorder>();
      // Setting trace after add is early enough: the child's start runs later in the frame, not
      // inside add, where it would meet a null pointer.
      r.trace = trace;
      r.tag = "child";
    }
  };
  TestScene t;
  Trace trace;
  t.scene.get(t.scene.create("maker"))->add<Maker>().trace = &trace;
  t.scene.launch();
  t.scene.step_frame();
  // Guards the two indexed reads below. It asks for at least two because after_draw adds further
  // events in the same frame.
  ASSERT_GE(trace.events.size(), 2u);
  EXPECT_EQ(trace.events[0], "child:start");
  EXPECT_EQ(trace.events[1], "child:update");
}

TEST(FrameOrder, InactiveObjectsGetNoUpdateAndStartWhenActivated) {
  TestScene t;
  Trace trace;
  ObjectId parent = t.scene.create("parent");
  ObjectId id = t.scene.create("a", parent);
  auto& r = t.scene.get(id)->add<Recorder>();
  r.trace = &trace;
  r.tag = "a";
  // Only the parent is switched off. The child is never touched itself, so its silence shows that
  // activity is inherited.
  t.scene.get(parent)->set_active(false);
  t.scene.launch();
  t.scene.step_frames(3);
  EXPECT_TRUE(trace.events.empty());
  t.scene.get(parent)->set_active(true);
  t.scene.step_frame();
  std::vector<std::string> want{"a:start", "a:update", "a:after_draw"};
  EXPECT_EQ(trace.events, want);
}

// A wait and the number of frames expected to pass before the routine resumes.
struct WaitCase {
  float seconds;
  int64_t frames;
};

class WaitFrames : public ::testing::TestWithParam<WaitCase> {};

// At 60 frames a second a wait is rounded up to whole frames: 0.01 s is 0.6 of a frame and resumes
// after 1, 0.02 s is 1.2 and resumes after 2, 0.1 s is exactly 6. A wait of zero still takes one
// frame.
TEST_P(WaitFrames, RoutineResumesAtTheFirstFrameWhoseTimeHasReachedStartPlusWait) {
  TestScene t;
  ObjectId id = t.scene.create("a");
  struct Plain : ComponentOf<Plain> {};
  auto& c = t.scene.get(id)->add<Plain>();
  t.scene.launch();
  t.scene.step_frames(5);  // start from an arbitrary frame
  int64_t started = t.scene.frame();
  std::vector<int64_t> steps;
  int n = 0;
  c.start_routine([&]() {
    steps.push_back(t.scene.frame());
    // The first two calls ask for a wait and the third ends the routine, so exactly three steps
    // are recorded.
    return ++n <= 2 ? Wait::for_seconds(GetParam().seconds) : Wait::done();
  });
  ASSERT_EQ(steps.size(), 1u);  // the first step runs inside the call
  EXPECT_EQ(steps[0], started);
  // Two waits need twice the frames; the five extra would expose a fourth step.
  t.scene.step_frames(GetParam().frames * 2 + 5);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[1], started + GetParam().frames);
  EXPECT_EQ(steps[2], started + 2 * GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitFrames,
                         ::testing::Values(WaitCase{0.002f, 1}, WaitCase{0.01f, 1}, WaitCase{0.02f, 2},
                                           WaitCase{0.1f, 6}, WaitCase{0.5f, 30}, WaitCase{1.0f, 60},
                                           WaitCase{2.0f, 120}, WaitCase{0.0f, 1}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) {
                           // Adding 0.5 rounds before the cast truncates, so a product just under
                           // a whole number keeps its value. 0.5 s with 30 frames is named
                           // ms500_frames30.
                           return "ms" + std::to_string(static_cast<int>(info.param.seconds * 1000 + 0.5f)) +
                                  "_frames" + std::to_string(info.param.frames);
                         });

TEST(DelayedCalls, RunInTheOrderTheyBecameDueAndAreDroppedWithTheirObject) {
  TestScene t;
  Trace trace;
  auto make = [&](const char* name) -> Recorder& {
    auto& r = t.scene.get(t.scene.create(name))->add<Recorder>();
    r.trace = &trace;
    r.tag = name;
    return r;
  };
  Recorder& a = make("a");
  Recorder& b = make("b");
  Recorder& gone = make("gone");
  Recorder& sleeping = make("sleeping");
  t.scene.launch();
  // b asks before a for the same delay, against their order of creation, so the result shows which
  // of the two orders settles a tie.
  b.invoke("ping", 0.5f);
  a.invoke("ping", 0.5f);
  a.invoke("ping", 0.2f);
  gone.invoke("ping", 0.1f);
  sleeping.invoke("ping", 0.1f);
  // An unknown name is reported at the call, not when the delay has passed.
  a.invoke("no_such_op", 0.1f);
  EXPECT_TRUE(t.log.contains("invoke: no operation named no_such_op on a"));
  t.scene.remove(gone.object_id());
  sleeping.object().set_active(false);
  trace.events.clear();
  // 40 frames are about 0.67 s, past the longest delay of 0.5 s, which is 30 frames.
  t.scene.step_frames(40);
  std::vector<std::string> pings;
  for (auto& e : trace.events)
    if (e.find(":ping") != std::string::npos) pings.push_back(e);
  // The 0.2 s call of a comes first though it was asked for last; at 0.5 s b precedes a because it
  // asked first. The removed and the inactive object contribute nothing.
  std::vector<std::string> want{"a:ping", "b:ping", "a:ping"};
  EXPECT_EQ(pings, want);
}

TEST(Routines, StoppedOrOwnerRemovedNeverResume) {
  TestScene t;
  struct Plain : ComponentOf<Plain> {};
  auto& a = t.scene.get(t.scene.create("a"))->add<Plain>();
  auto& b = t.scene.get(t.scene.create("b"))->add<Plain>();
  t.scene.launch();
  int a_steps = 0, b_steps = 0;
  RoutineId ra = a.start_routine([&] { ++a_steps; return Wait::next_frame(); });
  b.start_routine([&] { ++b_steps; return Wait::next_frame(); });
  t.scene.step_frames(2);
  a.stop_routine(ra);
  t.scene.remove(b.object_id());
  t.scene.step_frames(5);
  // One step ran inside start_routine and one in each of the two frames, 1 + 2 = 3. The five later
  // frames add none.
  EXPECT_EQ(a_steps, 3);
  EXPECT_EQ(b_steps, 3);  // the step of the frame of removal still ran
  // Neither stopping nor removal leaves a waiting entry behind in the scheduler.
  EXPECT_EQ(t.scene.scheduler().pending(), 0u);
}
