// The home screen: the title, the play button and a row of round buttons for the settings,
// the coin store, the prize wheel and the language.
#include "scene/scene_parts.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"

namespace game {

eng::ObjectId build_home_screen(const BuildContext& c) {
  eng::Scene& s = c.scene;
  eng::Picture sky = ui::rounded(0);
  sky.gradient = true;
  sky.top_color = theme::kHomeTop;
  // The home screen takes every tap on it, so the play screen behind cannot be reached.
  eng::GameObject& home = ui::image(s, c.canvas, "P_home", {0, 0}, theme::kCanvas, theme::kHomeBottom, sky, true);
  ui::text(s, home.id(), "title", {0, theme::kTitleY}, {theme::kCanvas.x, 160}, "WORD RING", theme::kTitleFont,
           theme::kTitle);
  ui::text(s, home.id(), "subtitle", {0, theme::kSubtitleY}, {theme::kCanvas.x, 80}, "connect the letters",
           theme::kLabelFont, theme::kSubtleText);
  ui::text_button(s, home.id(), "btn_play", {0, theme::kPlayY}, theme::kPlayButton, "PLAY", c.gui, "Start_Game");

  struct Round {
    const char* name;
    const char* glyph;
    const char* label;
    const char* op;
  };
  static constexpr Round kRow[] = {
      {"btn_settings", "gear", "Settings", "Show_P_Settings"},
      {"btn_store", "coin", "Store", "Show_P_store"},
      {"btn_wheel", "wheel", "Wheel", "Show_P_wheel"},
      {"btn_lang", "globe", "Language", "Show_P_lang"},
  };
  const float x0 = -theme::kHomeRowSpacing * 1.5f;
  for (int i = 0; i < 4; ++i) {
    const Round& r = kRow[i];
    const eng::Vec2 at{x0 + theme::kHomeRowSpacing * static_cast<float>(i), theme::kHomeRowY};
    eng::GameObject& b = ui::button(s, home.id(), r.name, at, theme::kRoundButton, theme::kSecondary, ui::circle(),
                                    c.gui, r.op, true);
    ui::image(s, b.id(), "icon", {0, 0}, theme::kRoundButton * 0.55f, theme::kTitle, ui::icon(r.glyph));
    ui::text(s, home.id(), std::string(r.name) + "_label", {at.x, at.y - theme::kRoundLabelBelow},
             {theme::kHomeRowSpacing, 60}, r.label, theme::kRoundLabelFont, theme::kSubtleText);
  }
  return home.id();
}

}  // namespace game
