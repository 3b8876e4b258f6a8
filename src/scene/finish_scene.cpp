// The level's finish and the first level's hand: the celebration on the level-complete panel
// (a glow behind the card's coin, stars flying from it to the coin counter) and the hand that
// traces the first word on the play screen.
#include <string>

#include "platform/scene/scene.h"
#include "scene/celebration.h"
#include "scene/hand_hint.h"
#include "scene/scene_parts.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"

namespace game {

namespace {

namespace tf = theme::finish;

// The child of `parent` named `name`, or nothing.
eng::ObjectId child_named(eng::Scene& s, eng::ObjectId parent, const char* name) {
  if (const eng::GameObject* p = s.get(parent))
    for (eng::ObjectId kid : p->children())
      if (const eng::GameObject* k = s.get(kid); k && k->name() == name) return kid;
  return {};
}

}  // namespace

void build_celebration(const BuildContext& c, eng::ObjectId lev_panel) {
  eng::Scene& s = c.scene;
  auto& party = s.get(lev_panel)->add<celebration>();
  party.from = s.find_any("reward_icon");
  party.to = child_named(s, s.find_any("coin_pill"), "coin_icon");
  eng::GameObject& layer = ui::node(s, lev_panel, "celebration", {0, 0}, {0, 0});
  party.layer = layer.id();
  eng::GameObject& glow = ui::image(s, layer.id(), "celebration_glow", {0, 0}, {tf::kGlowSize, tf::kGlowSize},
                                    tf::kGlowColor, ui::glow(tf::kGlowSize * 0.4f));
  party.glow = glow.id();
  for (int i = 0; i < tf::kStars; ++i)
    party.stars.push_back(ui::image(s, layer.id(), "celebration_star_" + std::to_string(i), {0, 0},
                                    {tf::kStarSize, tf::kStarSize}, theme::kCoinGold, ui::icon("star"))
                              .id());
  layer.set_active(false);
}

void build_hand_hint(const BuildContext& c, eng::ObjectId play_screen, eng::ObjectId game_manager) {
  eng::Scene& s = c.scene;
  auto& hint = s.get(play_screen)->add<hand_hint>();
  hint.data = {c.main_camera};
  hint.entry = {game_manager};
  eng::GameObject& hand = ui::image(s, play_screen, "hand_hint", {0, 0}, {tf::kHandSize, tf::kHandSize},
                                    tf::kHand, ui::icon("hand"));
  hand.add<eng::Shadow>().set_effect_color(theme::kCardShadow);
  hand.set_active(false);
  hint.hand = hand.id();
}

}  // namespace game
