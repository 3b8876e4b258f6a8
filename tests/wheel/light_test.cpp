// The light show frame by frame on a small ring, its pauses with no lamps, and its new start when
// the wheel's panel opens again.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/test_scene.h"
#include "wheel/wheel_spin.h"

namespace {

struct Ring : TestScene {
  eng::ObjectId panel, wheel_object;
  game::wheel_spin* wheel = nullptr;

  explicit Ring(int lamps) {
    panel = scene.create("panel");
    wheel_object = scene.create("_Wheel", panel);
    wheel = &scene.get(wheel_object)->add<game::wheel_spin>();
    eng::Picture off, on;
    off.shape = eng::Picture::Shape::Ring;
    on.shape = eng::Picture::Shape::Circle;
    wheel->light_ = {off, on};
    for (int i = 0; i < lamps; ++i) {
      eng::ObjectId lamp = scene.create("led_" + std::to_string(i), panel);
      scene.get(lamp)->add<eng::Image>();
      wheel->led_L.push_back({lamp});
    }
    scene.launch();
  }

  /// Each lamp as '0' or '1' by its picture, '-' before the show has set it.
  std::string pattern() const {
    std::string out;
    for (const auto& l : wheel->led_L) {
      const eng::Picture& p = l.get(scene)->picture();
      out += p == wheel->light_[1] ? '1' : p == wheel->light_[0] ? '0' : '-';
    }
    return out;
  }

  /// The frames (from the first, whose start-up begins the show, as 0) at which the pattern
  /// changed, with the new pattern.
  std::vector<std::pair<int, std::string>> changes(int frames) {
    std::vector<std::pair<int, std::string>> out;
    std::string last;
    for (int f = 0; f < frames; ++f) {
      scene.step_frame();
      if (std::string now = pattern(); now != last) out.emplace_back(f, last = now);
    }
    return out;
  }
};

// Three lamps: the alternating pattern lamp by lamp (each held n + 1 = 4 frames), its inverse,
// then the chases to 0, 1, 0 and 1 one frame a lamp, 30 frames of pause after each phase.
TEST(LightShow, SixPhasesOnThreeLamps) {
  Ring r(3);
  const std::vector<std::pair<int, std::string>> expected = {
      {0, "1--"},   {4, "10-"},   {8, "101"},                   // phase 1; pause 12 .. 42
      {42, "001"},  {46, "011"},  {50, "010"},                  // phase 2; pause 54 .. 84
      {85, "000"},                                              // phase 3 (lamp 0 is already 0); pause 87 .. 117
      {117, "100"}, {118, "110"}, {119, "111"},                 // phase 4; pause 120 .. 150
      {150, "011"}, {151, "001"}, {152, "000"},                 // phase 5; pause 153 .. 183
      {183, "100"}, {184, "110"}, {185, "111"},                 // phase 6; pause 186 .. 216
      {220, "101"},                                             // phase 1 again (lamp 0 stays 1)
      {258, "001"},                                             // phase 2 again
  };
  EXPECT_EQ(r.changes(260), expected);
}

// No lamps: the routine only waits its six half-second pauses, over and over.
TEST(LightShow, NoLampsOnlyWaitsThePauses) {
  Ring r(0);
  r.scene.step_frame();
  const int64_t begun = r.scene.frame();
  for (int pause = 1; pause <= 12; ++pause) {
    EXPECT_EQ(r.scene.scheduler().next_due(), begun + 30 * pause) << pause;
    EXPECT_EQ(r.scene.scheduler().pending(), 1u);
    r.scene.step_frames(30);
  }
}

// The routine of a closed panel is dropped; opening the panel again starts the show from its first
// phase, with one routine only, even when it opens again within a pause.
TEST(LightShow, StartsAgainWhenThePanelOpensAgain) {
  for (int closed_frames : {2, 60}) {
    SCOPED_TRACE(closed_frames);
    Ring r(3);
    r.scene.step_frames(20);  // in phase 1's pause
    r.scene.get(r.panel)->set_active(false);
    r.scene.step_frames(closed_frames);
    for (const auto& lamp : r.wheel->led_L) lamp.get(r.scene)->set_picture({});  // to see every lamp set
    r.scene.get(r.panel)->set_active(true);
    const std::vector<std::pair<int, std::string>> expected = {{0, "1--"}, {4, "10-"}, {8, "101"}};
    EXPECT_EQ(r.changes(12), expected);
    EXPECT_EQ(r.scene.scheduler().pending(), 1u);
  }
}

}  // namespace
