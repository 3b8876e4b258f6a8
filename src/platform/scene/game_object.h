#pragma once
// One object of the scene: name, tag, active flag, place in the hierarchy, transform, UI
// rectangle size and its components. Owned by the Scene (held in a slot); others refer to it by
// ObjectId. Local transforms are stored, world transforms are cached and recomputed lazily.
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace eng {

class Scene;

/// The tag every object has until one is set.
inline const std::string kUntagged = "Untagged";

class GameObject {
 public:
  GameObject(Scene& scene, ObjectId id, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  ObjectId id() const { return id_; }
  Scene& scene() const { return *scene_; }

  const std::string& name() const { return name_; }
  void set_name(std::string name);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag);

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_hier_; }
  void set_active(bool on);
  bool pending_removal() const { return pending_removal_; }
  bool is_template() const { return template_; }

  // Hierarchy. Children are kept in order; the last child draws on top.
  ObjectId parent() const { return parent_; }
  GameObject* parent_object();
  const GameObject* parent_object() const;
  const std::vector<ObjectId>& children() const { return children_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  /// Child i, or a null handle when out of range.
  ObjectId child(int i) const;
  GameObject* child_object(int i);
  const GameObject* child_object(int i) const;
  /// Moves this object under `parent` (null: a root). keep_world keeps its world transform.
  void set_parent(ObjectId parent, bool keep_world = false);
  int sibling_index() const;

  // Transform. Positions in the parent's units; rotations from Euler angles in degrees.
  Vec3 local_position() const { return local_pos_; }
  void set_local_position(Vec3 p);
  Quat local_rotation() const { return local_rot_; }
  void set_local_rotation(Quat q);
  Vec3 local_euler() const { return local_rot_.to_euler(); }
  void set_local_euler(Vec3 deg) { set_local_rotation(Quat::euler(deg)); }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s);

  Vec3 position() const;
  void set_position(Vec3 world);
  Quat rotation() const;
  void set_rotation(Quat world);
  Vec3 euler() const { return rotation().to_euler(); }
  void set_euler(Vec3 deg) { set_rotation(Quat::euler(deg)); }
  /// Turns the object by `deg` degrees about the world axis `axis` through the world point `point`.
  void rotate_around(Vec3 point, Vec3 axis, float deg);
  /// Turns the object about its own origin by Euler angles (degrees), in its local frame.
  void rotate(Vec3 euler_deg);
  const Mat4& world_matrix() const;

  /// UI rectangle size in local units, centred on the object's origin.
  Vec2 size() const { return size_; }
  void set_size(Vec2 s);
  /// The least extent (local units) of the area that takes the pointer; the hit area is the
  /// UI rectangle grown to it on each axis, so a small picture can still be easy to touch.
  Vec2 min_hit_size() const { return min_hit_; }
  void set_min_hit_size(Vec2 s) { min_hit_ = s; }
  /// The hit area's extent: the size, grown to the least hit size.
  Vec2 hit_size() const { return {size_.x > min_hit_.x ? size_.x : min_hit_.x, size_.y > min_hit_.y ? size_.y : min_hit_.y}; }

  /// Group alpha multiplies the alpha of this object and everything below it when drawn.
  float group_alpha() const { return group_alpha_; }
  void set_group_alpha(float a);
  /// When false, nothing in this subtree takes pointer input.
  bool blocks_input() const { return blocks_input_; }
  void set_blocks_input(bool on) { blocks_input_ = on; }

  // Components.
  template <typename T, typename... Args>
  T& add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  /// The first component of type T on this object, or null.
  template <typename T>
  T* get() {
    return const_cast<T*>(std::as_const(*this).get<T>());
  }
  template <typename T>
  const T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<const T*>(c.get())) return t;
    return nullptr;
  }
  /// The first component of type T on this object or its nearest ancestor that has one.
  template <typename T>
  T* get_in_parent() {
    for (GameObject* o = this; o; o = o->parent_object())
      if (auto* t = o->get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  void attach(std::unique_ptr<Component> c);

 private:
  friend class Scene;
  void mark_world_dirty();
  void refresh_active(bool parent_active);

  Scene* scene_;
  ObjectId id_;
  std::string name_;
  std::string tag_ = kUntagged;
  bool active_self_ = true;
  bool active_hier_ = true;
  bool pending_removal_ = false;
  bool template_ = false;
  ObjectId parent_;
  std::vector<ObjectId> children_;
  Vec3 local_pos_{};
  Quat local_rot_{};
  Vec3 local_scale_{1, 1, 1};
  Vec2 size_{100, 100};
  Vec2 min_hit_{0, 0};
  float group_alpha_ = 1.0f;
  bool blocks_input_ = true;
  mutable Mat4 world_;
  mutable bool world_dirty_ = true;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
