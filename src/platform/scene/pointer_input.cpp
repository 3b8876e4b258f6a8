/*
 * Turns queued pointer changes into calls on scene components. For each change, dispatch finds the
 * topmost hit object, climbs to the nearest one with a handler, settles hover, and only then
 * delivers the press or release. Hover and press state outlive a frame as handles, so an object
 * that has gone meanwhile simply receives nothing.
 */
#include "platform/scene/pointer_input.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace eng {

namespace {

// Works in the object's local space, so rotation and scale need no special handling; z is ignored
// and the edges count as inside. A size of 100x40 with a least hit size of 0x60 gives half extents
// 50 and 30, so local (50, -30) is a hit.
bool contains(const GameObject& o, Vec3 world) {
  Vec3 local = o.world_matrix().inverse_affine().transform_point(world);
  Vec2 half = o.hit_size() * 0.5f;
  return local.x >= -half.x && local.x <= half.x && local.y >= -half.y && local.y <= half.y;
}

// Topmost first: later siblings and children draw over earlier ones and their parents.
ObjectId hit_in(const Scene& scene, const GameObject& o, Vec3 world) {
  // Returning before the children are visited rules out the whole subtree, not just this object.
  if (!o.active_in_hierarchy() || o.pending_removal() || o.is_template() || !o.blocks_input()) return {};
  const auto& kids = o.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (const GameObject* c = scene.get(*it))
      if (ObjectId h = hit_in(scene, *c, world)) return h;
  // Children were tried without testing this rectangle, so a child sticking out of its parent can
  // still be hit.
  if (takes_input(o) && contains(o, world)) return o.id();
  return {};
}

bool has_pointer_component(const GameObject& o) {
  for (auto& c : o.components())
    if (c->handles_pointer() && c->enabled()) return true;
  return false;
}

}  // namespace

bool takes_input(const GameObject& o) {
  for (auto& c : o.components())
    if (c->enabled() && c->hit_target()) return true;
  return false;
}

Rect hit_rect(const Scene& scene, const GameObject& o) {
  const Mat4& m = o.world_matrix();
  const Vec2 half = o.hit_size() * 0.5f;
  // Starts inside out so that the first corner replaces all four bounds.
  Rect r{1e30f, 1e30f, -1e30f, -1e30f};
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      // Rotation can make any corner the extreme one, so all four are projected.
      const Vec2 p = scene.camera().world_to_screen(m.transform_point({sx * half.x, sy * half.y, 0}));
      r.x0 = std::min(r.x0, p.x);
      r.y0 = std::min(r.y0, p.y);
      r.x1 = std::max(r.x1, p.x);
      r.y1 = std::max(r.y1, p.y);
    }
  return r;
}

template <typename F>
void PointerInput::send(Scene& scene, ObjectId target, F&& f) {
  GameObject* o = scene.get(target);
  if (!o) return;
  // Copy the list first (a handler may attach components) into a buffer that keeps its
  // capacity, so a drag across buttons allocates nothing. Sends never nest.
  receivers_.clear();
  for (auto& c : o->components())
    if (c->handles_pointer() && c->enabled()) receivers_.push_back(c.get());
  for (Component* c : receivers_) f(*c);
}

ObjectId PointerInput::hit_test(const Scene& scene, Vec2 screen) const {
  Vec3 world = scene.camera().screen_to_world(screen);
  const auto& roots = scene.roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    if (const GameObject* r = scene.get(*it))
      if (ObjectId h = hit_in(scene, *r, world)) return h;
  return {};
}

ObjectId PointerInput::handler_for(const Scene& scene, ObjectId hit) const {
  for (const GameObject* o = scene.get(hit); o; o = o->parent_object())
    if (has_pointer_component(*o)) return o->id();
  return {};
}

void PointerInput::send_enter_leave(Scene& scene, ObjectId now, const PointerEvent& ev) {
  if (now == hovered_) return;
  ObjectId old = hovered_;
  // Stored before the calls, so a handler that reads hovered() already sees the new object.
  hovered_ = now;
  send(scene, old, [&](Component& c) { c.pointer_left(ev); });
  send(scene, now, [&](Component& c) { c.pointer_entered(ev); });
}

void PointerInput::dispatch(Scene& scene) {
  if (queue_.empty()) return;
  working_.clear();
  // Changes pushed by handlers land in the emptied queue_ and wait for the next dispatch, leaving
  // this loop's list untouched.
  working_.swap(queue_);
  for (const Queued& q : working_) {
    position_ = q.screen;
    PointerEvent ev{q.screen, scene.camera().screen_to_world(q.screen)};
    // Tested anew for each change, because handlers of an earlier one may have moved or hidden
    // objects.
    ObjectId target = handler_for(scene, hit_test(scene, q.screen));
    switch (q.phase) {
      case Phase::Move:
        send_enter_leave(scene, target, ev);
        break;
      case Phase::Down:
        send_enter_leave(scene, target, ev);
        if (held_) break;  // a second press while held is ignored
        held_ = true;
        press_target_ = target;
        send(scene, target, [&](Component& c) { c.pointer_pressed(ev); });
        break;
      case Phase::Up: {
        send_enter_leave(scene, target, ev);
        if (!held_) break;
        held_ = false;
        ObjectId pressed = press_target_;
        press_target_ = {};
        send(scene, pressed, [&](Component& c) { c.pointer_released(ev); });
        // Press on A and lift over B: A gets the release but no click. The null check matters
        // because a press and a lift over nothing would compare equal.
        if (pressed && pressed == target) send(scene, pressed, [&](Component& c) { c.pointer_clicked(ev); });
        break;
      }
    }
  }
}

// Forgets hover and press silently: no left or released call is sent.
void PointerInput::reset() {
  queue_.clear();
  held_ = false;
  press_target_ = {};
  hovered_ = {};
}

}  // namespace eng
