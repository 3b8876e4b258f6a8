#pragma once
// A text element: UTF-8 text drawn centred in the object's UI rectangle (or aligned), in one
// colour, at a font size in local units.
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace eng {

class Text : public ComponentOf<Text> {
 public:
  enum class Align { Center, Left, Right };

  const std::string& text() const { return text_; }
  void set_text(std::string t);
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
