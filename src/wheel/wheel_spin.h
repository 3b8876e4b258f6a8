#pragma once
// The prize wheel, on the object that turns (`_Wheel` of GUI_Manager): the spin that draws one of
// five prizes, turns the wheel 6 degrees a step through two full turns plus the prize's sector and
// hands the prize to GUI_Manager; and the endless light show of the lamp ring.
//
// Sector k of the face (60 x k degrees) is under the pointer when the wheel is turned by 60 x k
// degrees; the sixth position (300 degrees) is never a result.
//
// A spin's steps are scheduled on GUI_Manager's object, which is always active, so closing the
// panel (its close control, or going home) does not drop a spin whose coins are taken: it finishes
// off screen and gives its prize once. The light show runs on the wheel itself and so pauses while
// the panel is closed; it starts again from its first phase when the panel opens again.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "wheel/wheel_prize.h"

namespace game {

class wheel_spin : public eng::ComponentOf<wheel_spin> {
 public:
  static constexpr int32_t kPrizes = wheel_prize::kPrizes;        // prizes 0 to 4
  static constexpr int32_t kSpinPrice = wheel_prize::kSpinPrice;  // coins a paid spin costs (GUI_Manager::spin_wheel)
  static constexpr int32_t kCoinPrize = wheel_prize::kCoinPrize;  // coins prize 0 gives (GUI_Manager::buy_power_from_wheel)
  static constexpr float kSectorDegrees = 60;  // one sector of the face
  static constexpr float kSpinWait = 0.002f;   // seconds between spin steps: one step a frame
  static constexpr float kLightWait = 0.01f;   // seconds between light steps: one step a frame

  float angle = 0;                       // run-up angle of the current spin, degrees
  bool stop_wheel = false;               // the run-up is over and the wheel stands at its prize
  std::vector<eng::ObjectId> Power_win;  // highlight of prize k's sector (an image), k = 0..4
  eng::Color active_item{1, 1, 1, 1};    // the winning sector's highlight
  eng::Color deactive_item{1, 1, 1, 1};  // every highlight when a spin starts
  std::vector<eng::Picture> light_;      // the two lamp pictures, 0 and 1
  std::vector<eng::Ref<eng::Image>> led_L;  // the lamps, in ring order
  eng::ObjectId GUI_manager_;            // carries GUI_Manager: gets the prize, runs the spin
  eng::Vec3 v{};                         // Euler angles last put on the wheel (x and y stay 0)

  /// Starts a spin without any coin check; does nothing while a spin runs.
  void Spin();
  /// Starts a spin whose steps wait `waitTime` seconds; its first step (the draw) runs inside
  /// the call. False, with nothing changed, while a spin runs or when the scene lacks GUI_Manager.
  bool start_spin(float waitTime);
  /// The spin routine, for start_spin(): draws the prize, snaps the wheel back to 0 degrees,
  /// turns it, rests on the prize's sector, highlights it and gives the prize.
  eng::RoutineFn Spin_run(float waitTime);
  /// The endless light show over `led_L`: six phases with half-second pauses between them.
  eng::RoutineFn Open_light(float waitTime);

  /// Whether a spin has started and not yet given its prize.
  bool spinning() const { return spinning_; }
  /// The prize of the current or last spin (`index_spin`), or -1 before the first spin.
  int32_t index_spin() const { return index_spin_; }
  /// The rest angle of prize `index`: 60 x index degrees.
  static float slow_angle_of(int32_t index) { return kSectorDegrees * static_cast<float>(index); }
  /// A prize drawn uniformly from 0 to 4.
  static int32_t draw_prize(eng::Random& random);

  void start() override;
  void update() override;
  bool wants_update() const override { return true; }
  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override;

 private:
  // The spin's parts, called by its routine.
  void begin_spin();
  void run_up_step();
  void give_prize();
  /// Puts the wheel's rotation at `v`.
  void apply_v();
  void set_highlights(eng::Color c);
  /// Lamp `i` gets picture `p`.
  void set_lamp(std::size_t i, int p);
  void start_lights();

  float angle_max = 720;      // end of the run-up: 720 plus the prize's sector angle
  int32_t index_spin_ = -1;   // prize of the current or last spin
  float slow_angle = 0;       // its sector angle
  bool spinning_ = false;
  eng::RoutineId lights_;
  int64_t last_frame_ = -2;   // frame of the last update, to notice the panel opening again
};

}  // namespace game
