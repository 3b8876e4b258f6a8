// The two boxes over the play screen, above the tap-blocking panel: the power box (the power's
// picture, the reason it cannot be used or the buy button with its price) and the advert offer
// box (coins for watching a video). Both stay active once opened and show and hide with their
// "hide" flag.
#include <string>

#include "flow/gui_manager.h"
#include "scene/scene_parts.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"

namespace game {

namespace {

namespace tp = theme::powers;

eng::GameObject& box_panel(const BuildContext& c, const char* name) {
  eng::GameObject& panel = ui::backdrop_panel(c.scene, c.canvas, name);
  ui::add_hide_flag(panel, tp::kBoxFade);
  return panel;
}

void power_box(const BuildContext& c, PowerBoxes& out) {
  eng::Scene& s = c.scene;
  eng::GameObject& panel = box_panel(c, "buy_power");
  eng::GameObject& card = ui::card(s, panel.id(), "buy_power_card", {0, 0}, theme::kSmallCard, "POWER");
  ui::close_button(s, card, "btn_power_box_close", c.gui, "close_power_box");
  for (int i = 0; i < 4; ++i) {
    eng::GameObject& icon = ui::image(s, card.id(), std::string("buy_power_icon_") + tp::kIcons[i], {0, tp::kBoxIconY},
                                      {tp::kBoxIconSize, tp::kBoxIconSize}, theme::kAccent, ui::icon(tp::kIcons[i]));
    icon.set_active(false);
    out.buy_power_icons.push_back(icon.id());
  }
  out.info_txt = ui::text(s, card.id(), "info_txt", {0, tp::kBoxTextY}, tp::kBoxText, "", theme::kLabelFont,
                          theme::kCardText)
                     .id();
  // The price, with a coin beside it.
  eng::GameObject& buy = ui::button(s, card.id(), "Buy_btn", {0, tp::kBoxButtonY}, theme::kWideButton, theme::kAccent,
                                    ui::rounded(theme::kWideButton.y * 0.5f), c.gui, "buy_power_with_coins");
  const float coin_x = -70, price_left = coin_x + tp::kBoxCoinSize * 0.5f, price_right = theme::kWideButton.x * 0.5f;
  ui::image(s, buy.id(), "coin_icon", {coin_x, 0}, {tp::kBoxCoinSize, tp::kBoxCoinSize}, theme::kCoinGold, ui::icon("coin"));
  ui::text(s, buy.id(), "price", {(price_left + price_right) * 0.5f, 0}, {price_right - price_left, theme::kWideButton.y},
           std::to_string(GUI_Manager::kPowerPrice), theme::kButtonFont, theme::kAccentText)
      .get<eng::Text>()
      ->set_align(eng::Text::Align::Left);
  out.Buy_btn = buy.id();
  panel.set_active(false);
  out.buy_power = panel.id();
}

void ads_box(const BuildContext& c, PowerBoxes& out) {
  eng::Scene& s = c.scene;
  eng::GameObject& panel = box_panel(c, "watch_ads_box");
  eng::GameObject& card = ui::card(s, panel.id(), "watch_ads_card", {0, 0}, theme::kSmallCard, "FREE COINS");
  ui::close_button(s, card, "btn_ads_box_close", c.gui, "hide_box_Ads");
  ui::image(s, card.id(), "video_icon", {0, tp::kBoxIconY}, {tp::kBoxIconSize, tp::kBoxIconSize}, theme::kSecondary,
            ui::icon("video"));
  ui::text(s, card.id(), "offer_txt", {0, tp::kBoxTextY}, tp::kBoxText, "Watch a video to earn 100 coins",
           theme::kLabelFont, theme::kCardText);
  // The rewarded video (Ads_Manager, on "GUI"): its reward pays and lowers the tap-blocking panel.
  ui::text_button(s, card.id(), "btn_watch_ad", {0, tp::kBoxButtonY}, theme::kWideButton, "WATCH", c.gui,
                  "showRewardVideo");
  panel.set_active(false);
  out.watch_ads_box = panel.id();
}

}  // namespace

PowerBoxes build_power_boxes(const BuildContext& c) {
  PowerBoxes out;
  power_box(c, out);
  ads_box(c, out);
  return out;
}

}  // namespace game
