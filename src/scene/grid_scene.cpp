/*
 * Builds the letter-grid scene in one pass: a canvas with its background and title, seven letter
 * buttons in two rows, a line, a pointer marker and a sound source. Each button carries its own
 * games_manager4, and all of them point to one Shared object, which is also returned so the host
 * can report the word. Objects are made in drawing order, so moving a block changes what covers
 * what.
 */
#include "scene/grid_scene.h"

#include "platform/input/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/polyline.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"
#include "sound/clips.h"

namespace game {

namespace {

namespace we = theme::word_entry;

// With these sizes a tile shows 15 units around its button, and neighbouring tiles in a row stand
// 20 apart.
constexpr float kButton = 200;    // panel units
constexpr float kTile = 230;      // the tile behind each button
constexpr float kPitch = 250;     // between button centres
constexpr float kRowY[] = {140, -140};
constexpr int kPerRow[] = {4, 3};

}  // namespace

GridScene build_grid_scene(eng::Scene& s) {
  GridScene g;
  g.canvas = s.create("Canvas");
  // Scales the canvas from panel units to world units, so everything under it can be laid out in
  // panel units.
  s.get(g.canvas)->set_local_scale({1 / eng::Camera::kPanelPerWorld, 1 / eng::Camera::kPanelPerWorld, 1});
  s.get(g.canvas)->set_size(theme::kCanvas);
  // The sky's top colour is set on the picture, while the bottom one is passed as the image's own
  // colour.
  eng::Picture sky = ui::rounded(0);
  sky.gradient = true;
  sky.top_color = theme::kBackgroundTop;
  ui::image(s, g.canvas, "background", {0, 0}, theme::kCanvas, theme::kBackgroundBottom, sky);
  ui::text(s, g.canvas, "title", {0, 600}, {theme::kCanvas.x, 120}, "LETTER GRID", theme::kHeadingFont, theme::kTitle);
  g.grid = ui::node(s, g.canvas, "grid", {0, 0}, {kPitch * 4, kPitch * 2}).id();

  // Tiles first (drawn under the buttons), then the buttons, then the line over them.
  std::vector<eng::Vec2> at;
  // Centres each row on x = 0: four buttons land at -375, -125, 125 and 375, three at -250, 0 and
  // 250.
  for (int row = 0, k = 0; row < 2; ++row)
    for (int i = 0; i < kPerRow[row]; ++i, ++k)
      at.push_back({(static_cast<float>(i) - (kPerRow[row] - 1) * 0.5f) * kPitch, kRowY[row]});
  for (std::size_t k = 0; k < at.size(); ++k)
    ui::image(s, g.grid, "img" + std::to_string(k + 1), at[k], {kTile, kTile}, theme::kPowerSlot,
              ui::rounded(theme::kCellCorner * 1.5f));

  g.shared = std::make_shared<games_manager4::Shared>();
  // Goes through the same positions as the tiles, so button k sits on tile k; kGridLetters needs
  // an entry for each position.
  for (std::size_t k = 0; k < at.size(); ++k) {
    eng::GameObject& b = ui::image(s, g.grid, kGridLetters[k], at[k], {kButton, kButton}, theme::kLetterButton,
                                   ui::rounded(theme::kCellCorner), true);
    b.add<eng::Shadow>().set_effect_color(we::kShadowOff);
    ui::text(s, b.id(), "label", {0, 0}, {kButton, kButton}, kGridLetters[k], theme::kLetterFont, theme::kLetterText);
    auto& input = b.add<games_manager4>();
    input.color_on = we::kButtonOn;
    input.txt_color_on = we::kLetterOn;
    input.sh_color_on = we::kShadowOn;
    // Every button must get this same object, or its presses would not join the others' word.
    input.shared = g.shared;
  }

  eng::GameObject& line = ui::node(s, g.grid, "Line", {0, 0}, {0, 0});
  auto& poly = line.add<eng::Polyline>();
  // Two points make a single segment.
  poly.set_point_count(2);
  poly.set_width(we::kLineWidth);
  poly.set_color(we::kLineColor);

  eng::GameObject& mouse = ui::node(s, g.canvas, "mouse", {0, 0}, {0, 0});
  // The marker starts hidden, and its colour is rebuilt from the spark's so that only the opacity
  // differs.
  ui::image(s, mouse.id(), "marker", {0, 0}, {70, 70}, {we::kSparkColor.r, we::kSparkColor.g, we::kSparkColor.b, 0.7f}, ui::circle()).set_active(false);

  // The enter sound, and the two objects the component finds but never uses.
  auto& sound = s.get(s.create("move"))->add<eng::AudioSource>();
  // front() needs at least one letter_tap clip in the list.
  sound.set_clip(make_game_clips().letter_tap.front());
  s.create("win");
  s.create("pass");
  return g;
}

}  // namespace game
