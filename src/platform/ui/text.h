#pragma once
// A text element: UTF-8 text drawn centred in the object's UI rectangle (or aligned), in one
// colour, at a font size in local units.
//
// An interface text (the default) draws its text as the scene's TextLocale puts it in the
// player's language; text() stays what the game set, so the game's logic, its log and its state
// read the game's own words. A content text (the level's letters, the player's word) is drawn as
// it is.
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace eng {

/// Maps the text an interface element holds to the text it draws in the current language.
class TextLocale {
 public:
  virtual ~TextLocale() = default;
  /// Sets `out` to what an element holding `held` draws and returns true, or returns false (and
  /// leaves `out` alone) when it draws `held` as it is.
  virtual bool drawn(std::string_view held, std::string& out) const = 0;
};

class Text : public ComponentOf<Text> {
 public:
  enum class Align { Center, Left, Right };

  const std::string& text() const { return text_; }
  void set_text(std::string t);
  /// What is drawn: the text in the player's language, or text() itself.
  const std::string& drawn() const { return has_drawn_ ? drawn_ : text_; }
  /// Whether this is an interface text (put in the player's language) or content (drawn as held).
  bool interface_text() const { return interface_text_; }
  void set_interface_text(bool on);
  /// Asks the scene's locale again what to draw (after the language changed).
  void refresh_drawn();
  /// A template's copy draws in the language of the moment it is made.
  void awake() override { refresh_drawn(); }
  Color color() const { return color_; }
  void set_color(Color c);
  float font_size() const { return font_size_; }
  void set_font_size(float s);
  Align align() const { return align_; }
  void set_align(Align a);
  bool bold() const { return bold_; }
  void set_bold(bool b);

 private:
  std::string text_;
  std::string drawn_;  // meaningful while has_drawn_
  bool has_drawn_ = false;
  bool interface_text_ = true;
  Color color_{0, 0, 0, 1};
  float font_size_ = 48;
  Align align_ = Align::Center;
  bool bold_ = true;
};

/// The shadow effect of a UI element: a copy of its picture or text drawn offset behind it.
class Shadow : public ComponentOf<Shadow> {
 public:
  Color effect_color() const { return color_; }
  void set_effect_color(Color c);
  Vec2 distance() const { return distance_; }
  void set_distance(Vec2 d);

 private:
  Color color_{0, 0, 0, 0.5f};
  Vec2 distance_{4, -6};
};

}  // namespace eng
