// Operations are called by name on the first component of an object that has one: two
// components of one object answering to the same name would leave the second unreachable, and a
// button or animation event naming an operation its object lacks does nothing but log. Both are
// checked over every object of the built scenes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/scene/ops.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "scene/game_fixture.h"

namespace {

using scene_test::Game;

bool has_op(const eng::GameObject& o, const std::string& name) {
  for (const auto& c : o.components())
    if (eng::find_op(c->ops(), name)) return true;
  return false;
}

void check_object(eng::Scene& s, const eng::GameObject& o, std::vector<std::string>& faults) {
  std::map<std::string, const char*> owner;  // op name -> the first component's type
  for (const auto& c : o.components()) {
    for (const eng::OpEntry& e : c->ops()) {
      auto [it, fresh] = owner.emplace(e.name, typeid(*c).name());
      if (!fresh && it->second != typeid(*c).name())
        faults.push_back(o.name() + ": " + it->second + " and " + typeid(*c).name() + " both answer to " + e.name);
    }
    if (const auto* b = dynamic_cast<const eng::Button*>(c.get())) {
      const eng::GameObject* target = s.get(b->target());
      if (!b->op().empty() && (!target || !has_op(*target, b->op())))
        faults.push_back(o.name() + ": its button calls " + b->op() + " on " + (target ? target->name() : "no object") +
                         ", which has no such operation");
    }
    if (const auto* a = dynamic_cast<const eng::Animator*>(c.get())) {
      for (const auto& state : a->states())
        for (const auto& event : state.events)
          if (!has_op(o, event.op))
            faults.push_back(o.name() + ": the event of state " + state.name + " calls " + event.op +
                             ", which it has not");
    }
  }
  for (eng::ObjectId kid : o.children())
    if (const eng::GameObject* k = s.get(kid)) check_object(s, *k, faults);
}

// Every fault of the scene's objects, templates and inactive screens included.
std::vector<std::string> op_faults(eng::Scene& s) {
  std::vector<std::string> faults;
  for (eng::ObjectId root : s.roots())
    if (const eng::GameObject* o = s.get(root)) check_object(s, *o, faults);
  return faults;
}

TEST(OpNames, GameSceneAtLaunchAndInPlay) {
  Game g;
  EXPECT_EQ(op_faults(g.scene()), std::vector<std::string>{});
  // A level in play has its cells, letters and power pieces made from the templates.
  g.play();
  g.frames(3);
  EXPECT_EQ(op_faults(g.scene()), std::vector<std::string>{});
}

TEST(OpNames, GridScene) {
  Game g(Game::Tweak([](game::GameOptions& o) { o.scene = game::GameOptions::kGridScene; }));
  EXPECT_EQ(op_faults(g.scene()), std::vector<std::string>{});
}

// The check itself: an object whose two components share a name, and a button calling a name
// its target lacks.
struct Opener : eng::ComponentOf<Opener> {
  void open() {}
  eng::OpTable ops() const override {
    static const eng::OpEntry table[] = {eng::op<&Opener::open>("open")};
    return table;
  }
};
struct OtherOpener : eng::ComponentOf<OtherOpener> {
  void open() {}
  eng::OpTable ops() const override {
    static const eng::OpEntry table[] = {eng::op<&OtherOpener::open>("open")};
    return table;
  }
};

TEST(OpNames, TheCheckFindsSharedNamesAndMissingOperations) {
  Game g;
  eng::Scene& s = g.scene();
  eng::GameObject& shared = *s.get(s.create("shared"));
  shared.add<Opener>();
  shared.add<OtherOpener>();
  eng::GameObject& button = *s.get(s.create("probe_button"));
  button.add<eng::Button>().bind(shared.id(), "close");
  const std::vector<std::string> faults = op_faults(s);
  ASSERT_EQ(faults.size(), 2u) << testing::PrintToString(faults);
  EXPECT_NE(faults[0].find("shared: "), std::string::npos);
  EXPECT_NE(faults[0].find("both answer to open"), std::string::npos);
  EXPECT_EQ(faults[1], "probe_button: its button calls close on shared, which has no such operation");
}

}  // namespace
