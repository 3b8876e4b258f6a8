// Objects, handles, deferred removal, find by name and tag, templates.
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "test_scene.h"

using namespace eng;

namespace {
// A group whose field names one of its own children and one object outside it.
class Group : public ComponentOf<Group> {
 public:
  // The test points this at a child of the template, so in a copy it must name the copied child.
  ObjectId inner;
  // Points outside the template, so a copy must keep it as it is.
  ObjectId outer;
  // These counters and `woke` record which callbacks ran, letting a test tell "woken but not
  // started" from "started".
  int starts = 0;
  int updates = 0;
  bool woke = false;
  // `updates` is read as proof of whether the object ran, so the component asks for updates all
  // the time.
  bool wants_update() const override { return true; }
  void awake() override { woke = true; }
  void start() override { ++starts; }
  void update() override { ++updates; }
  // Passes both ids through `remap` without asking which one is inside the copied group. An id
  // from the group comes back as its counterpart and any other unchanged, so a component just has
  // to hand over each id it stores.
  void remap_refs(const RefRemap& remap) override {
    inner = remap(inner);
    outer = remap(outer);
  }
};
}  // namespace

TEST(Removal, IsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
  TestScene t;
  ObjectId parent = t.scene.create("cell");
  ObjectId child = t.scene.create("label", parent);
  t.scene.launch();
  // Two effects at different times: the names of the object and its child stop being found now,
  // while the handles keep resolving until step_frame() ends. Code still holding the object in
  // this frame can go on using it.
  t.scene.remove(parent);
  EXPECT_NE(t.scene.get(parent), nullptr) << "still there until the frame ends";
  EXPECT_TRUE(t.scene.find("cell").is_null()) << "but no longer found";
  EXPECT_TRUE(t.scene.find("label").is_null());
  // Made while the old "cell" still exists, so the name lookup must skip the object waiting for
  // removal rather than return the first match.
  ObjectId fresh = t.scene.create("cell");
  EXPECT_EQ(t.scene.find("cell"), fresh) << "a new object of the same name is found at once";
  t.scene.step_frame();
  EXPECT_EQ(t.scene.get(parent), nullptr);
  EXPECT_EQ(t.scene.get(child), nullptr);
  EXPECT_EQ(t.scene.find("cell"), fresh);
  // Just `fresh` is left: the child went with its parent without being removed by name.
  EXPECT_EQ(t.scene.object_count(), 1u);
}

TEST(Handles, StaleHandleResolvesToNothingEvenWhenTheSlotIsReused) {
  TestScene t;
  ObjectId a = t.scene.create("a");
  t.scene.remove(a);
  // The slot is freed at the end of the frame, so without this step "b" would get another slot and
  // the test would show nothing.
  t.scene.step_frame();
  ObjectId b = t.scene.create("b");
  EXPECT_EQ(a.index, b.index) << "the slot is reused";
  // Both ids have the same index, yet the old one gives null: a handle carries more than its slot
  // number. Comparing indexes alone is therefore not enough to tell objects apart.
  EXPECT_EQ(t.scene.get(a), nullptr);
  EXPECT_NE(t.scene.get(b), nullptr);
  Ref<Group> ref{a};
  EXPECT_EQ(ref.get(t.scene), nullptr);
  // A default id stands for no object, and looking it up gives null.
  EXPECT_EQ(t.scene.get(ObjectId{}), nullptr);
}

TEST(Find, ByNameAndTagSkipInactiveAndTemplates) {
  TestScene t;
  ObjectId off = t.scene.create("panel");
  t.scene.get(off)->set_active(false);
  EXPECT_TRUE(t.scene.find("panel").is_null());
  // find_any() differs from find() in also returning inactive objects.
  EXPECT_EQ(t.scene.find_any("panel"), off);
  // Shares the name on purpose: even the wider lookup must give the object and not the template.
  ObjectId tmpl = t.scene.create_template("panel");
  EXPECT_NE(t.scene.find_any("panel"), tmpl);
  ObjectId a = t.scene.create("1_2");
  ObjectId b = t.scene.create("2_2");
  t.scene.get(a)->set_tag("cell_on");
  t.scene.get(b)->set_tag("cell_on");
  // The order is part of the check: a, then b, as they were created.
  EXPECT_EQ(t.scene.find_all_with_tag("cell_on"), (std::vector<ObjectId>{a, b}));
  // Changing a tag must take the object out of the old tag's results as well as put it into the
  // new one's.
  t.scene.get(a)->set_tag("cell_off");
  EXPECT_EQ(t.scene.find_all_with_tag("cell_on"), (std::vector<ObjectId>{b}));
  EXPECT_EQ(t.scene.find_with_tag("cell_off"), a);
  t.scene.get(b)->set_name("renamed");
  // The same holds for names: after a rename the old one must lead nowhere.
  EXPECT_TRUE(t.scene.find("2_2").is_null());
  EXPECT_EQ(t.scene.find("renamed"), b);
}

TEST(Templates, CopyChildrenAndComponentsRemapInnerReferencesAndStartBeforeFirstUpdate) {
  TestScene t;
  ObjectId outside = t.scene.create("outside");
  ObjectId tmpl = t.scene.create_template("group");
  // Created under a template, so the dot belongs to the template and is copied with it.
  ObjectId dot = t.scene.create("dot", tmpl);
  t.scene.get(dot)->add<Text>().set_text("A");
  t.scene.get(dot)->set_local_position({1, 0, 0});
  auto& g = t.scene.get(tmpl)->add<Group>();
  // One reference into the group and one out of it, set before copying, so the copy can be checked
  // for both.
  g.inner = dot;
  g.outer = outside;
  t.scene.launch();
  t.scene.step_frame();
  EXPECT_EQ(g.updates, 0) << "templates never run";

  ObjectId parent = t.scene.create("Canvas");
  t.scene.get(parent)->set_local_position({10, 0, 0});
  // Position and rotation are given in world terms, not relative to `parent`; the parent stands at
  // x = 10 to make the difference visible.
  ObjectId copy = t.scene.instantiate(tmpl, parent, {2, 3, 0}, Quat::euler({0, 0, 90}));
  GameObject* c = t.scene.get(copy);
  ASSERT_NE(c, nullptr);
  Group* cg = c->get<Group>();
  ASSERT_NE(cg, nullptr);
  EXPECT_TRUE(cg->woke) << "woken at once";
  // start() waits for the next frame while awake() has already run, so the caller can still set
  // the copy up in between.
  EXPECT_EQ(cg->starts, 0);
  ASSERT_EQ(c->child_count(), 1);
  EXPECT_EQ(cg->inner, c->child(0)) << "inner reference points into the copy";
  EXPECT_EQ(cg->outer, outside) << "outer reference unchanged";
  EXPECT_EQ(c->child_object(0)->get<Text>()->text(), "A");
  EXPECT_NEAR(c->position().x, 2, 1e-5);
  EXPECT_NEAR(c->position().y, 3, 1e-5);
  // World x 2 under a parent at x 10 gives 2 - 10 = -8.
  EXPECT_NEAR(c->local_position().x, -8, 1e-5);
  // The dot's turned offset is added to the copy's position: (2, 3) + (0, 1) = (2, 4).
  Vec3 child_world = c->child_object(0)->position();
  EXPECT_NEAR(child_world.x, 2, 1e-5);  // (1,0) turned 90 degrees is (0,1)
  EXPECT_NEAR(child_world.y, 4, 1e-5);
  // The copy takes over the template's name, and find() returns the copy because it skips
  // templates.
  EXPECT_EQ(t.scene.find("group"), copy);
  t.scene.step_frame();
  // One frame brings both the start and the first update; the copy does not lose a frame to
  // starting.
  EXPECT_EQ(cg->starts, 1);
  EXPECT_EQ(cg->updates, 1);
}

TEST(Hierarchy, ActiveInHierarchyFollowsParentsAndReparenting) {
  TestScene t;
  ObjectId a = t.scene.create("a");
  ObjectId b = t.scene.create("b", a);
  ObjectId c = t.scene.create("c", b);
  // Turns off the top of the chain a > b > c. The flag c holds for itself stays on, and its
  // effective state follows from its ancestors.
  t.scene.get(a)->set_active(false);
  EXPECT_FALSE(t.scene.get(c)->active_in_hierarchy());
  EXPECT_TRUE(t.scene.get(c)->active_self());
  // An empty id detaches b, which takes c along as a root tree out of reach of the inactive a.
  t.scene.get(b)->set_parent({});
  EXPECT_TRUE(t.scene.get(c)->active_in_hierarchy());
  EXPECT_EQ(t.scene.get(a)->child_count(), 0);
  t.scene.get(a)->set_parent(c);  // under its own descendant? no: a is not c's ancestor any more
  EXPECT_EQ(t.scene.get(a)->parent(), c);
  // The chain is now b > c > a, so b under a would close a ring that a walk up the parents could
  // not leave. The refused call leaves b as a root.
  t.scene.get(b)->set_parent(a);  // would make a cycle: refused
  EXPECT_TRUE(t.scene.get(b)->parent().is_null());
}
