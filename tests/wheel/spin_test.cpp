// The paid spin through the real scene: the charge, the refusal, the run-up frame by frame, the
// rest on the prize's sector, the highlight and the award, and the face's layout.
#include <algorithm>
#include <cmath>

#include "wheel_fixture.h"

namespace {

using wheel_test::WheelGame;

const char* const kPowers[] = {"power_dice", "power_fire", "power_rocket", "power_hint"};

eng::Color colour_of(WheelGame& g, const std::string& name) { return g.find(name)->get<eng::Image>()->color(); }

TEST(Spin, ExactPriceSpinsAndLeavesZero) {
  WheelGame g(50);
  g.next_prize(1);
  const int32_t dice = g.power("power_dice");
  g.run("tap btn_spin");
  EXPECT_EQ(g.prefs().get("coins"), 0);
  // The charge is counted down on the display: the new balance at once, then 48, 47, ... 0.
  EXPECT_EQ(g.text("Coins_Display"), "0");
  g.frames(1);
  EXPECT_EQ(g.text("Coins_Display"), "48");
  EXPECT_EQ(g.wheel_state()["spinning"], true);
  EXPECT_EQ(g.wheel_state()["pending"], 2);
  g.frames(WheelGame::frames_to_award(1));
  EXPECT_EQ(g.text("Coins_Display"), "0");
  EXPECT_EQ(g.prefs().get("coins"), 0);
  EXPECT_EQ(g.power("power_dice"), dice + 1);
  EXPECT_EQ(g.wheel_state()["spinning"], false);
  EXPECT_EQ(g.wheel_state()["pending"], 0);
}

TEST(Spin, ShortBalanceRefuses) {
  WheelGame g(49);
  g.frames(5);
  const float angle_before = g.wheel().v.z;
  g.run("tap btn_spin");
  EXPECT_EQ(g.cues.started, (std::vector<std::string>{"roll", "note_error"}));
  EXPECT_TRUE(g.active("info"));
  EXPECT_TRUE(g.active("info_0"));
  EXPECT_TRUE(g.host->log().contains("need more coins"));
  EXPECT_FALSE(g.host->log().contains("angle_max="));
  g.frames(60);
  EXPECT_EQ(g.prefs().get("coins"), 49);
  EXPECT_EQ(g.text("Coins_Display"), "49");
  EXPECT_FALSE(g.wheel().spinning());
  EXPECT_EQ(g.wheel().v.z, angle_before);
  EXPECT_EQ(g.wheel_state()["pending"], 0);
}

// Prize 3: 6 degrees a frame from 0 through 894, then 900 (the same orientation as 180) and rest
// at 180 in the same step; the highlight and the rocket come in the next step.
TEST(Spin, RocketRunsThroughNineHundredAndRestsAtOneEighty) {
  WheelGame g(200);
  g.next_prize(3);
  const int32_t rockets = g.power("power_rocket");
  g.run("tap btn_spin");
  EXPECT_TRUE(g.host->log().contains("angle_max=900  slow_angle=180"));
  EXPECT_EQ(g.cues.started.front(), "roll");
  std::vector<float> seen{g.wheel().v.z};
  while (!g.wheel().stop_wheel && seen.size() < 400) {
    g.frames(1);
    seen.push_back(g.wheel().v.z);
  }
  std::vector<float> expected;
  for (int step = 0; step < 150; ++step) expected.push_back(6.0f * static_cast<float>(step));
  expected.push_back(180);
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(g.wheel().angle, 900);
  EXPECT_NEAR(g.find("_Wheel")->local_euler().z, 180, 1e-3);
  // Stopped, not yet awarded: the highlights are all idle and the rocket not given.
  EXPECT_EQ(colour_of(g, "win_3"), g.wheel().deactive_item);
  EXPECT_EQ(g.power("power_rocket"), rockets);
  EXPECT_EQ(g.wheel_state()["pending"], 4);
  g.frames(1);
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(colour_of(g, "win_" + std::to_string(k)), k == 3 ? g.wheel().active_item : g.wheel().deactive_item) << k;
  EXPECT_EQ(g.power("power_rocket"), rockets + 1);
  EXPECT_TRUE(g.host->log().contains("power_rocket********************2"));
  EXPECT_EQ(g.prefs().get("coins"), 150);
  const nlohmann::json w = g.wheel_state();
  EXPECT_EQ(w["spinning"], false);
  EXPECT_EQ(w["angle"], 180.0);
  EXPECT_EQ(w["prize"], 3);
  EXPECT_EQ(w["pending"], 0);
  // The next spin snaps back to 0 and resets every highlight first.
  g.next_prize(0);
  g.run("tap btn_spin");
  EXPECT_EQ(g.wheel().v.z, 0);
  EXPECT_EQ(colour_of(g, "win_3"), g.wheel().deactive_item);
}

// Each prize rests at 60 x prize on step 121 + 10 x prize and is given one step later.
TEST(Spin, EachPrizeRestsOnItsSectorAndIsGivenOnce) {
  for (int32_t prize = 0; prize < 5; ++prize) {
    SCOPED_TRACE(prize);
    WheelGame g(100);
    g.next_prize(prize);
    const int32_t before = prize > 0 ? g.power(kPowers[prize - 1]) : 0;
    g.run("tap btn_spin");
    g.frames(WheelGame::frames_to_award(prize) - 1);
    EXPECT_TRUE(g.wheel().stop_wheel);
    EXPECT_TRUE(g.wheel().spinning());
    g.frames(1);
    EXPECT_FALSE(g.wheel().spinning());
    EXPECT_EQ(g.wheel().v.z, 60.0f * static_cast<float>(prize));
    g.frames(100);
    EXPECT_EQ(g.prefs().get("coins"), prize == 0 ? 70 : 50);
    if (prize > 0) {
      EXPECT_EQ(g.power(kPowers[prize - 1]), before + 1);
    }
  }
}

// Prize 0: 20 coins counted up one by one from the balance, with the new balance shown at once.
TEST(Spin, CoinPrizeCountsUp) {
  WheelGame g(120);
  g.next_prize(0);
  g.run("tap btn_spin");
  g.frames(WheelGame::frames_to_award(0));
  EXPECT_EQ(g.prefs().get("coins"), 90);
  EXPECT_EQ(g.text("Coins_Display"), "90");
  std::vector<std::string> shown;
  for (int i = 0; i < 21; ++i) {
    g.frames(1);
    shown.push_back(g.text("Coins_Display"));
  }
  std::vector<std::string> expected;
  for (int v = 72; v <= 90; ++v) expected.push_back(std::to_string(v));
  expected.push_back("90");
  expected.push_back("90");
  EXPECT_EQ(shown, expected);
}

// Sector k of the face is under the pointer when the wheel is turned by 60 x k degrees, the
// sixth (the star, never a prize) at 300.
TEST(Face, SectorUnderThePointer) {
  WheelGame g(0);
  eng::GameObject* wheel = g.find("_Wheel");
  const eng::Vec3 pointer = g.find("wheel_pointer")->position();
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    wheel->set_local_euler({0, 0, 60.0f * static_cast<float>(k)});
    const eng::Vec3 centre = wheel->position();
    const eng::Vec3 sector = g.find("sector_" + std::to_string(k))->position();
    EXPECT_NEAR(sector.x, pointer.x, 1e-4);
    EXPECT_GT(sector.y, centre.y);
    EXPECT_GT(pointer.y, sector.y);
  }
  EXPECT_EQ(g.find("sector_5")->child_object(1)->get<eng::Image>()->picture().icon, "star");
  EXPECT_EQ(g.find("sector_3")->child_object(1)->get<eng::Image>()->picture().icon, "rocket");
  EXPECT_EQ(g.text("price"), "50");
  EXPECT_EQ(g.wheel().led_L.size(), 16u);
  EXPECT_TRUE(g.find("led_15"));
}

// The draw alone, many times: the five prizes come up alike and 300 degrees never does.
TEST(Draw, UniformOverFivePrizes) {
  eng::Random random(20261224);
  constexpr int kDraws = 10000;
  int counts[5] = {};
  for (int i = 0; i < kDraws; ++i) {
    const int32_t prize = game::wheel_spin::draw_prize(random);
    ASSERT_GE(prize, 0);
    ASSERT_LT(prize, 5);
    ASSERT_NE(game::wheel_spin::slow_angle_of(prize), 300.0f);
    ++counts[prize];
  }
  double chi2 = 0;
  for (int c : counts) chi2 += (c - kDraws / 5.0) * (c - kDraws / 5.0) / (kDraws / 5.0);
  EXPECT_LT(chi2, 18.47);  // 4 degrees of freedom, p = 0.001
}

}  // namespace
