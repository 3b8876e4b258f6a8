// The rate prompt on the home screen, and the screens of the local service backends: the store's
// payment sheet and the advert network's banner, interstitial and rewarded video. Each screen
// carries a ServiceScreen, which its buttons call.
#include "platform/services/service_screen.h"
#include "scene/scene_parts.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"

namespace game {

namespace {

namespace ts = theme::services;

// The caption of the banner and of the full-screen advert (the interface texts translate it).
constexpr const char* kAdvertCaption = "Advert";

// Gives `o` its service component in a fixed starting state: tagged as an advert and inactive, so
// nothing built here shows until something activates it. The returned component still has no
// object ids; each caller fills in the ones its kind uses.
eng::ServiceScreen& screen(eng::GameObject& o, eng::ServiceScreen::Kind kind) {
  auto& s = o.add<eng::ServiceScreen>();
  s.kind = kind;
  o.set_tag("advert");
  o.set_active(false);
  return s;
}

eng::ObjectId store_sheet(const BuildContext& c) {
  eng::GameObject& panel = ui::backdrop_panel(c.scene, c.canvas, "store_sheet");
  eng::GameObject& card = ui::card(c.scene, panel.id(), "sheet_card", {0, 0}, ts::kSheetCard, "PAYMENT", false);
  eng::GameObject& question = ui::text(c.scene, card.id(), "sheet_text", {0, 60}, {ts::kSheetCard.x, 120}, "",
                                       theme::kHeadingFont, theme::kCardText);
  eng::GameObject& price = ui::text(c.scene, card.id(), "sheet_price", {0, -15}, {ts::kSheetCard.x, 60}, "",
                                    theme::kLabelFont, theme::kCardText);
  // Each button's centre lies half a button plus 30 from the middle, so the gap between the two is
  // 60 whatever their width.
  const float dx = ts::kSheetButton.x * 0.5f + 30;
  eng::GameObject& buy = ui::text_button(c.scene, card.id(), "btn_sheet_buy", {dx, ts::kSheetButtonsY},
                                         ts::kSheetButton, "Buy", panel.id(), "sheet_buy");
  eng::GameObject& cancel = ui::text_button(c.scene, card.id(), "btn_sheet_cancel", {-dx, ts::kSheetButtonsY},
                                            ts::kSheetButton, "Cancel", panel.id(), "sheet_cancel");
  eng::ServiceScreen& s = screen(panel, eng::ServiceScreen::Kind::StoreSheet);
  // Replaces the advert tag that `screen()` has just set, so it must come after that call; the
  // sheet shares the component but does not count as an advert.
  panel.set_tag("");
  s.message = question.id();
  s.price = price.id();
  // The sheet reuses the general slots: `close` holds the Buy button and `skip` the Cancel button.
  s.close = buy.id();
  s.skip = cancel.id();
  return panel.id();
}

void banner(const BuildContext& c) {
  eng::GameObject& bar = ui::image(c.scene, c.canvas, "ad_banner", {0, -theme::kCanvas.y * 0.5f + ts::kBanner.y * 0.5f},
                                   ts::kBanner, ts::kBannerBack, ui::rounded(0), true);
  ui::text(c.scene, bar.id(), "ad_banner_text", {0, 0}, ts::kBanner, kAdvertCaption, theme::kLabelFont, theme::kCardText);
  screen(bar, eng::ServiceScreen::Kind::Banner);
}

// A full-screen advert that takes every tap: its caption, and a close button (shown by the network).
eng::ServiceScreen& full_screen(const BuildContext& c, const char* name, const char* caption,
                               eng::ServiceScreen::Kind kind) {
  // The layout finds these screens by name. A canvas-sized layer under a name it does not list
  // would be fitted as a panel and scaled with its card instead.
  eng::GameObject& back =
      ui::image(c.scene, c.canvas, name, {0, 0}, theme::kCanvas, ts::kAdBack, ui::rounded(0), true);
  // The layout stretches this height between its margins: on a canvas 2400 high, 500 becomes 500 *
  // 2200 / 1720, about 640.
  ui::text(c.scene, back.id(), std::string(name) + "_text", {0, 500}, {theme::kCanvas.x, 160}, caption, ts::kAdFont,
           ts::kAdText);
  // In the top left corner (the layout keeps it there on any screen).
  const eng::Vec2 top_left{-theme::kCanvas.x * 0.5f + ts::kAdButton.x * 0.5f + ts::kAdCloseInset,
                           theme::kCanvas.y * 0.5f - ts::kAdButton.y * 0.5f - ts::kAdCloseInset};
  // The layout picks this button out by its name to hold it in the corner; under another name it
  // would be spread by height like the other children.
  eng::GameObject& close =
      ui::text_button(c.scene, back.id(), "btn_ad_close", top_left, ts::kAdButton, "Close", back.id(), "ad_close");
  eng::ServiceScreen& s = screen(back, kind);
  s.close = close.id();
  return s;
}

}  // namespace

// Must run before `add_screen_layout`, which looks these objects up by name only once.
void build_service_screens(const BuildContext& c) {
  banner(c);
  full_screen(c, "ad_interstitial", kAdvertCaption, eng::ServiceScreen::Kind::Interstitial);
  eng::ServiceScreen& video = full_screen(c, "ad_rewarded", "Rewarded video", eng::ServiceScreen::Kind::Rewarded);
  eng::GameObject& back = video.object();
  video.message = ui::text(c.scene, back.id(), "ad_countdown", {0, 0}, {400, 240}, "", ts::kCountdownFont, ts::kAdText).id();
  video.skip = ui::text_button(c.scene, back.id(), "btn_ad_skip", {0, ts::kAdButtonY - 160}, ts::kAdButton, "Skip",
                               back.id(), "ad_skip")
                   .id();
  store_sheet(c);
}

// `home` must be the home screen itself, because the layout looks for "btn_rate" among that
// object's direct children.
eng::ObjectId build_rate_prompt(const BuildContext& c, eng::ObjectId home) {
  eng::GameObject& pill = ui::image(c.scene, home, "btn_rate", {0, ts::kRateY}, ts::kRatePill, ts::kRateBack,
                                    ui::rounded(ts::kRatePill.y * 0.3f));
  // The three half paddings are the left margin, the gap before the button and the right margin.
  // With a pill of 900, a button of 200 and a padding of 40, the text is 640 wide, from -430 to
  // 210, and the button runs from 230 to 430.
  const float text_w = ts::kRatePill.x - ts::kRateButton.x - 3 * theme::kCardPadding * 0.5f;
  const float left = -ts::kRatePill.x * 0.5f + theme::kCardPadding * 0.5f;
  ui::text(c.scene, pill.id(), "rate_text", {left + text_w * 0.5f, 0}, {text_w, ts::kRatePill.y},
           "Enjoying the game? Rate it and get 500 coins", ts::kRateFont, theme::kTitle);
  const float button_x = ts::kRatePill.x * 0.5f - theme::kCardPadding * 0.5f - ts::kRateButton.x * 0.5f;
  // The tap goes to `c.gui`, not to the pill, which carries no ServiceScreen.
  ui::text_button(c.scene, pill.id(), "btn_rate_go", {button_x, 0}, ts::kRateButton, "RATE", c.gui, "rate");
  return pill.id();
}

}  // namespace game
