/*
 * Builds UI objects in layers: node() creates and places an empty object, image() and text() put
 * one element on it, and the buttons, the backdrop and the card are made from those. Offsets count
 * from the parent's centre with y upwards, so half a size reaches an edge. No state is kept here
 * between calls; what lasts is in the scene's objects and in the animator states, whose apply
 * functions run later and so capture only plain values.
 */
#include "scene/ui_kit.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "scene/theme.h"

namespace game::ui {

eng::Picture rounded(float corner) {
  eng::Picture p;
  p.shape = eng::Picture::Shape::RoundedRect;
  p.corner_radius = corner;
  return p;
}

eng::Picture circle() {
  eng::Picture p;
  p.shape = eng::Picture::Shape::Circle;
  return p;
}

eng::Picture icon(const char* name) {
  eng::Picture p;
  p.shape = eng::Picture::Shape::Icon;
  p.icon = name;
  return p;
}

eng::Picture glow(float softness) {
  eng::Picture p;
  p.shape = eng::Picture::Shape::Glow;
  p.softness = softness;
  return p;
}

// The minimum hit size is set only for images that take input, so a small button still gets a
// touch area of kMinTouch each way while its drawn size stays as given.
eng::Image& add_image(eng::GameObject& o, eng::Color color, eng::Picture picture, bool takes_input) {
  auto& img = o.add<eng::Image>();
  img.set_color(color);
  img.set_picture(std::move(picture));
  img.set_raycast_target(takes_input);
  if (takes_input) o.set_min_hit_size({theme::kMinTouch, theme::kMinTouch});
  return img;
}

// The object is looked up right after its creation, so the result is used without a null check.
// Depth is fixed at 0.
eng::GameObject& node(eng::Scene& s, eng::ObjectId parent, std::string name, eng::Vec2 pos, eng::Vec2 size) {
  eng::GameObject& o = *s.get(s.create(std::move(name), parent));
  o.set_local_position({pos.x, pos.y, 0});
  o.set_size(size);
  return o;
}

eng::GameObject& image(eng::Scene& s, eng::ObjectId parent, std::string name, eng::Vec2 pos, eng::Vec2 size,
                       eng::Color color, eng::Picture picture, bool takes_input) {
  eng::GameObject& o = node(s, parent, std::move(name), pos, size);
  add_image(o, color, std::move(picture), takes_input);
  return o;
}

eng::GameObject& text(eng::Scene& s, eng::ObjectId parent, std::string name, eng::Vec2 pos, eng::Vec2 size,
                      std::string content, float font_size, eng::Color color) {
  eng::GameObject& o = node(s, parent, std::move(name), pos, size);
  auto& t = o.add<eng::Text>();
  t.set_text(std::move(content));
  t.set_font_size(font_size);
  t.set_color(color);
  return o;
}

// An object without a text element is returned unchanged, so the call can wrap any builder's
// result.
eng::GameObject& as_content(eng::GameObject& text_object) {
  if (eng::Text* t = text_object.get<eng::Text>()) t->set_interface_text(false);
  return text_object;
}

eng::GameObject& button(eng::Scene& s, eng::ObjectId parent, std::string name, eng::Vec2 pos, eng::Vec2 size,
                        eng::Color color, eng::Picture picture, eng::ObjectId target, std::string op,
                        eng::OpArg arg) {
  eng::GameObject& o = image(s, parent, std::move(name), pos, size, color, std::move(picture), true);
  auto& shadow = o.add<eng::Shadow>();
  shadow.set_effect_color(theme::kCardShadow);
  o.add<eng::Button>().bind(target, std::move(op), std::move(arg));
  return o;
}

// A corner radius of half the height makes the ends full semicircles: a button 80 high gets a
// radius of 40. The caption is a child of the button with the same size, so it stays centred and
// moves with it.
eng::GameObject& text_button(eng::Scene& s, eng::ObjectId parent, std::string name, eng::Vec2 pos, eng::Vec2 size,
                             std::string caption, eng::ObjectId target, std::string op, eng::OpArg arg) {
  eng::GameObject& b = button(s, parent, std::move(name), pos, size, theme::kAccent, rounded(size.y * 0.5f), target,
                              std::move(op), std::move(arg));
  text(s, b.id(), "caption", {0, 0}, size, std::move(caption), theme::kButtonFont, theme::kAccentText);
  return b;
}

eng::GameObject& two_look_button(eng::Scene& s, eng::ObjectId parent, std::string name, eng::Vec2 pos,
                                 eng::Vec2 size, const Look& look0, const Look& look1, eng::ObjectId target,
                                 std::string op, eng::OpArg arg) {
  // The button itself is an invisible hit area; its two children are the looks.
  eng::GameObject& b = image(s, parent, std::move(name), pos, size, {1, 1, 1, 0}, rounded(size.y * 0.5f), true);
  // Only the parent is bound, and the looks are created without input, so the operation is the
  // same whichever look is showing.
  b.add<eng::Button>().bind(target, std::move(op), std::move(arg));
  for (const Look* look : {&look0, &look1}) {
    eng::GameObject& l = image(s, b.id(), look->name, {0, 0}, size, look->color, rounded(size.y * 0.5f));
    text(s, l.id(), look->name + "_caption", {0, 0}, size, look->caption, theme::kLabelFont, look->caption_color);
  }
  // Index 1 is look1 because the loop creates the looks in order and each caption goes under its
  // look, not under the button. Deactivating the look therefore hides its caption too.
  if (eng::GameObject* second = b.child_object(1)) second->set_active(false);
  return b;
}

eng::GameObject& backdrop_panel(eng::Scene& s, eng::ObjectId parent, std::string name) {
  return image(s, parent, std::move(name), {0, 0}, theme::kCanvas, theme::kBackdrop, {}, true);
}

eng::GameObject& card(eng::Scene& s, eng::ObjectId panel, std::string name, eng::Vec2 pos, eng::Vec2 size,
                      std::string title, bool has_close) {
  eng::GameObject& c = image(s, panel, std::move(name), pos, size, theme::kCardColor, rounded(theme::kCardCorner));
  c.add<eng::Shadow>().set_effect_color(theme::kCardShadow);
  // The title is centred, so room kept on one side must be kept on both, hence the factor 2. With
  // side room of 90, a card 800 wide leaves the title 620.
  text(s, c.id(), "title", {0, size.y * 0.5f - theme::kCardTitleBelowTop},
       {size.x - 2 * (has_close ? theme::kCardTitleSideRoom : theme::kCardPadding), 100}, std::move(title),
       theme::kHeadingFont, theme::kCardText);
  add_pop_in(c);
  return c;
}

void add_pop_in(eng::GameObject& o) {
  auto& anim = o.add<eng::Animator>();
  eng::Animator::State pop;
  pop.name = "show";
  pop.duration = theme::kPanelPopSeconds;
  pop.apply = [](eng::GameObject& g, float t) {
    // Past the duration k stays at 1. Without the limit the curve would turn back: k = 1.5 gives
    // 0.75 again, and the card would shrink.
    const float k = std::min(1.0f, t / theme::kPanelPopSeconds);
    // Quadratic ease-out, fast at first and slowing to rest: halfway through, k = 0.5 gives 1 -
    // 0.25 = 0.75 of the growth. The scale ends at exactly 1.
    const float eased = 1 - (1 - k) * (1 - k);
    const float scale = theme::kPanelPopFrom + (1 - theme::kPanelPopFrom) * eased;
    // Scale only: a card that faded in would let what is behind it show through its texts.
    g.set_local_scale({scale, scale, 1});
  };
  anim.add_state(std::move(pop));
  anim.set_default_state("show");
}

eng::GameObject& close_button(eng::Scene& s, eng::GameObject& card, std::string name, eng::ObjectId target,
                              std::string op) {
  const eng::Vec2 size = card.size();
  // The card's top-right corner lies at half its size, (400, 300) for a card of 800 by 600. Going
  // back by half the button and the inset keeps the whole button inside, so the card must have its
  // final size before this call.
  const eng::Vec2 at{size.x * 0.5f - theme::kCloseButton.x * 0.5f - theme::kCloseInset,
                     size.y * 0.5f - theme::kCloseButton.y * 0.5f - theme::kCloseInset};
  eng::GameObject& b =
      button(s, card.id(), std::move(name), at, theme::kCloseButton, theme::kSecondary, circle(), target, std::move(op), false);
  image(s, b.id(), "icon", {0, 0}, theme::kCloseButton * 0.5f, theme::kTitle, icon("close"));
  return b;
}

void add_hide_flag(eng::GameObject& panel, float fade_seconds) {
  auto& anim = panel.add<eng::Animator>();
  anim.add_bool("hide", false);
  eng::Animator::State show;
  show.name = "show";
  // Undoes both effects of the hide state at once, with no fade in. Leaving out either line would
  // bring back a panel that is invisible or that ignores taps.
  show.apply = [](eng::GameObject& g, float) {
    g.set_group_alpha(1);
    g.set_blocks_input(true);
  };
  eng::Animator::State hide;
  hide.name = "hide";
  hide.duration = fade_seconds;
  hide.apply = [fade_seconds](eng::GameObject& g, float t) {
    // Falls linearly from 1 to 0 and then stays there: with a fade of 0.2 seconds, t = 0.05 gives
    // 0.75.
    g.set_group_alpha(std::max(0.0f, 1 - t / fade_seconds));
    // Off the screen from the first frame of the fade: a hidden box takes no tap.
    g.set_blocks_input(false);
  };
  anim.add_state(std::move(show));
  anim.add_state(std::move(hide));
  anim.add_transition({"hide", true, "hide"});
  anim.add_transition({"hide", false, "show"});
  anim.set_default_state("show");
}

}  // namespace game::ui
