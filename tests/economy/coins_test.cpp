// The coin wallet and its counter, frame by frame, through the real scene's coin display.
#include <algorithm>

#include "economy/coins_count.h"
#include "scene/game_fixture.h"

namespace {

using scene_test::Game;

struct Wallet : Game {
  std::string shown() { return text("Coins_Display"); }
  void set_balance(int32_t coins) {
    prefs().set("coins", coins);
    gui().Update_Display_coins();
  }
  /// The display after the call and after each following frame, until `frames` have run.
  std::vector<std::string> record(int frames) {
    std::vector<std::string> out{shown()};
    for (int i = 0; i < frames; ++i) {
      this->frames(1);
      out.push_back(shown());
    }
    return out;
  }
};

std::vector<std::string> numbers(int from, int to, int step) {
  std::vector<std::string> out;
  for (int v = from; step > 0 ? v <= to : v >= to; v += step) out.push_back(std::to_string(v));
  return out;
}

TEST(Wallet, CheckCoins) {
  Wallet g;
  const int32_t cases[][3] = {{100, 100, 1}, {99, 100, 0}, {0, 0, 1}, {250, 100, 1}};
  for (const auto& c : cases) {
    g.prefs().set("coins", c[0]);
    EXPECT_EQ(g.gui().check_coins(c[1]), c[2] == 1) << c[0] << " " << c[1];
  }
  g.prefs().erase_all();
  EXPECT_TRUE(g.gui().check_coins(0));
  EXPECT_FALSE(g.gui().check_coins(1));
}

// What the display shows right after the call (with the caller's Update_Display_coins) and then
// at each frame, and the stored balance.
TEST(Wallet, CountsFrameByFrame) {
  struct Case {
    const char* name;
    int32_t balance, amount;
    void (game::GUI_Manager::*op)(int32_t);
    std::vector<std::string> expected;  // first entry: after the call
    int32_t stored;
  };
  auto add_then = [](std::vector<std::string> first, std::vector<std::string> rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  };
  const Case cases[] = {
      {"add 100 to 200", 200, 100, &game::GUI_Manager::add_coins, add_then({"300"}, numbers(202, 300, 1)), 300},
      {"add 0", 200, 0, &game::GUI_Manager::add_coins, {"200", "200"}, 200},
      {"take 50 of 50", 50, 50, &game::GUI_Manager::SUB_coins, add_then({"0"}, numbers(48, 0, -1)), 0},
      {"store 1000", 200, 1000, &game::GUI_Manager::add_coins_from_store, add_then({"1200"}, numbers(400, 1200, 100)),
       1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wallet g;
    g.set_balance(c.balance);
    const int saves = static_cast<eng::MemoryPrefs&>(g.prefs()).saves();
    (g.gui().*c.op)(c.amount);
    g.gui().Update_Display_coins();
    const int frames = static_cast<int>(c.expected.size()) - 1;
    EXPECT_EQ(g.record(frames), c.expected);
    EXPECT_EQ(g.record(3), std::vector<std::string>(4, c.expected.back()));  // the count has ended
    EXPECT_EQ(g.prefs().get("coins"), c.stored);
    EXPECT_EQ(static_cast<eng::MemoryPrefs&>(g.prefs()).saves(), saves + 1);
  }
}

// The first step writes at once: without the caller's refresh the display shows 201 first.
TEST(Wallet, FirstStepRunsInsideTheCall) {
  Wallet g;
  g.set_balance(200);
  g.gui().add_coins(100);
  EXPECT_EQ(g.shown(), "201");
  auto* counter = g.scene().component<game::coins_count>(g.gui().Coins_Display.id);
  EXPECT_EQ(counter->Start_count, 200);
  EXPECT_EQ(counter->count_add_val, 100);
  EXPECT_EQ(counter->count_max, 300);
}

// A count the other way ends the older one at its next step; the newer one runs to its end.
TEST(Wallet, NewerCountGovernsTheShownNumber) {
  Wallet g;
  g.set_balance(100);
  g.gui().add_coins(50);  // counting 101 .. 150
  g.frames(10);           // shows 111
  g.gui().SUB_coins(20);  // counter from the stored 150 down to 130
  g.gui().Update_Display_coins();
  std::vector<std::string> seen = g.record(25);
  EXPECT_EQ(seen.front(), "130");
  EXPECT_EQ(seen[1], "148");
  EXPECT_EQ(seen.back(), "130");
  EXPECT_EQ(g.prefs().get("coins"), 130);
}

// A pack still counting in hundreds when one-by-one coins arrive: the shared count never steps
// past the newer end, so the display settles on the balance.
TEST(Wallet, MixedStepsSettleOnTheBalance) {
  Wallet g;
  g.set_balance(200);
  g.gui().add_coins_from_store(1000);  // 300 .. 1200 in hundreds
  g.gui().Update_Display_coins();
  g.frames(3);
  g.gui().add_coins(60);  // counter from the stored 1200 to 1260
  g.gui().Update_Display_coins();
  std::vector<std::string> seen = g.record(70);
  EXPECT_EQ(seen.back(), "1260");
  int highest = 0;
  for (const std::string& v : seen) highest = std::max(highest, std::stoi(v));
  EXPECT_EQ(highest, 1260);
  EXPECT_EQ(g.prefs().get("coins"), 1260);
}

TEST(Wallet, PrefixAndStepComeFromTheScene) {
  Wallet g;
  auto* counter = g.scene().component<game::coins_count>(g.gui().Coins_Display.id);
  counter->str = "$";
  counter->pas = 5;
  counter->count_UP(0, 20);
  EXPECT_EQ(g.record(4), (std::vector<std::string>{"$5", "$10", "$15", "$20", "$20"}));
}

}  // namespace
