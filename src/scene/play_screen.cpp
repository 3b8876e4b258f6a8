// The play screen: top bar (home button, level label), word counter, the board area, the letter
// wheel and room for the four power buttons; and the coin pill shown over both screens.
#include "economy/coins_count.h"
#include "scene/board_fit.h"
#include "scene/scene_parts.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"

namespace game {

// Returns the ids of the parts that are still to be filled: both displays start with empty text,
// and the two layers and the letter parent start without children.
PlayScreen build_play_screen(const BuildContext& c) {
  eng::Scene& s = c.scene;
  PlayScreen p;
  // Centred and as large as the canvas, so positions directly under it read as canvas positions.
  p.root = ui::node(s, c.canvas, "play_screen", {0, 0}, theme::kCanvas).id();

  eng::GameObject& bar = ui::node(s, p.root, "top_bar", {0, theme::kTopBarY}, {theme::kCanvas.x, theme::kIconButton.y});
  eng::GameObject& home = ui::button(s, bar.id(), "btn_home", {theme::kHomeButtonX, 0}, theme::kIconButton,
                                     theme::kSecondary, ui::rounded(theme::kIconButton.y * 0.3f), c.gui, "Home_page");
  ui::image(s, home.id(), "icon", {0, 0}, theme::kIconButton * 0.6f, theme::kTitle, ui::icon("home"));
  eng::GameObject& pill = ui::image(s, bar.id(), "level_pill", {0, 0}, theme::kLevelPill, theme::kBarPill,
                                    ui::rounded(theme::kLevelPill.y * 0.5f));
  p.lev_Display = ui::text(s, pill.id(), "lev_Display", {0, 0}, theme::kLevelPill, "", theme::kBarFont, theme::kTitle).id();

  p.word_Display = ui::text(s, p.root, "word_Display", {0, theme::kCounterY}, theme::kCounterSize, "",
                            theme::kCounterFont, theme::kSubtleText).id();

  // The disc, the finger's glow, the segments, then the letters: the glow lights around the
  // letter under the finger without washing it out, and the trace runs under the letters.
  ui::image(s, p.root, "wheel_disc", {0, theme::kWheelY}, {theme::kWheelDisc, theme::kWheelDisc}, theme::kWheelDiscColor,
            ui::circle());
  // Both layers share the canvas centre, while letter_parent below is centred on the wheel. A
  // letter at y 100 in its parent is therefore at kWheelY + 100 in these layers, and positions
  // must be converted between them.
  p.glow_layer = ui::node(s, p.root, "glow_layer", {0, 0}, theme::kCanvas).id();
  p.lines_layer = ui::node(s, p.root, "lines_layer", {0, 0}, theme::kCanvas).id();
  p.letter_parent = ui::node(s, p.root, "letter_parent", {0, theme::kWheelY}, {theme::kWheelDisc, theme::kWheelDisc}).id();

  // Placed like the "power_buttons" node of build_power_buttons, which reads the same kPowerSlots,
  // so button i lands on disc i.
  eng::GameObject& slots = ui::node(s, p.root, "power_slots", {0, 0}, theme::kCanvas);
  for (int i = 0; i < 4; ++i)
    ui::image(s, slots.id(), "power_slot_" + std::to_string(i), theme::kPowerSlots[i],
              {theme::kPowerSlotSize, theme::kPowerSlotSize}, theme::kPowerSlot, ui::circle());
  return p;
}

// Returns the inner cells node, not the area: cells belong under the node that board_fit is given
// as its content.
eng::ObjectId build_board_area(const BuildContext& c, float cell_pitch) {
  eng::Scene& s = c.scene;
  eng::GameObject& area = ui::node(s, c.canvas, "board_area", {0, theme::kBoardY}, theme::kBoardArea);
  eng::ObjectId cells = ui::node(s, area.id(), "parent_cells", {0, 0}, {0, 0}).id();
  auto& fit = area.add<board_fit>();
  fit.content = cells;
  fit.area = theme::kBoardArea;
  // The limit at which one cell pitch reaches kMaxCellPitch: a pitch of half that value gives 2. A
  // zero or negative pitch gives 1, which avoids the division.
  fit.max_scale = cell_pitch > 0 ? theme::kMaxCellPitch / cell_pitch : 1;
  return cells;
}

eng::ObjectId build_coin_pill(const BuildContext& c) {
  eng::Scene& s = c.scene;
  eng::GameObject& hud = ui::node(s, c.canvas, "hud", {0, theme::kTopBarY}, {theme::kCanvas.x, theme::kCoinPill.y});
  eng::GameObject& pill = ui::image(s, hud.id(), "coin_pill", {theme::kCoinPillX, 0}, theme::kCoinPill, theme::kBarPill,
                                    ui::rounded(theme::kCoinPill.y * 0.5f));
  const float icon_x = -theme::kCoinPill.x * 0.5f + theme::kCoinIconSize * 0.5f + 14;
  ui::image(s, pill.id(), "coin_icon", {icon_x, 0}, {theme::kCoinIconSize, theme::kCoinIconSize}, theme::kCoinGold,
            ui::icon("coin"));
  // The count takes the pill right of the coin (its margins keep it off the coin and the round end).
  const float count_left = icon_x + theme::kCoinIconSize * 0.5f, count_right = theme::kCoinPill.x * 0.5f;
  eng::GameObject& coins = ui::text(s, pill.id(), "Coins_Display", {(count_left + count_right) * 0.5f, 0},
                                    {count_right - count_left, theme::kCoinPill.y}, "0", theme::kBarFont, theme::kTitle);
  coins.add<coins_count>();
  return coins.id();
}

}  // namespace game
