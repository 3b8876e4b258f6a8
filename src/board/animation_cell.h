#pragma once
// The spins of a board cell or a wheel letter: the cell reveal (a turn about the vertical axis
// that makes the cell's letter visible) and the letter spin (a turn in the screen plane while the
// label fades out and back in). It is also where a tap on a cell hands that cell to a waiting
// fire flight.
//
// The spin state lives in the fields, not in the routines: two spins running at once on one
// object share `angle`, `a_color` and `color_is_hide` (each step of either adds 10 degrees). The
// rotation a spin returns to is the one the object had before the first of the overlapping spins
// began, so a spin started while another has the object half turned still ends upright.
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace game {

class animation_cell : public eng::ComponentOf<animation_cell> {
 public:
  float angle_max = 360;      // last angle of a spin, degrees
  float angle = 0;            // current spin angle, degrees; 0 between spins
  float angle_s = 0;          // rotation saved when the first of overlapping spins starts, degrees
  eng::Vec3 pos;              // world position at start-up and again as each spin begins; its centre
  eng::Color color_txt;       // label colour at start-up; only red, green and blue are used
  float a_color = 1;          // label alpha used by the spins
  bool color_is_hide = false; // the letter spin's fade-out has ended
  eng::ObjectId fire;         // the fire flight that took this cell as its target
  float waitTime_extra = 0;   // seconds before a cell reveal begins (0.4 from power flights)

  /// Reveal entry for one cell: hands the cell to a fire flight named "fire_" when one waits,
  /// otherwise starts the reveal spin.
  void start_rotate_cell();
  /// Sets `waitTime_extra` and starts the reveal spin with a step wait of 0.02 s.
  void start_rotate_cell(float time);
  /// Starts the letter spin with a step wait of 0.02 s.
  void start_rotate();
  /// The cell reveal: waits `waitTime_extra`, then 37 turns about the vertical axis through
  /// `pos`, `waitTime` seconds apart, fading the label in.
  void start_rotate_cell_(float waitTime);
  /// The letter spin: 37 turns about the depth axis through `pos`, `waitTime` seconds apart,
  /// fading the label out and in again.
  void Letter_Rotate(float waitTime);

  /// Whether a tap on this object runs start_rotate_cell(). Set on board cells by the scene; a
  /// tap only counts while a fire flight waits for its target, so a tap can never show a
  /// letter without counting it. Outside a fire flight the tap goes to `meaning_card`.
  bool takes_fire_taps = false;
  eng::ObjectId meaning_card;  // the object carrying the meaning card (scene); none: no card
  bool handles_pointer() const override { return takes_fire_taps; }
  void pointer_clicked(const eng::PointerEvent&) override;

  void start() override;
  eng::OpTable ops() const override;

 private:
  void take_centre();
  void set_label_alpha();
  /// Saves the resting rotation (the value of `euler_now`) unless another spin is turning the
  /// object, and counts the spin in.
  void begin_spin(float euler_now);
  /// Counts a spin out.
  void end_spin();

  int spins_running_ = 0;  // spins on this object that have begun turning and not yet ended
};

}  // namespace game
