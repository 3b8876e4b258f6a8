// Pointer rules: topmost target, release to the press target, enter/left while dragging, clicks,
// a blocking panel.
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "test_scene.h"

using namespace eng;

namespace {
// Drives pointer events through a scene and compares the order in which objects receive them.
// PointerScene builds a canvas measured in panel units, and its button() gives each object an
// Image that catches the pointer and a Probe that writes "name:event" into the shared trace.
// Pushed events wait in the input queue until a frame is stepped, so a test pushes, steps and then
// reads the trace. The last tests cover a button's bound operation and the camera's canvas size.
class Probe : public ComponentOf<Probe> {
 public:
  // Not owned; it must be set before the first event arrives, because add() uses it directly.
  // PointerScene::button() does this.
  Trace* trace = nullptr;
  bool handles_pointer() const override { return true; }
  void pointer_pressed(const PointerEvent&) override { add("pressed"); }
  void pointer_entered(const PointerEvent&) override { add("entered"); }
  void pointer_left(const PointerEvent&) override { add("left"); }
  void pointer_released(const PointerEvent&) override { add("released"); }
  void pointer_clicked(const PointerEvent&) override { add("clicked"); }
  void add(const char* what) { trace->add(object().name() + ":" + what); }
};

struct PointerScene : TestScene {
  Trace trace;
  ObjectId canvas;
  // The scale makes one local unit under the canvas one panel unit. The scene is launched here, so
  // buttons join a scene that is already running.
  PointerScene() {
    canvas = scene.create("Canvas");
    scene.get(canvas)->set_local_scale({1 / Camera::kPanelPerWorld, 1 / Camera::kPanelPerWorld, 1});
    scene.launch();
  }
  // A 100 x 100 panel-unit button at panel position (x, y) from the canvas centre.
  ObjectId button(const char* name, float x, float y, ObjectId parent = {}) {
    ObjectId id = scene.create(name, parent ? parent : canvas);
    GameObject& o = *scene.get(id);
    o.set_local_position({x, y, 0});
    o.set_size({100, 100});
    o.add<Image>().set_raycast_target(true);
    o.add<Probe>().trace = &trace;
    return id;
  }
  // Screen pixel of a panel position (the headless screen is the 1080 x 1920 canvas).
  static Vec2 at(float x, float y) { return {540 + x, 960 + y}; }
};
}  // namespace

TEST(Pointer, DragEntersAndLeavesAndReleaseGoesToThePressTarget) {
  PointerScene s;
  s.button("A", -200, 0);
  s.button("B", 200, 0);
  auto& in = s.scene.input();
  in.push(PointerInput::Phase::Down, PointerScene::at(-200, 0));
  s.scene.step_frame();
  in.push(PointerInput::Phase::Move, PointerScene::at(0, 0));
  s.scene.step_frame();
  in.push(PointerInput::Phase::Move, PointerScene::at(210, 10));
  s.scene.step_frame();
  in.push(PointerInput::Phase::Up, PointerScene::at(210, 10));
  s.scene.step_frame();
  // A covers x from -250 to -150 and B from 150 to 250, so x = 0 is over neither and only leaves
  // A. The release at 210 is over B but still goes to A, and nobody is clicked.
  std::vector<std::string> want{"A:entered", "A:pressed", "A:left", "B:entered", "A:released"};
  EXPECT_EQ(s.trace.events, want);
  EXPECT_FALSE(in.held());
}

TEST(Pointer, ClickOnlyWhenReleasedOverThePressedObject) {
  PointerScene s;
  s.button("A", 0, 0);
  auto& in = s.scene.input();
  // All four events are queued before a single frame, which must deliver them in order without
  // merging any.
  in.push(PointerInput::Phase::Down, PointerScene::at(10, 10));
  in.push(PointerInput::Phase::Up, PointerScene::at(-10, -10));
  in.push(PointerInput::Phase::Down, PointerScene::at(0, 0));
  in.push(PointerInput::Phase::Up, PointerScene::at(400, 0));
  s.scene.step_frame();
  // The first release, at (-10,-10), is still within A's 50-unit half size, so it clicks. The
  // pointer then stays over A, so the second press has no new "entered". The release at x = 400 is
  // outside and gives "left" with no click.
  std::vector<std::string> want{"A:entered", "A:pressed", "A:released", "A:clicked",
                                "A:pressed", "A:left",    "A:released"};
  EXPECT_EQ(s.trace.events, want);
}

TEST(Pointer, TopmostTakesThePressAndAnActivePanelBlocksWhatIsBehind) {
  PointerScene s;
  s.button("under", 0, 0);
  ObjectId label = s.scene.create("label", s.scene.find("under"));
  s.scene.get(label)->set_size({50, 50});  // no image: takes no input, the parent gets it
  auto& in = s.scene.input();
  in.push(PointerInput::Phase::Down, PointerScene::at(0, 0));
  in.push(PointerInput::Phase::Up, PointerScene::at(0, 0));
  s.scene.step_frame();
  EXPECT_EQ(s.trace.events.at(1), "under:pressed");

  // Created after the button under the same canvas, so it lies on top. It has no Probe and takes
  // the press without leaving a trace.
  ObjectId panel = s.scene.create("stop_tap", s.canvas);
  s.scene.get(panel)->set_size({1080, 1920});
  s.scene.get(panel)->add<Image>().set_raycast_target(true);
  s.trace.events.clear();
  in.push(PointerInput::Phase::Down, PointerScene::at(0, 0));
  in.push(PointerInput::Phase::Up, PointerScene::at(0, 0));
  s.scene.step_frame();
  // Only the press is ruled out, since the button may still record that the pointer left it.
  for (const auto& e : s.trace.events) EXPECT_NE(e, "under:pressed") << "the panel takes the press";

  s.scene.get(panel)->set_active(false);
  in.push(PointerInput::Phase::Down, PointerScene::at(0, 0));
  s.scene.step_frame();
  ASSERT_FALSE(s.trace.events.empty());
  EXPECT_EQ(s.trace.events.back(), "under:pressed");
}

TEST(Pointer, ButtonCallsItsBoundOperationByName) {
  struct Target : ComponentOf<Target> {
    std::vector<bool> calls;
    void Show(bool on) { calls.push_back(on); }
    OpTable ops() const override {
      static const OpEntry t[] = {op<&Target::Show>("Show")};
      return t;
    }
  };
  PointerScene s;
  ObjectId gui = s.scene.create("GUI");
  auto& target = s.scene.get(gui)->add<Target>();
  ObjectId b = s.button("btn", 0, 0);
  s.scene.get(b)->add<Button>().bind(gui, "Show", true);
  ObjectId bad = s.button("btn_bad", 300, 0);
  // A name missing from the target's operations must end in a log line naming the button, the
  // operation and the object, not in a call.
  s.scene.get(bad)->add<Button>().bind(gui, "Nope");
  auto& in = s.scene.input();
  for (float x : {0.0f, 300.0f}) {
    in.push(PointerInput::Phase::Down, PointerScene::at(x, 0));
    in.push(PointerInput::Phase::Up, PointerScene::at(x, 0));
  }
  s.scene.step_frame();
  EXPECT_EQ(target.calls, std::vector<bool>{true});
  EXPECT_TRUE(s.log.contains("Button btn_bad: no operation named Nope on GUI"));
}

TEST(Camera, TheCanvasTakesTheScreensShapeAndHoldsTheDesign) {
  // The canvas is the smallest one of the screen's shape that holds the design, 1080 x 1920
  // upright or 1920 x 1080 in landscape. For 390 x 844 the factor is the larger of 1080/390 and
  // 1920/844, about 2.769, so the height becomes 2337.23. For 1000 x 1000 it is 1.92, giving 1920
  // x 1920.
  struct Case {
    Vec2 screen;
    Vec2 canvas;  // panel units
    bool landscape;
  };
  const Case cases[] = {
      {{1080, 1920}, {1080, 1920}, false},  // the design itself
      {{360, 640}, {1080, 1920}, false},
      {{390, 844}, {1080, 2337.23f}, false},  // taller: the extra height is canvas
      {{1000, 1000}, {1920, 1920}, false},    // square: still upright
      {{844, 390}, {2337.23f, 1080}, true},   // wide: the short side is 1080 units
      {{2000, 1920}, {2000, 1920}, false},    // only a little wider than tall: upright
  };
  for (const Case& c : cases) {
    Camera cam;
    cam.set_screen_size(c.screen);
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    EXPECT_NEAR(cam.canvas_size().x, c.canvas.x, 0.05f);
    EXPECT_NEAR(cam.canvas_size().y, c.canvas.y, 0.05f);
    EXPECT_EQ(cam.landscape(), c.landscape);
    // The whole screen shows the canvas: no bars, its corners are the screen's.
    const Vec3 corner = cam.screen_to_world(c.screen);
    EXPECT_NEAR(corner.x, c.canvas.x / 2 / Camera::kPanelPerWorld, 1e-3);
    EXPECT_NEAR(corner.y, c.canvas.y / 2 / Camera::kPanelPerWorld, 1e-3);
    const Vec3 centre = cam.screen_to_world(c.screen * 0.5f);
    EXPECT_NEAR(centre.x, 0, 1e-5);
    EXPECT_NEAR(centre.y, 0, 1e-5);
    const Vec3 w = cam.screen_to_world(cam.world_to_screen({1, -2, 0}));
    EXPECT_NEAR(w.x, 1, 1e-4);
    EXPECT_NEAR(w.y, -2, 1e-4);
  }
}
