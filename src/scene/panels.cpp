// The panels opened over either screen: settings (settings_card.cpp), coin store, prize wheel,
// language; the level-complete panel; the message panel; the tap-blocking panel.
#include "economy/coins_count.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "scene/interface_texts.h"
#include "scene/scene_parts.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"

namespace game {

namespace {

// The close button in a card's top-right corner.
void close_button(const BuildContext& c, eng::GameObject& card, const char* name, const char* op) {
  ui::close_button(c.scene, card, name, c.gui, op);
}

// The body is the text table's "notices.body", short enough for the card; the full texts are in
// THIRD_PARTY_NOTICES.md (the repository) and THIRD_PARTY_NOTICES.txt (beside the page).
eng::ObjectId notices_panel(const BuildContext& c) {
  eng::GameObject& panel = ui::backdrop_panel(c.scene, c.canvas, "P_notices");
  eng::GameObject& card = ui::card(c.scene, panel.id(), "notices_card", {0, 0}, theme::kNoticesCard, "LICENCES");
  close_button(c, card, "btn_notices_close", "Show_P_notices");
  const eng::Vec2 body{theme::kNoticesCard.x - 2 * theme::kCardPadding, theme::kNoticesCard.y - 240};
  ui::text(c.scene, card.id(), "notices_text", {0, -40}, body, std::string(english_of("notices.body")), theme::kNoticesFont,
           theme::kCardText);
  return panel.id();
}

eng::ObjectId store_panel(const BuildContext& c, Panels& out) {
  eng::GameObject& panel = ui::backdrop_panel(c.scene, c.canvas, "P_store");
  eng::GameObject& card = ui::card(c.scene, panel.id(), "store_card", {0, 0}, theme::kStoreCard, "COIN STORE");
  close_button(c, card, "btn_store_close", "Show_P_store");
  // The three packs, each row a button of the coin store (in_app_p, on "GUI").
  static constexpr const char* kPacks[][3] = {{"pack_1000", "1000 coins", "BuyConsumable1"},
                                              {"pack_5000", "5000 coins", "BuyConsumable2"},
                                              {"pack_10000", "10000 coins", "BuyConsumable3"}};
  for (int i = 0; i < 3; ++i) {
    const float y = theme::kPackRowSpacing * static_cast<float>(1 - i) + theme::kCardRowsY;
    eng::GameObject& row = ui::button(c.scene, card.id(), kPacks[i][0], {0, y}, theme::kPackRow, theme::kLangIdle,
                                      ui::rounded(theme::kPackRow.y * 0.5f), c.gui, kPacks[i][2]);
    // A coin at the row's left end, the caption centred in the rest.
    const float icon_x = -theme::kPackRow.x * 0.5f + theme::kPackRow.y * 0.5f;
    ui::image(c.scene, row.id(), "coin_icon", {icon_x, 0}, {theme::kPackIconSize, theme::kPackIconSize},
              theme::kCoinGold, ui::icon("coin"));
    // The caption and the price have a part of the row each, so a long caption ("10000 monedas")
    // shrinks within its part rather than running into the price.
    const float text_left = icon_x + theme::kPackRow.y * 0.5f, text_right = -icon_x;
    const float split = text_left + (text_right - text_left) * theme::kPackCaptionShare;
    // Below the row's full height, so an accent (PIÈCES) keeps clear of its edge.
    const float text_h = theme::kPackRow.y * 0.8f;
    const eng::Vec2 caption_at{(text_left + split) * 0.5f, 0}, caption_size{split - text_left, text_h};
    const eng::Vec2 price_at{(split + text_right) * 0.5f, 0}, price_size{text_right - split, text_h};
    ui::text(c.scene, row.id(), "caption", caption_at, caption_size, kPacks[i][1], theme::kLabelFont, theme::kCardText)
        .get<eng::Text>()
        ->set_align(eng::Text::Align::Left);
    // The price the store gives, at the row's right end (empty until the store has initialised).
    eng::GameObject& price =
        ui::text(c.scene, row.id(), "pack_price", price_at, price_size, "", theme::kLabelFont, theme::kCardText);
    price.get<eng::Text>()->set_align(eng::Text::Align::Right);
    out.pack_prices.push_back(price.id());
    out.pack_rows.push_back(row.id());
  }
  // Under the rows: why they cannot be bought from, when the store could not start.
  // Midway between the last row's bottom and the card's.
  const float rows_bottom = theme::kCardRowsY - theme::kPackRowSpacing - theme::kPackRow.y * 0.5f;
  const float note_y = (rows_bottom - theme::kStoreCard.y * 0.5f) * 0.5f;
  out.store_note = ui::text(c.scene, card.id(), "store_note", {0, note_y}, {theme::kPackRow.x, theme::kStoreNoteHeight},
                            "", theme::kRoundLabelFont, theme::kCardText)
                       .id();
  return panel.id();
}

eng::ObjectId wheel_panel(const BuildContext& c, Panels& out) {
  eng::GameObject& panel = ui::backdrop_panel(c.scene, c.canvas, "P_wheel");
  eng::GameObject& card =
      ui::card(c.scene, panel.id(), "wheel_card", {0, 0}, theme::prize_wheel::kCard, "PRIZE WHEEL");
  close_button(c, card, "btn_wheel_close", "Show_P_wheel");
  out._Wheel = build_prize_wheel(c, card.id());
  return panel.id();
}

eng::ObjectId language_panel(const BuildContext& c, Panels& out) {
  eng::GameObject& panel = ui::backdrop_panel(c.scene, c.canvas, "P_lang");
  eng::GameObject& card = ui::card(c.scene, panel.id(), "lang_card", {0, 0}, theme::kLangCard, "LANGUAGE");
  close_button(c, card, "btn_lang_close", "Show_P_lang");
  // One button a row of the language table, each language by its own name; child 0 is the look
  // for "not selected", child 1 for "selected".
  const float top = theme::kCardRowsY + theme::kLangRowSpacing * (board::kLanguageCount - 1) * 0.5f;
  for (const auto& row : board::kLanguages) {
    const std::string code(row.code), name(row.name);
    const float y = top - theme::kLangRowSpacing * static_cast<float>(row.id);
    out.lang_buttons[static_cast<std::size_t>(row.id)] =
        ui::two_look_button(c.scene, card.id(), std::string(row.button), {0, y}, theme::kLangButton,
                            {code + "_idle", theme::kLangIdle, name, theme::kCardText},
                            {code + "_selected", theme::kLangSelected, name, theme::kAccentText}, c.gui,
                            "btn_lang_clicked", row.stored)
            .id();
  }
  return panel.id();
}

}  // namespace

Panels build_panels(const BuildContext& c) {
  Panels p;
  p.P_Settings = build_settings_panel(c);
  p.P_store = store_panel(c, p);
  p.P_wheel = wheel_panel(c, p);
  p.P_lang = language_panel(c, p);
  p.P_notices = notices_panel(c);
  for (eng::ObjectId id : {p.P_Settings, p.P_store, p.P_wheel, p.P_lang, p.P_notices})
    c.scene.get(id)->set_active(false);
  return p;
}

LevelPanel build_level_panel(const BuildContext& c) {
  eng::Scene& s = c.scene;
  LevelPanel out;
  // The backdrop stops under the top bar, so the home button stays reachable.
  const float bottom = -theme::kCanvas.y * 0.5f;
  eng::GameObject& panel = ui::image(s, c.canvas, "Lev_panel", {0, (theme::kLevPanelTop + bottom) * 0.5f},
                                     {theme::kCanvas.x, theme::kLevPanelTop - bottom}, theme::kBackdrop, {}, true);
  out.panel = panel.id();
  const float card_y = theme::kLevCardY - panel.local_position().y;
  eng::GameObject& card = ui::card(s, panel.id(), "lev_card", {0, card_y}, theme::kLevCard, "LEVEL COMPLETE!",
                                   /*has_close=*/false);
  ui::image(s, card.id(), "reward_icon", {-140, 40}, {110, 110}, theme::kCoinGold, ui::icon("coin"));
  eng::GameObject& reward = ui::text(s, card.id(), "Lev_end_coins", {60, 40}, {300, 130}, "0", theme::kRewardFont,
                                     theme::kCardText);
  reward.add<coins_count>();
  out.Lev_end_coins = reward.id();
  ui::text_button(s, card.id(), "btn_next", {0, -theme::kLevCard.y * 0.5f + 130}, theme::kWideButton, "NEXT", c.gui,
                  "Next_Lev");
  panel.set_active(false);
  return out;
}

eng::ObjectId build_info_panel(const BuildContext& c) {
  eng::Scene& s = c.scene;
  eng::GameObject& info = ui::image(s, c.canvas, "info", {0, theme::kInfoY}, theme::kInfoPill, theme::kInfoBack,
                                    ui::rounded(theme::kInfoPill.y * 0.5f));
  // Child i is message i: 0 the wheel's price, 1 to 4 the unlocked powers, 5 the wheel's level,
  // 6 a purchase whose credit could not be saved yet (GUI_Manager::kInfoPurchaseLater), 7 every
  // level of the list done (GUI_Manager::kInfoAllLevelsDone), 8 a level not downloaded yet
  // (GUI_Manager::kInfoLevelNotHere).
  static constexpr const char* kMessages[] = {
      "Not enough coins to spin the wheel",
      "Dice unlocked! It reveals three letters",
      "Fire unlocked! Tap a cell to reveal it",
      "Rocket unlocked! It reveals a whole word",
      "Hint unlocked! It reveals one letter",
      "The prize wheel opens at level 20",
      "Your purchase will complete later",
      "Every level is done! Playing again from level 1",
      "Offline: this level has not downloaded yet",
  };
  for (int i = 0; i < static_cast<int>(std::size(kMessages)); ++i) {
    ui::text(s, info.id(), "info_" + std::to_string(i), {0, 0}, theme::kInfoPill, kMessages[i], theme::kInfoFont,
             theme::kInfoText)
        .set_active(false);
  }
  info.add<eng::Shadow>().set_effect_color(theme::kCardShadow);
  ui::add_pop_in(info);
  info.set_active(false);
  return info.id();
}

eng::ObjectId build_stop_tap(const BuildContext& c) {
  eng::GameObject& block = ui::image(c.scene, c.canvas, "stop_tap", {0, 0}, theme::kCanvas, theme::kTapBlock, {}, true);
  // A tap on it while a fire waits for its cell puts the fire back (the cells lie above it).
  block.add<eng::Button>().bind(c.gui, "put_back_waiting_fire");
  block.set_active(false);
  return block.id();
}

}  // namespace game
