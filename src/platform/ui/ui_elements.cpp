/*
 * Setters of the drawn elements: they store a value and mark the drawing changed, and some return
 * early on an equal value to spare a redraw. A text also holds the wording its locale gave,
 * renewed when its text or its kind changes.
 */
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace eng {

void Image::set_color(Color c) {
  if (c == color_) return;
  color_ = c;
  mark_drawing_changed();
}

void Image::set_picture(Picture p) {
  if (p == picture_) return;
  picture_ = std::move(p);
  mark_drawing_changed();
}

void Text::set_text(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  refresh_drawn();
  // Needed even after refresh_drawn(), which marks nothing when no translation was or is in use.
  mark_drawing_changed();
}

void Text::set_interface_text(bool on) {
  if (on == interface_text_) return;
  interface_text_ = on;
  refresh_drawn();
  mark_drawing_changed();
}

void Text::refresh_drawn() {
  // Going from a translation back to the held text changes the drawing too, though has_drawn_ then
  // ends false.
  const bool had = has_drawn_;
  has_drawn_ = false;
  const TextLocale* locale = interface_text_ && attached() ? scene().text_locale() : nullptr;
  if (locale && !text_.empty()) has_drawn_ = locale->drawn(text_, drawn_);
  if (had || has_drawn_) mark_drawing_changed();
}

void Text::set_color(Color c) {
  if (c == color_) return;
  color_ = c;
  mark_drawing_changed();
}

void Text::set_font_size(float s) {
  font_size_ = s;
  mark_drawing_changed();
}

void Text::set_align(Align a) {
  align_ = a;
  mark_drawing_changed();
}

void Text::set_bold(bool b) {
  bold_ = b;
  mark_drawing_changed();
}

void Shadow::set_effect_color(Color c) {
  color_ = c;
  mark_drawing_changed();
}

void Shadow::set_distance(Vec2 d) {
  distance_ = d;
  mark_drawing_changed();
}

}  // namespace eng
