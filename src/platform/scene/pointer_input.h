#pragma once
// The pointer (mouse or one finger). Front ends queue raw pointer changes at any time; the scene
// hands them out at the start of its next frame:
// - pressed goes to the topmost object under the pointer that takes input (through its nearest
//   ancestor-or-self with a pointer component);
// - entered and left follow the pointer from object to object, also while it is held and dragged;
// - released goes to the object where the press began, wherever the pointer is lifted, and a
//   release over that same object is also a click.
// An active panel that takes input therefore blocks everything drawn behind it. What takes input
// is an object with an enabled component that is a hit target (an image marked so).
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/handle.h"

namespace eng {

class Scene;
class GameObject;
class Component;

struct PointerEvent {
  Vec2 screen;  // pixels, origin bottom left
  Vec3 world;
};

/// A rectangle on the screen: pixels, origin bottom left.
struct Rect {
  float x0, y0, x1, y1;
};

/// Whether `o` itself takes pointer input (an enabled hit target on it).
bool takes_input(const GameObject& o);
/// The screen rectangle (bounding box) of the area where `o` takes the pointer: its UI
/// rectangle grown to its least hit size, through its world transform.
Rect hit_rect(const Scene& scene, const GameObject& o);

class PointerInput {
 public:
  enum class Phase { Down, Move, Up };

  void push(Phase phase, Vec2 screen) { queue_.push_back({phase, screen}); }
  /// Hands the queued changes to the scene's objects; called once a frame by the scene.
  void dispatch(Scene& scene);

  Vec2 position() const { return position_; }
  bool held() const { return held_; }
  /// The object that took the current press, if the pointer is held.
  ObjectId press_target() const { return press_target_; }
  ObjectId hovered() const { return hovered_; }
  /// The topmost object that takes input at a screen point (before bubbling to a handler).
  ObjectId hit_test(const Scene& scene, Vec2 screen) const;
  bool has_queued() const { return !queue_.empty(); }
  void reset();

 private:
  struct Queued {
    Phase phase;
    Vec2 screen;
  };
  ObjectId handler_for(const Scene& scene, ObjectId hit) const;
  void send_enter_leave(Scene& scene, ObjectId now, const PointerEvent& ev);
  /// Calls `f` on every enabled pointer component of `target`.
  template <typename F>
  void send(Scene& scene, ObjectId target, F&& f);

  std::vector<Queued> queue_;
  std::vector<Queued> working_;
  Vec2 position_{};
  bool held_ = false;
  ObjectId press_target_;
  ObjectId hovered_;
  std::vector<Component*> receivers_;  // scratch list of one send, kept for its capacity
};

/// One change of the pointer as a front end (the window, the page) queues it: the phase and where,
/// in drawing-buffer pixels from the bottom left.
struct PointerChange {
  PointerInput::Phase phase;
  Vec2 pixels;
};

}  // namespace eng
