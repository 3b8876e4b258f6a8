// The board fills its area: a small board's cells grow to the capped pitch, a large one shrinks to
// fit inside the area, and each new build re-fits (cells are placed by world position for the
// sparks, the rocket and taps, so the checks are on world positions).
#include <algorithm>
#include <cmath>

#include "board/level_check.h"

#include "scene/game_fixture.h"
#include "scene/screen_layout.h"
#include "scene/theme.h"

namespace {

using scene_test::Game;

constexpr float kPanelPerWorld = eng::Camera::kPanelPerWorld;

struct Extent {
  float pitch = 0;  // world units between neighbouring cells
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;  // of the tiles, world units
};

// The built board's extent, from its cells' world positions and the cell template's tile size.
Extent board_extent(Game& g) {
  Extent e;
  const eng::GameObject* cells = g.scene().get(g.data().parent_cells);
  const eng::GameObject* area = cells->parent_object();
  const float k = area->local_scale().x / kPanelPerWorld;  // world units per board unit
  e.pitch = g.data().size_cell * k;
  const float half = theme::kCellSize * 0.5f * k;
  for (eng::ObjectId id : cells->children()) {
    const eng::GameObject* c = g.scene().get(id);
    if (!c || c->pending_removal()) continue;
    const eng::Vec3 p = c->position();
    e.left = std::min(e.left, p.x - half);
    e.right = std::max(e.right, p.x + half);
    e.bottom = std::min(e.bottom, p.y - half);
    e.top = std::max(e.top, p.y + half);
  }
  return e;
}

// World distance between two named cells.
float distance(Game& g, const char* a, const char* b) {
  const eng::Vec3 p = g.find(a)->position(), q = g.find(b)->position();
  return std::hypot(p.x - q.x, p.y - q.y);
}

void expect_inside_area(const Extent& e) {
  const float half_w = theme::kBoardArea.x * 0.5f / kPanelPerWorld, half_h = theme::kBoardArea.y * 0.5f / kPanelPerWorld;
  const float y = theme::kBoardY / kPanelPerWorld;
  EXPECT_GE(e.left, -half_w - 1e-4f);
  EXPECT_LE(e.right, half_w + 1e-4f);
  EXPECT_GE(e.bottom, y - half_h - 1e-4f);
  EXPECT_LE(e.top, y + half_h + 1e-4f);
}

TEST(BoardFit, SmallBoardGrowsToTheCappedPitchAndLargeBoardFitsItsArea) {
  Game g;
  // Level 1: a small board; the first two cells of its first word sit side by side.
  g.play();
  g.frames(1);
  ASSERT_EQ(g.state()["record"], 1);
  Extent small = board_extent(g);
  EXPECT_NEAR(small.pitch, theme::kMaxCellPitch / kPanelPerWorld, 1e-4f);
  const std::vector<std::string> first = board::split_plain(g.data().word_list_pos.at(0), '-');
  ASSERT_GE(first.size(), 3u);
  EXPECT_NEAR(distance(g, first[1].c_str(), first[2].c_str()), small.pitch, 1e-4f);
  expect_inside_area(small);
  // The letter on a cell grows with it.
  const eng::GameObject* letter = g.scene().get(g.find(first[1])->child(0));
  EXPECT_NEAR(letter->world_matrix().transform_point({1, 0, 0}).x - letter->position().x, small.pitch / g.data().size_cell,
              1e-5f);

  // The first 8 x 8 level of the list, larger than its area at the capped pitch: it shrinks to fit.
  int large_level = 0;
  game::CheckedLevel checked;
  const game::LevelList& en = g.lists().list_levels_en;
  for (std::size_t i = 0; i < en.size() && large_level == 0; ++i)
    if (game::check_level_record(en[i], checked).ok && checked.columns == 8 && checked.rows == 8)
      large_level = static_cast<int>(i + 1);
  ASSERT_GT(large_level, 0) << "the English list has no 8 x 8 level";
  ASSERT_EQ(g.run("pref lev " + std::to_string(large_level)), "ok");
  ASSERT_EQ(g.run("restart"), "ok");
  g.play();
  g.frames(1);
  Extent large = board_extent(g);
  EXPECT_LT(large.pitch, small.pitch);
  const eng::Vec2 area = game::frame_for(theme::kCanvas, false).board_area;  // the design screen's
  const float fitted = std::min(area.x, area.y) / (8 * g.data().size_cell);
  EXPECT_NEAR(large.pitch, fitted * g.data().size_cell / kPanelPerWorld, 1e-4f);
  expect_inside_area(large);
  // Its outer columns reach the area's sides alike: centred.
  EXPECT_NEAR(large.left + large.right, 0, 1e-3f);
}

TEST(BoardFit, NextLevelRefitsInTheFrameOfTheBuild) {
  Game g;
  // An 8 x 8 board with one word, then a 3 x 3 one.
  g.use_levels({R"({"a":["ABCD,0,7"],"d":[],"o":"8,8,ABCD"})", R"({"a":["WAS,0,0"],"d":["SAW,0,2"],"o":"3,3,WSA"})"});
  g.play();
  g.frames(1);
  const float large = board_extent(g).pitch;
  ASSERT_EQ(g.run("spell ABCD"), "ok");
  g.run("wait 1.3");
  ASSERT_TRUE(g.active("Lev_panel"));
  // The click builds the next level, and the same frame's update re-fits it.
  ASSERT_EQ(g.run("tap btn_next"), "ok");
  ASSERT_EQ(g.state()["record"], 2);
  const float small = board_extent(g).pitch;
  EXPECT_GT(small, large);
  EXPECT_NEAR(small, theme::kMaxCellPitch / kPanelPerWorld, 1e-4f);
  EXPECT_NEAR(distance(g, "0_0", "1_0"), small, 1e-4f);
}

}  // namespace
