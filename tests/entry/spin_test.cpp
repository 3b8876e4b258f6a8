// The letter spin and the cell reveal frame by frame, the fire flight's cell pick, and the
// numbered animations of enable_effect.
#include <gtest/gtest.h>

#include <cmath>

#include "board/animation_cell.h"
#include "board/enable_effect.h"
#include "board/fire_pick.h"
#include "mini_level.h"
#include "platform/time/wait.h"
#include "platform/ui/animator.h"

using namespace entry_test;

namespace {

// Stands in for the fire flight: records what the cell pick tells it.
class FakeFire : public eng::ComponentOf<FakeFire, game::fire_pick> {
 public:
  eng::ObjectId target;
  bool shoot = false;
  void set_target_fire(eng::ObjectId cell) override { target = cell; }
  void set_shoot_fire() override { shoot = true; }
};

// Whether two rotations are the same turn (q and -q are one rotation).
bool same_turn(eng::Quat a, eng::Quat b) {
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  return std::fabs(std::fabs(d) - 1) < 1e-4f;
}

float label_alpha(eng::Scene& s, eng::ObjectId id) {
  return s.get(id)->child_object(0)->get<eng::Text>()->color().a;
}

TEST(LetterSpin, LabelAlphasAtTheThirtySevenStepsAndTheEndPose) {
  MiniLevel m;
  m.level("ABCD", {});
  eng::ObjectId b = m.s.find("L_1");  // at 90 degrees on the wheel
  auto* spin = m.s.get(b)->get<game::animation_cell>();
  // The expected alphas, computed as the spin computes them, in single precision.
  std::vector<float> expected;
  float a = 1;
  bool hidden = false;
  for (int k = 0; k < 37; ++k) {
    expected.push_back(a);
    if (!hidden) a -= 0.2f;
    if (a <= 0) {
      hidden = true;
      a += 0.05f;
    } else if (hidden) {
      a += 0.05f;
    }
  }
  EXPECT_NEAR(expected[5], 3e-8f, 1e-8f);
  EXPECT_NEAR(expected[6], -0.15f, 1e-6f);
  EXPECT_NEAR(expected[36], 1.35f, 1e-5f);

  spin->Letter_Rotate(0.02f);  // the first step runs inside the call
  std::vector<float> seen{label_alpha(m.s, b)};
  for (int k = 1; k < 37; ++k) {
    m.s.step_frames(eng::wait_frames(0.02f));
    seen.push_back(label_alpha(m.s, b));
  }
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_EQ(seen[k], expected[k]) << "step " << k;
  EXPECT_GT(spin->angle, 0);
  m.s.step_frames(eng::wait_frames(0.02f));
  EXPECT_EQ(spin->angle, 0);
  EXPECT_EQ(spin->a_color, 1);
  EXPECT_FALSE(spin->color_is_hide);
  // Back at its wheel angle and place; the label upright again.
  eng::GameObject* o = m.s.get(b);
  EXPECT_NEAR(o->euler().z, 90, 1e-3f);
  EXPECT_NEAR(o->position().x, spin->pos.x, 1e-4f);
  EXPECT_NEAR(o->position().y, spin->pos.y, 1e-4f);
  float label_z = o->child_object(0)->euler().z;
  EXPECT_TRUE(label_z < 1e-3f || label_z > 360 - 1e-3f);
}

TEST(LetterSpin, TwoSpinsAtOnceShareTheAngleAndEndIdleAndUpright) {
  MiniLevel m;
  m.level("AB", {});
  eng::ObjectId b = m.s.find("L_1");
  auto* spin = m.s.get(b)->get<game::animation_cell>();
  spin->Letter_Rotate(0.02f);
  spin->Letter_Rotate(0.02f);  // a second shuffle while the first spin runs
  EXPECT_EQ(spin->angle, 20);  // each step of either adds 10
  m.s.step_frames(80 * eng::wait_frames(0.02f));
  EXPECT_EQ(spin->angle, 0);
  EXPECT_EQ(spin->a_color, 1);
  EXPECT_FALSE(spin->color_is_hide);
  EXPECT_NEAR(m.s.get(b)->euler().z, 180, 1e-3f);
  EXPECT_NEAR(m.s.get(b)->position().x, spin->pos.x, 1e-4f);
}

TEST(CellReveal, ThirtySevenTurnsAboutTheVerticalAxisAfterTheExtraWait) {
  MiniLevel m;
  m.level("ABC", {{"ABC", {"0_0", "1_0", "2_0"}}});
  eng::ObjectId c = m.s.find("1_0");
  auto* spin = m.s.get(c)->get<game::animation_cell>();
  const eng::Vec3 at = m.s.get(c)->position();
  spin->waitTime_extra = 0.4f;
  spin->start_rotate_cell_(0.02f);
  m.s.step_frames(eng::wait_frames(0.4f) - 1);
  EXPECT_EQ(label_alpha(m.s, c), 0);  // nothing before the extra wait
  float total = 0;
  for (int k = 0; k < 37; ++k) {
    m.s.step_frames(k == 0 ? 1 : eng::wait_frames(0.02f));
    total += 10.0f * k;
    EXPECT_TRUE(same_turn(m.s.get(c)->rotation(), eng::Quat::angle_axis(total, {0, 1, 0}))) << "turn " << k;
    EXPECT_NEAR(label_alpha(m.s, c), 1.0f + 0.05f * k, 1e-4f);  // visible from the first turn
    EXPECT_NEAR(m.s.get(c)->position().x, at.x, 1e-4f);      // turning in place
  }
  EXPECT_EQ(total, 6660);
  m.s.step_frames(eng::wait_frames(0.02f));
  EXPECT_EQ(spin->angle, 0);
  EXPECT_TRUE(same_turn(m.s.get(c)->rotation(), eng::Quat::identity()));
}

// The board is scaled to fit after its cells' start-up (a new grid size at a level build): each
// spin still turns its object in place, never about where the object stood at start-up.
TEST(Spins, TurnInPlaceAfterTheBoardOrWheelMoved) {
  struct Case {
    const char* object;
    bool reveal;
  };
  for (Case c : {Case{"1_0", true}, Case{"L_1", false}}) {
    MiniLevel m;
    m.level("ABC", {{"ABC", {"0_0", "1_0", "2_0"}}});
    eng::GameObject* holder = m.s.get(c.reveal ? m.board : m.wheel);
    holder->set_local_scale({1.5f, 1.5f, 1});
    holder->set_local_position(holder->local_position() + eng::Vec3{80, -40, 0});
    eng::GameObject* o = m.s.get(m.s.find(c.object));
    const eng::Vec3 at = o->position();
    auto* spin = o->get<game::animation_cell>();
    if (c.reveal)
      spin->start_rotate_cell();
    else
      spin->start_rotate();
    for (int k = 0; k < 80; ++k) {
      m.s.step_frame();
      ASSERT_NEAR(o->position().x, at.x, 1e-4f) << c.object << " frame " << k;
      ASSERT_NEAR(o->position().y, at.y, 1e-4f) << c.object << " frame " << k;
    }
  }
}

TEST(CellPick, OutsideAFireFlightATapDoesNothingAndTheEntryOnlySpins) {
  MiniLevel m;
  m.level("ABC", {{"ABC", {"0_0", "1_0", "2_0"}}});
  m.press("1_0");
  m.release();
  m.s.step_frames(10);
  EXPECT_EQ(label_alpha(m.s, m.s.find("1_0")), 0);  // no free letter
  m.s.get(m.s.find("1_0"))->get<game::animation_cell>()->start_rotate_cell();
  EXPECT_EQ(m.data->lettter_cell_pos.size(), 4u);  // the reveal alone counts nothing
  m.s.step_frames(2);
  EXPECT_GT(label_alpha(m.s, m.s.find("1_0")), 0);
}

TEST(CellPick, ATapDuringAFireFlightHandsTheCellToItAndCountsIt) {
  MiniLevel m;
  m.level("ABC", {{"ABC", {"0_0", "1_0", "2_0"}}});
  eng::ObjectId fire = m.s.create("fire_");
  auto& flight = m.s.get(fire)->add<FakeFire>();
  eng::ObjectId stop_tap = m.s.create("stop_tap");
  m.press("2_0");
  m.release();
  eng::ObjectId cell = m.s.find("2_0");
  EXPECT_EQ(flight.target, cell);
  EXPECT_TRUE(flight.shoot);
  EXPECT_EQ(m.s.get(cell)->get<game::animation_cell>()->fire, fire);
  EXPECT_EQ(m.data->lettter_cell_pos, (std::vector<std::string>{"", "0_0", "1_0"}));
  EXPECT_FALSE(m.s.get(stop_tap)->active_self());
  m.s.step_frames(5);
  EXPECT_EQ(label_alpha(m.s, cell), 0);  // the flight starts the reveal, not the pick
}

TEST(CellPick, PickOfTheLastHiddenCellEndsTheLevel) {
  MiniLevel m;
  m.level("A", {{"A", {"0_0"}}});
  m.s.get(m.s.create("fire_"))->add<FakeFire>();
  m.s.get(m.s.find("0_0"))->get<game::animation_cell>()->start_rotate_cell();
  EXPECT_TRUE(m.t.log.contains("game_end "));
  EXPECT_TRUE(m.s.get(m.lev_panel)->active_self());
}

TEST(EnableEffect, PlaysFalseOneToThreeThenSwitchesOff) {
  TestScene t;
  eng::Scene& s = t.scene;
  eng::ObjectId host = s.create("effect_host");
  auto& own = s.get(host)->add<eng::Animator>();
  auto& fx = s.get(host)->add<game::enable_effect>();
  for (int k = 1; k <= 3; ++k) {
    eng::ObjectId b = s.create("block" + std::to_string(k));
    auto& anim = s.get(b)->add<eng::Animator>();
    for (int j = 1; j <= 3; ++j) anim.add_state({"false" + std::to_string(j), 0.5f, false, nullptr, {}, ""});
    anim.set_enabled(false);
    fx.block_.push_back(b);
  }
  s.launch();
  s.step_frame();
  fx.animation_on();
  EXPECT_FALSE(own.enabled());
  for (int k = 0; k < 3; ++k) {
    auto* anim = s.component<eng::Animator>(fx.block_[k]);
    EXPECT_TRUE(anim->enabled());
    EXPECT_EQ(anim->current_state(), "false" + std::to_string(k + 1));
  }
  s.step_frames(eng::wait_frames(1.0f) - 1);
  EXPECT_TRUE(s.component<eng::Animator>(fx.block_[0])->enabled());
  s.step_frame();
  for (eng::ObjectId b : fx.block_) EXPECT_FALSE(s.component<eng::Animator>(b)->enabled());
}

}  // namespace
