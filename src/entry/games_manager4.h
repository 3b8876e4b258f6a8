#pragma once
// The second, self-contained letter input, one component a letter button of a letter grid: a
// press and drag highlight every button the finger touches, stretch one rubber-band line ("Line")
// from the press point to the finger, move a finger marker ("mouse"), play the "move" sound while
// the finger enters buttons, and collect the names and positions of the touched buttons. It
// spells nothing into the word entry and runs no word check.
//
// The press state and what was touched are shared by the buttons of one grid (Shared, handed to
// every button by the scene builder), so a new scene or a restart starts from nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/ui/polyline.h"

namespace eng {
class AudioSource;
}

namespace game {

class games_manager4 : public eng::ComponentOf<games_manager4> {
 public:
  /// A colour of four 8-bit channels (red, green, blue, alpha).
  struct Color32 {
    uint8_t r, g, b, a;
  };

  /// What the buttons of one grid share.
  struct Shared {
    eng::ObjectId source;     // "move": its audio source is the enter sound
    eng::ObjectId win;        // "win"
    eng::ObjectId pass;       // "pass"
    bool check_down = false;  // a press on one of the buttons is in progress
    std::string words;        // names of the touched buttons joined with "-"
    Color32 c{96, 148, 109, 255};
    bool correct_word = false;
    int32_t help_word = 0;
    std::vector<eng::Vec3> pos_letter;  // world positions of touched buttons, one per press or enter
    std::array<Color32, 7> color_bg_button{{{176, 64, 64, 255},
                                            {176, 64, 176, 255},
                                            {100, 176, 64, 255},
                                            {64, 130, 176, 255},
                                            {64, 176, 111, 255},
                                            {64, 130, 176, 255},
                                            {64, 176, 111, 255}}};
  };

  eng::ObjectId mouse;      // the finger marker ("mouse"); its first child shows during a press
  eng::Color color_on;      // image colour of a touched button (scene)
  eng::Color color_off;     // the button's own image colour, at start-up
  eng::Color txt_color_on;  // letter colour of a touched button (scene)
  eng::Color txt_color_off;
  eng::Color sh_color_on;   // shadow colour of a touched button (scene)
  eng::Color sh_color_off;
  eng::Color main_color;    // image colour at start-up
  eng::Color sh_color;      // shadow colour at start-up
  eng::Color txt_color;     // colour of the first child's text at start-up
  eng::ObjectId line_g;     // "Line"
  eng::Ref<eng::Polyline> line;  // the renderer of "Line"
  bool nameisex = false;    // scratch of the enter handler's membership test
  eng::ObjectId letter_G;   // this button's own object

  /// The grid's shared state; the scene builder gives every button of a grid the same one.
  std::shared_ptr<Shared> shared = std::make_shared<Shared>();

  void start() override;
  bool wants_update() const override { return true; }
  void update() override;
  bool handles_pointer() const override { return true; }
  void pointer_pressed(const eng::PointerEvent& e) override;
  void pointer_entered(const eng::PointerEvent& e) override;
  void pointer_left(const eng::PointerEvent& e) override;
  void pointer_released(const eng::PointerEvent& e) override;

  /// Switches on the active_move of this button's object or its nearest ancestor with one.
  void move_active();
  void level_end() {}
  void animation_end() {}
  /// Sets the UI size of the object named by the last "-"-separated part of `w` to 100 x 100.
  void enable_buuton(std::string w);
  /// Switches off the image elements of "img1" to "img7".
  void enable_images();
  /// Writes "*" to the log.
  void return_node();

  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override;

 private:
  void set_on_colours();
  eng::AudioSource* enter_sound() const;
};

}  // namespace game
