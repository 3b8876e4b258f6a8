#pragma once
// Small builders for the scene's UI objects (panel units under "Canvas"): pictures, texts,
// buttons bound to operations by name, two-look buttons, and the panels' backdrop, card and
// pop-in. They only assemble engine objects; the look comes from theme.h.
#include <string>

#include "platform/core/math.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ops.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game::ui {

eng::Picture rounded(float corner);
eng::Picture circle();
eng::Picture icon(const char* name);
/// A soft round glow whose edge fades over `softness` local units.
eng::Picture glow(float softness);

/// Gives `o` an image element; `takes_input` makes it a raycast target.
eng::Image& add_image(eng::GameObject& o, eng::Color color, eng::Picture picture, bool takes_input = false);

/// A new object under `parent` at `pos` with a UI size.
eng::GameObject& node(eng::Scene& s, eng::ObjectId parent, std::string name, eng::Vec2 pos, eng::Vec2 size);
/// An object with an image element; `takes_input` makes it a raycast target.
eng::GameObject& image(eng::Scene& s, eng::ObjectId parent, std::string name, eng::Vec2 pos, eng::Vec2 size,
                       eng::Color color, eng::Picture picture, bool takes_input = false);
/// An object with a text element filling its size.
eng::GameObject& text(eng::Scene& s, eng::ObjectId parent, std::string name, eng::Vec2 pos, eng::Vec2 size,
                      std::string content, float font_size, eng::Color color);
/// Marks a text object as content (the level's letters, the player's word): drawn as it is held,
/// whatever the player's language. Returns the object.
eng::GameObject& as_content(eng::GameObject& text_object);
/// A button: an image that takes input and calls `op` (with `arg`) on `target` when clicked.
eng::GameObject& button(eng::Scene& s, eng::ObjectId parent, std::string name, eng::Vec2 pos, eng::Vec2 size,
                        eng::Color color, eng::Picture picture, eng::ObjectId target, std::string op,
                        eng::OpArg arg = {});
/// A button with a centred caption.
eng::GameObject& text_button(eng::Scene& s, eng::ObjectId parent, std::string name, eng::Vec2 pos, eng::Vec2 size,
                             std::string caption, eng::ObjectId target, std::string op, eng::OpArg arg = {});

/// One look of a two-look button: a child filling the button with its own colour and caption.
struct Look {
  std::string name;
  eng::Color color;
  std::string caption;
  eng::Color caption_color;
};
/// A button whose child 0 and child 1 are alternative looks (child 0 shown at first).
eng::GameObject& two_look_button(eng::Scene& s, eng::ObjectId parent, std::string name, eng::Vec2 pos,
                                 eng::Vec2 size, const Look& look0, const Look& look1, eng::ObjectId target,
                                 std::string op, eng::OpArg arg = {});

/// A full-canvas panel: a dim backdrop that takes input (so nothing behind it can be tapped).
eng::GameObject& backdrop_panel(eng::Scene& s, eng::ObjectId parent, std::string name);
/// The card of a panel, with a title near its top (kept clear of the close button the card gets
/// when `has_close`); it pops in each time the panel opens.
eng::GameObject& card(eng::Scene& s, eng::ObjectId panel, std::string name, eng::Vec2 pos, eng::Vec2 size,
                      std::string title, bool has_close = true);
/// Gives `o` an animation that scales it in (opaque throughout) whenever it becomes active.
void add_pop_in(eng::GameObject& o);
/// The close button in a card's top-right corner, calling `op` on `target`.
eng::GameObject& close_button(eng::Scene& s, eng::GameObject& card, std::string name, eng::ObjectId target,
                              std::string op);
/// Gives a panel that stays active an animation controller with the flag "hide": true fades it
/// out and stops it taking input, false shows it again (it also shows when it becomes active).
void add_hide_flag(eng::GameObject& panel, float fade_seconds);

}  // namespace game::ui
