// Euler angles, rotation about a point and matrix inverse against hand-computed values.
#include <gtest/gtest.h>

#include "platform/core/math.h"
#include "platform/scene/game_object.h"
#include "test_scene.h"

using namespace eng;

namespace {
// Checks rotations, object transforms and matrices against values worked out by hand, comparing
// vectors component by component within a small tolerance. Angles are in degrees, and a positive
// turn about z is counter-clockwise.
void expect_near(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Euler, RotatesVectorsAsHandComputed) {
  // The last case fixes the order of turns: z takes (1,0,0) to (0,1,0), then x takes that to
  // (0,0,1). With x first the result would be (0,1,0).
  struct Case {
    Vec3 euler, in, out;
  } cases[] = {
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},     // about z, counter-clockwise
      {{0, 0, -90}, {1, 0, 0}, {0, -1, 0}},
      {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},    // about y: a turn that squashes x
      {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 0, 45}, {1, 0, 0}, {0.7071068f, 0.7071068f, 0}},
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},    // z first, then x
  };
  for (const auto& c : cases) expect_near(Quat::euler(c.euler).rotate(c.in), c.out);
}

TEST(Euler, RoundTripsThroughToEuler) {
  Vec3 cases[] = {{0, 0, 0}, {0, 0, 90}, {0, 45, 0}, {10, 20, 30}, {0, 0, 350}, {0, 180, 0}};
  for (Vec3 e : cases) {
    Quat q = Quat::euler(e);
    Quat back = Quat::euler(q.to_euler());
    // Different angle triples can describe the same rotation, so the test compares where a probe
    // point lands, not the angles.
    Vec3 probe{0.3f, -0.7f, 0.2f};
    expect_near(q.rotate(probe), back.rotate(probe));
  }
  expect_near(Quat::euler({0, 0, 90}).to_euler(), {0, 0, 90});
  expect_near(Quat::euler({0, 0, -30}).to_euler(), {0, 0, 330});
}

TEST(Transform, RotateAroundAPointMovesAndTurns) {
  TestScene t;
  GameObject& o = *t.scene.get(t.scene.create("o"));
  o.set_position({2, 0, 0});
  // The offset from the pivot, (1,0,0), turns to (0,1,0), which puts the object at (1,1,0).
  o.rotate_around({1, 0, 0}, {0, 0, 1}, 90);
  expect_near(o.position(), {1, 1, 0});
  expect_near(o.euler(), {0, 0, 90});
  o.rotate_around({0, 0, 0}, {0, 0, 1}, -90);
  expect_near(o.position(), {1, -1, 0});
  expect_near(o.euler(), {0, 0, 0});
}

TEST(Transform, WorldFollowsParentScaleAndInverseMapsBack) {
  TestScene t;
  ObjectId canvas = t.scene.create("Canvas");
  t.scene.get(canvas)->set_local_scale({1 / 192.0f, 1 / 192.0f, 1});
  ObjectId cell = t.scene.create("cell", canvas);
  t.scene.get(cell)->set_local_position({192, -384, 0});
  expect_near(t.scene.get(cell)->position(), {1, -2, 0});
  t.scene.get(cell)->set_position({0.5f, 0.5f, 0});
  // World 0.5 is 96 local units at 192 per world unit; rounding errors grow by the same factor,
  // hence the wider tolerance.
  expect_near(t.scene.get(cell)->local_position(), {96, 96, 0}, 1e-2f);
  Mat4 m = Mat4::trs({3, 4, 0}, Quat::euler({0, 0, 30}), {2, 2, 1});
  expect_near(m.inverse_affine().transform_point(m.transform_point({5, -1, 0})), {5, -1, 0});
}
