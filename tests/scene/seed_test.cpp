// Where a run's random numbers come from: a fixed seed repeats the run at every launch and
// restart; without one, every launch and restart seeds afresh from the system's entropy.
#include <string>
#include <vector>

#include "scene/game_fixture.h"

namespace {

using scene_test::Game;

std::vector<uint64_t> draws(Game& g) {
  std::vector<uint64_t> out;
  for (int i = 0; i < 4; ++i) out.push_back(g.scene().random().next_u64());
  return out;
}

int seed_lines(Game& g) {
  int n = 0;
  for (const auto& l : g.host->log().recorded()) n += l.rfind("random: seed ", 0) == 0;
  return n;
}

TEST(Seed, AFixedSeedRepeatsTheRunAtEveryLaunchAndRestart) {
  auto seven = [](game::GameOptions& o) { o.seed = 7; };
  Game a(seven), b(seven);
  const std::vector<uint64_t> first = draws(a);
  EXPECT_EQ(draws(b), first);
  ASSERT_EQ(a.run("restart"), "ok");
  EXPECT_EQ(draws(a), first);
  EXPECT_EQ(seed_lines(a), 0);
}

TEST(Seed, WithoutOneEveryLaunchAndRestartDrawsAfresh) {
  auto entropy = [](game::GameOptions& o) { o.fixed_seed = false; };
  Game a(entropy), b(entropy);
  const std::vector<uint64_t> first = draws(a);
  EXPECT_NE(draws(b), first);
  ASSERT_EQ(a.run("restart"), "ok");
  EXPECT_NE(draws(a), first);
  EXPECT_EQ(seed_lines(a), 2);  // one a launch, to play the run again with --seed
}

}  // namespace
