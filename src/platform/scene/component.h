#pragma once
// Base of every component: behaviour attached to one scene object. The object owns its components;
// a component reaches its object and the scene through the owner it was attached to, and holds
// other objects only by handle (ObjectId) or typed handle (Ref<T>).
//
// Lifecycle: constructor defaults -> fields wired by the scene builder -> awake() (at launch, or at
// once for a template copy) -> start() (before the first update, once every object made with it
// exists) -> update() each frame while enabled and active in the hierarchy -> on_removed().
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/scene/handle.h"
#include "platform/scene/ops.h"
#include "platform/time/wait.h"

namespace eng {

class GameObject;
class Scene;
class Log;
struct PointerEvent;

/// Maps handles inside a copied template to the matching objects of the copy; other handles
/// are returned as they are.
class RefRemap {
 public:
  virtual ~RefRemap() = default;
  virtual ObjectId operator()(ObjectId id) const = 0;
};

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;

  /// A copy of this component's settings and fields, for template copies.
  virtual std::unique_ptr<Component> clone() const = 0;
  /// Points handles that name objects of a copied template at the copy's objects.
  virtual void remap_refs(const RefRemap& remap) {}
  /// Operations callable by name on this component (delayed calls, buttons, animation events).
  virtual OpTable ops() const { return {}; }

  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  /// Called after the frame has been drawn (immediate-mode lines are added here).
  virtual void after_draw() {}
  virtual void on_removed() {}

  /// Whether update() / after_draw() do anything; fixed per class, read when attached.
  virtual bool wants_update() const { return false; }
  virtual bool wants_after_draw() const { return false; }
  /// Whether this component takes pointer events; the input sends them to the nearest object
  /// (the hit object or an ancestor) that has such a component.
  virtual bool handles_pointer() const { return false; }
  /// Whether the pointer can hit this component's object (its UI rectangle takes input).
  virtual bool hit_target() const { return false; }
  virtual void pointer_pressed(const PointerEvent&) {}
  virtual void pointer_entered(const PointerEvent&) {}
  virtual void pointer_left(const PointerEvent&) {}
  virtual void pointer_released(const PointerEvent&) {}
  /// A press and release on the same object.
  virtual void pointer_clicked(const PointerEvent&) {}

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  /// Enabled and on an object that is active in the hierarchy and not being removed.
  bool is_live() const;

  bool attached() const { return owner_ != nullptr; }
  /// Tells the scene that something it draws changed (so the next frame is drawn); nothing when
  /// the component is not attached yet.
  void mark_drawing_changed() const;
  GameObject& object() const { return *owner_; }
  ObjectId object_id() const;
  Scene& scene() const;
  Log& log() const;
  uint64_t serial() const { return serial_; }

  /// Calls the operation `name` of this component after `seconds` of game time (at least one
  /// frame). Never cancelled; dropped if the object is removed or inactive when it falls due.
  void invoke(std::string_view name, float seconds);
  /// Starts a timed routine owned by this component; its first step runs inside this call.
  RoutineId start_routine(RoutineFn step);
  void stop_routine(RoutineId id);
  /// Calls the operation `name` on this component now; false when it has none of that name.
  bool call(std::string_view name, const OpArg& arg = {});

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;  // set when attached; the owner outlives the component
  uint64_t serial_ = 0;
  bool enabled_ = true;
  bool started_ = false;
  bool awake_ = false;
  bool dead_ = false;
};

/// CRTP helper that writes clone() for a component class.
template <typename Derived, typename Base = Component>
class ComponentOf : public Base {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace eng
