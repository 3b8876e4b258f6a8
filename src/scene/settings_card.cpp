// The Settings panel: its card built from the rows of a settings table (settings_rows.h), each
// row a caption with its switch, or a button across the card, spaced evenly under the title. The
// card's height follows the row count, so any number of rows fits it.
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "scene/interface_texts.h"
#include "scene/scene_parts.h"
#include "scene/setting_switch.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"

namespace game {

namespace {

// A switch's caption on the left half of its row, aligned to the card's padding.
void row_caption(const BuildContext& c, eng::GameObject& card, const std::string& name, float y,
                 std::string_view caption) {
  const float left = -card.size().x * 0.5f + theme::kCardPadding;
  eng::GameObject& t = ui::text(c.scene, card.id(), name, {left * 0.5f, y}, {-left, 80}, std::string(caption),
                                theme::kButtonFont, theme::kCardText);
  t.get<eng::Text>()->set_align(eng::Text::Align::Left);
}

void switch_row(const BuildContext& c, eng::GameObject& card, const SettingRow& row, float y) {
  const std::string stem(row.stem);
  row_caption(c, card, stem + "_caption", y, english_of(row.caption));
  const std::string on(english_of("settings.on")), off(english_of("settings.off"));
  eng::GameObject& b = ui::two_look_button(c.scene, card.id(), row.name, {card.size().x * 0.22f, y},
                                           theme::kSwitchButton, {stem + "_on", theme::kSwitchOn, on, theme::kAccentText},
                                           {stem + "_off", theme::kSwitchOff, off, theme::kCardText}, c.gui, row.op,
                                           std::string(row.key));
  b.add<setting_switch>().key = row.key;
}

}  // namespace

SettingsCardLayout settings_card_layout(std::size_t rows) {
  namespace t = theme::settings;
  SettingsCardLayout l;
  l.size = {theme::kSettingsCardWidth, t::kTitleRoom + t::kRowPitch * static_cast<float>(rows) + t::kBottomRoom};
  l.first_row_y = l.size.y * 0.5f - t::kTitleRoom - t::kRowPitch * 0.5f;
  l.pitch = t::kRowPitch;
  return l;
}

eng::ObjectId build_settings_panel(const BuildContext& c) {
  eng::GameObject& panel = ui::backdrop_panel(c.scene, c.canvas, "P_Settings");
  const SettingsCardLayout l = settings_card_layout(c.settings_rows.size());
  eng::GameObject& card = ui::card(c.scene, panel.id(), "settings_card", {0, 0}, l.size, "SETTINGS");
  ui::close_button(c.scene, card, "btn_settings_close", c.gui, "Show_P_Settings");
  float y = l.first_row_y;
  for (const SettingRow& row : c.settings_rows) {
    if (row.kind == SettingRow::Kind::Switch)
      switch_row(c, card, row, y);
    else
      ui::text_button(c.scene, card.id(), row.name, {0, y}, theme::kLicencesButton, std::string(english_of(row.caption)),
                      c.gui, row.op, true);
    y -= l.pitch;
  }
  return panel.id();
}

}  // namespace game
