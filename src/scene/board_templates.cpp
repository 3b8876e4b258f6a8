// The board cell and the letter-holder templates, copied at every level build.
#include "board/animation_cell.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "scene/scene_parts.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"

namespace game {

BoardTemplates build_board_templates(const BuildContext& c) {
  eng::Scene& s = c.scene;
  BoardTemplates t;

  // A cell: the tile, its letter (invisible until revealed) and its reveal spin.
  t.cell = s.create_template("cell");
  eng::GameObject& cell = *s.get(t.cell);
  cell.set_size({theme::kCellSize, theme::kCellSize});
  auto& tile = cell.add<eng::Image>();
  tile.set_color(theme::kTile);
  tile.set_picture(ui::rounded(theme::kCellCorner));
  tile.set_raycast_target(true);
  cell.add<eng::Shadow>().set_effect_color(theme::kCardShadow);
  ui::as_content(ui::text(s, t.cell, "letter", {0, 0}, {theme::kCellSize, theme::kCellSize}, "", theme::kCellFont, theme::kTileLetter));
  cell.add<animation_cell>();

  // A letter holder: centred on the wheel; its button sits at the ring's radius, letter 0 at
  // the top; the button's child is its label.
  t.letter = s.create_template("letter");
  eng::GameObject& holder = *s.get(t.letter);
  holder.set_size({0, 0});
  const eng::Vec2 button_size{theme::kLetterButtonSize, theme::kLetterButtonSize};
  eng::GameObject& button =
      ui::image(s, t.letter, "letter_btn", {0, theme::kWheelRadius}, button_size, theme::kLetterButton, ui::circle(), true);
  ui::as_content(ui::text(s, button.id(), "label", {0, 0}, button_size, "", theme::kLetterFont, theme::kLetterText));
  button.add<animation_cell>();
  t.letter_button = button.id();
  return t;
}

}  // namespace game
