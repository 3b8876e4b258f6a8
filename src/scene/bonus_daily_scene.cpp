// The bonus jar on the play screen and its panel P_bonus, the daily puzzle's button with its
// streak on the home screen, and the files both read: the dictionaries and the daily lists.
#include <string>

#include "bonus/bonus_words.h"
#include "bonus/daily_puzzle.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "scene/scene_parts.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"

namespace game {

namespace {
namespace bd = theme::bonus_daily;
}  // namespace

BonusJar build_bonus_jar(const BuildContext& c, eng::ObjectId play_screen, eng::ObjectId jar_owner) {
  eng::Scene& s = c.scene;
  BonusJar j;
  eng::GameObject& jar = ui::button(s, play_screen, "btn_bonus", bd::kJarAt, {bd::kJarSize, bd::kJarSize},
                                    bd::kJarColor, ui::circle(), jar_owner, "Show_P_bonus", true);
  j.btn_bonus = jar.id();
  ui::text(s, jar.id(), "bonus_caption", {0, bd::kJarSize * 0.22f}, {bd::kJarSize, bd::kJarSize * 0.3f}, "BONUS",
           bd::kJarCaptionFont, theme::kTitle);
  j.jar_count = ui::text(s, jar.id(), "bonus_count", {0, -bd::kJarSize * 0.12f}, {bd::kJarSize, bd::kJarSize * 0.5f},
                         "0", bd::kJarCountFont, theme::kTitle)
                    .id();

  eng::GameObject& panel = ui::backdrop_panel(s, c.canvas, "P_bonus");
  eng::GameObject& card = ui::card(s, panel.id(), "bonus_card", {0, 0}, bd::kPanelCard, "BONUS WORDS");
  ui::close_button(s, card, "btn_bonus_close", jar_owner, "Show_P_bonus");
  auto& pages = card.add<bonus_pages>();
  // The words in columns, row by row from the top; each slot is content (a word of the level's
  // language, drawn as it is), and a tap on it opens the word's meaning card over the panel (the
  // page gives each slot's button its word).
  const float column = (bd::kPanelCard.x - 2 * theme::kCardPadding) / bd::kListColumns;
  for (int i = 0; i < bd::kListColumns * bd::kListRows; ++i) {
    const int row = i / bd::kListColumns, col = i % bd::kListColumns;
    const eng::Vec2 at{-bd::kPanelCard.x * 0.5f + theme::kCardPadding + column * (static_cast<float>(col) + 0.5f),
                       bd::kListTopY - bd::kListRowPitch * static_cast<float>(row)};
    eng::GameObject& slot = ui::as_content(ui::text(s, card.id(), "bonus_word_" + std::to_string(i), at,
                                                    {column, bd::kListRowPitch}, "", theme::kLabelFont,
                                                    theme::kCardText));
    ui::add_image(slot, theme::kTapBlock, {}, true);
    slot.add<eng::Button>().bind(c.gui, "show_meaning");
    slot.set_active(false);
    pages.slots.push_back({slot.id()});
  }
  const float list_middle = bd::kListTopY - bd::kListRowPitch * (bd::kListRows - 1) * 0.5f;
  pages.none_text = {ui::text(s, card.id(), "bonus_none", {0, list_middle},
                              {bd::kPanelCard.x - 2 * theme::kCardPadding, bd::kListRowPitch}, "No bonus words yet",
                              theme::kLabelFont, theme::kCardText)
                         .id()};
  // Under the list: the page count between the buttons to the page before and after.
  pages.page_label = {ui::text(s, card.id(), "bonus_page", {0, bd::kPagerY}, {bd::kPageButton * 2, bd::kPageButton},
                               "", theme::kLabelFont, theme::kCardText)
                          .id()};
  for (int side : {-1, 1}) {
    eng::GameObject& b = ui::button(s, card.id(), side < 0 ? "btn_bonus_prev" : "btn_bonus_next",
                                    {side * bd::kPagerButtonX, bd::kPagerY}, {bd::kPageButton, bd::kPageButton},
                                    theme::kSecondary, ui::circle(), card.id(), side < 0 ? "prev_page" : "next_page");
    eng::GameObject& arrow = ui::image(s, b.id(), "icon", {0, 0}, {bd::kPageButton * 0.5f, bd::kPageButton * 0.5f},
                                       theme::kTitle, ui::icon("back"));
    if (side > 0) arrow.set_local_euler({0, 0, 180});
    b.set_active(false);
    (side < 0 ? pages.btn_prev : pages.btn_next) = b.id();
  }
  j.bonus_list = card.id();
  panel.set_active(false);
  j.P_bonus = panel.id();
  return j;
}

DailyButton build_daily_button(const BuildContext& c, eng::ObjectId home) {
  eng::Scene& s = c.scene;
  DailyButton d;
  eng::GameObject& b = ui::text_button(s, home, "btn_daily", {0, bd::kDailyY}, bd::kDailyButton, "DAILY", c.gui,
                                       "Start_Daily");
  d.btn_daily = b.id();
  // The caption is taken to be the button's first child, so this depends on the order in which
  // text_button makes its children. With no child, `d.caption` keeps its default id.
  if (eng::GameObject* caption = b.child_object(0)) {
    caption->set_name("daily_caption");
    d.caption = caption->id();
  }
  d.caption_ready = "DAILY";
  d.caption_unavailable = "DAILY: none";
  eng::GameObject& mark = ui::image(s, b.id(), "daily_mark", bd::kMarkAt, {bd::kMarkSize, bd::kMarkSize},
                                    bd::kMarkColor, ui::circle());
  d.streak_mark = mark.id();
  // The streak text hangs from the home screen, while the mark hangs from the button, so only the
  // mark moves or hides with the button.
  d.streak = ui::text(s, home, "daily_streak", bd::kStreakAt, bd::kStreakSize, "", theme::kRoundLabelFont,
                      theme::kSubtleText)
                 .id();
  d.streak_prefix = "streak: ";
  d.level_label = "DAILY";
  return d;
}

}  // namespace game
