// The powers on the play screen: the four power buttons in their slots beside the wheel (each
// with its count badge and lock sign), the advert offer button, the places where the power groups
// spin, and the dice, fire and hint group templates.
#include <array>
#include <cmath>
#include <string>

#include "economy/fire_animation.h"
#include "economy/hint_animation.h"
#include "economy/move_tiles.h"
#include "economy/throwing_dice.h"
#include "platform/ui/button.h"
#include "scene/scene_parts.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"

namespace game {

namespace {

namespace tp = theme::powers;

// A power button as laid out locked: the dimmed icon, the badge hidden, the lock sign shown.
eng::ObjectId power_button(const BuildContext& c, eng::ObjectId parent, int index) {
  eng::Scene& s = c.scene;
  eng::GameObject& b = ui::image(s, parent, "btn_power_" + std::to_string(index), theme::kPowerSlots[index], tp::kButton,
                                 tp::kLocked, ui::icon(tp::kIcons[index]), true);
  b.add<eng::Button>().bind(c.gui, "Use_by_index_power", index);
  // Child 0: the count badge, its child 0 the stock.
  eng::GameObject& badge = ui::image(s, b.id(), "badge", tp::kBadgeAt, {tp::kBadgeSize, tp::kBadgeSize}, theme::kAccent,
                                     ui::circle());
  ui::text(s, badge.id(), "count", {0, 0}, {tp::kBadgeSize, tp::kBadgeSize}, "0", tp::kBadgeFont, theme::kAccentText);
  badge.set_active(false);
  // Child 1: the lock sign.
  eng::GameObject& lock =
      ui::image(s, b.id(), "lock", tp::kLockAt, {tp::kLockSize, tp::kLockSize}, tp::kLockBack, ui::circle());
  ui::image(s, lock.id(), "icon", {0, 0}, {tp::kLockSize * 0.6f, tp::kLockSize * 0.6f}, theme::kTitle, ui::icon("lock"));
  return b.id();
}

// A group template: the group (its component added by the caller) and three pieces on a ring
// about its centre, each gliding with move_tiles once launched.
eng::ObjectId group_template(eng::Scene& s, const char* name, const char* piece, eng::Color color, eng::Picture look,
                             float size, std::array<eng::ObjectId, 3>& pieces) {
  eng::ObjectId t = s.create_template(name);
  s.get(t)->set_size({0, 0});
  for (int i = 0; i < 3; ++i) {
    const float a = (90.0f + 120.0f * static_cast<float>(i)) * eng::kDegToRad;
    eng::GameObject& p = ui::image(s, t, std::string(piece) + std::to_string(i),
                                   {tp::kGroupRadius * std::cos(a), tp::kGroupRadius * std::sin(a)},
                                   {size, size}, color, look);
    p.add<move_tiles>();
    pieces[static_cast<std::size_t>(i)] = p.id();
  }
  return t;
}

}  // namespace

PowerButtons build_power_buttons(const BuildContext& c, eng::ObjectId play_screen) {
  eng::Scene& s = c.scene;
  PowerButtons out;
  eng::GameObject& row = ui::node(s, play_screen, "power_buttons", {0, 0}, theme::kCanvas);
  for (int i = 0; i < 4; ++i) out.Power_btn.push_back(power_button(c, row.id(), i));

  eng::GameObject& ads = ui::button(s, play_screen, "btn_ads_offer", tp::kAdsOfferAt,
                                    {tp::kAdsOfferSize, tp::kAdsOfferSize}, theme::kSecondary, ui::circle(), c.gui,
                                    "show_box_Ads");
  ui::image(s, ads.id(), "icon", {0, 0}, {tp::kAdsOfferSize * 0.55f, tp::kAdsOfferSize * 0.55f}, theme::kTitle,
            ui::icon("video"));
  out.btn_ads_offer = ads.id();

  // The three groups spin in the middle of the wheel, over its letters' ring.
  out._3Dices_pos = ui::node(s, play_screen, "_3Dices_pos", tp::kGroupAt, {0, 0}).id();
  out._3fire_pos = ui::node(s, play_screen, "_3fire_pos", tp::kGroupAt, {0, 0}).id();
  out._3hint_pos = ui::node(s, play_screen, "_3hint_pos", tp::kGroupAt, {0, 0}).id();
  return out;
}

PowerTemplates build_power_templates(const BuildContext& c) {
  eng::Scene& s = c.scene;
  PowerTemplates out;
  std::array<eng::ObjectId, 3> pieces;
  const eng::Picture dot = ui::glow(tp::kDotSize * 0.25f);
  out._3Dices = group_template(s, "_3Dices", "dice_", tp::kDie, ui::icon("dice"), tp::kPieceSize, pieces);
  s.get(out._3Dices)->add<throwing_dice>().dices = pieces;
  out._3fire = group_template(s, "_3fire", "fire_dot_", tp::kFireDot, dot, tp::kDotSize, pieces);
  s.get(out._3fire)->add<Fire_animation>().fire_dots = pieces;
  out._3hint = group_template(s, "_3hint", "hint_dot_", tp::kHintDot, dot, tp::kDotSize, pieces);
  s.get(out._3hint)->add<hint_animation>().fire_dots = pieces;
  return out;
}

}  // namespace game
