#pragma once
// What the three power groups (the dice, the fire and the hint) share: the spin fields, laid out
// as the cell component's are, the spin about the group's centre, and the launch of a piece
// toward the cell it reveals.
//
// A group spins at a fixed place over the wheel and sends its pieces under "Canvas" to their
// cells. The cells belong to the board: when the board is cleared under a flight (the level
// ended, or the player went home), a group removes itself and its pieces at its next step and a
// piece already gliding removes itself (move_tiles), so nothing touches a removed cell.
#include <array>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene.h"

namespace game {

struct power_group {
  float angle_max = 360;       // the spin ends when `angle` passes it (read by the dice only)
  float angle = 0;             // degrees turned in the current step; grows every step
  float angle_s = 0;           // the group's rotation about the depth axis at the first step; not read
  eng::Vec3 pos;               // the group's world position at start-up: the centre of the spin
  eng::Color color_txt;        // not read
  float a_color = 1;           // not read
  bool color_is_hide = false;  // not read

 protected:
  /// On start-up: the centre of the spin and the parent the pieces fly under ("Canvas").
  void take_place(const eng::GameObject& group, eng::ObjectId& dices_parent);
  /// Turns `group` by `angle` degrees about the depth axis through `pos`, counter-clockwise on
  /// the screen; the turns add up, so the group spins faster at every step.
  void turn(eng::GameObject& group) const;
  /// A group's routine from one step of its spin; its first step also records the group's
  /// rotation about the depth axis in `angle_s`.
  template <typename Step>
  eng::RoutineFn spin_routine(eng::Component& group, Step step) {
    bool first = true;
    return [this, &group, step, first]() mutable -> eng::Wait {
      if (first) {
        angle_s = group.object().euler().z;
        first = false;
      }
      return step();
    };
  }
};

namespace power_flight {

constexpr float kStepWait = 0.01f;     // seconds between two steps of a group: one frame
constexpr float kRevealDelay = 0.4f;   // seconds from a piece's launch to its cell's first turn
constexpr float kRevealStep = 0.02f;   // seconds between two turns of the reveal
constexpr float kRevealTurns = 0.8f;   // seconds a reveal's turns last (37 turns of kRevealStep)

/// Whether `target` was set and its object is gone or on its way out.
bool gone(const eng::Scene& scene, eng::ObjectId target);
/// Sends `piece` to `target`: moves it under `parent`, keeping its place on the screen, so it
/// stops turning with the group, and starts its glide. A target that is gone is never touched:
/// the piece is removed instead.
void launch(eng::Scene& scene, eng::ObjectId piece, eng::ObjectId parent, eng::ObjectId target);
/// Starts the reveal of `cell` (turning from 0.4 s on), whether or not its pieces have arrived;
/// nothing when the cell is gone. When no hidden cell is left, the level's end test follows once
/// the cell has turned.
void reveal(eng::Scene& scene, eng::ObjectId cell);
/// Sends every dot of a group to `target` in order, starts the target's reveal and removes the
/// group; when the target is gone, only removes the group (its dots with it).
void send_dots(eng::Scene& scene, const std::array<eng::ObjectId, 3>& dots, eng::ObjectId parent,
               eng::ObjectId target, eng::ObjectId group);

}  // namespace power_flight

}  // namespace game
