#pragma once
// Handles to scene objects: slot index plus generation. A handle whose object was removed (the slot
// freed or reused) resolves to nothing, so "does it still exist" is a lookup, never a dangling
// pointer.
#include <cstdint>
#include <functional>

namespace eng {

class Scene;

struct ObjectId {
  uint32_t index = UINT32_MAX;
  uint32_t generation = 0;
  bool is_null() const { return index == UINT32_MAX; }
  explicit operator bool() const { return !is_null(); }
  friend bool operator==(ObjectId a, ObjectId b) { return a.index == b.index && a.generation == b.generation; }
  friend bool operator!=(ObjectId a, ObjectId b) { return !(a == b); }
};

/// A handle to a component of type T on an object; resolves to null once the object is gone.
/// Holding one needs only this header; resolving it needs platform/scene/scene.h (the template
/// parameter defers the body to the call, where Scene is complete).
template <typename T>
struct Ref {
  ObjectId id;
  template <typename S = Scene>
  T* get(S& scene) const {
    return scene.template component<T>(id);
  }
  template <typename S = Scene>
  const T* get(const S& scene) const {
    return scene.template component<T>(id);
  }
  explicit operator bool() const { return !id.is_null(); }
};

}  // namespace eng

template <>
struct std::hash<eng::ObjectId> {
  std::size_t operator()(eng::ObjectId id) const noexcept {
    return (static_cast<std::size_t>(id.index) << 20) ^ id.generation;
  }
};
