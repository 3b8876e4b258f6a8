/*
 * Implements one node of the scene tree, with its transform, its active state and its links to
 * parent and children. Relatives are held as ids and looked up through the scene. World matrices
 * are cached lazily: a setter marks the subtree dirty and world_matrix() rebuilds on demand. The
 * active state is instead pushed down to the children at once.
 */
#include "platform/scene/game_object.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace eng {

GameObject::GameObject(Scene& scene, ObjectId id, std::string name)
    : scene_(&scene), id_(id), name_(std::move(name)) {}

void GameObject::set_name(std::string name) {
  if (name == name_) return;
  // The scene is told after name_ has changed, so the old name is saved to be passed along.
  std::string old = std::move(name_);
  name_ = std::move(name);
  scene_->reindex_name(*this, old);
}

void GameObject::set_tag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  scene_->reindex_tag(*this, old);
}

void GameObject::set_active(bool on) {
  if (active_self_ == on) return;
  active_self_ = on;
  GameObject* p = parent_object();
  refresh_active(p ? p->active_hier_ : true);
  scene_->mark_changed();
}

void GameObject::refresh_active(bool parent_active) {
  bool now = parent_active && active_self_;
  // Children depend on this result alone, so an unchanged one ends the walk. Under an inactive
  // parent, set_active() stops here.
  if (now == active_hier_) return;
  active_hier_ = now;
  for (ObjectId c : children_)
    if (GameObject* o = scene_->get(c)) o->refresh_active(now);
}

GameObject* GameObject::parent_object() { return parent_ ? scene_->get(parent_) : nullptr; }

const GameObject* GameObject::parent_object() const {
  return parent_ ? std::as_const(*scene_).get(parent_) : nullptr;
}

ObjectId GameObject::child(int i) const {
  if (i < 0 || i >= static_cast<int>(children_.size())) return {};
  return children_[static_cast<std::size_t>(i)];
}

GameObject* GameObject::child_object(int i) { return scene_->get(child(i)); }

const GameObject* GameObject::child_object(int i) const { return std::as_const(*scene_).get(child(i)); }

int GameObject::sibling_index() const {
  const std::vector<ObjectId>& list = parent_object() ? parent_object()->children_ : scene_->roots();
  auto it = std::find(list.begin(), list.end(), id_);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::set_parent(ObjectId parent, bool keep_world) {
  if (parent == parent_ || parent == id_) return;
  // Refuse a move under one of our own descendants.
  for (GameObject* p = scene_->get(parent); p; p = p->parent_object())
    if (p == this) return;
  // Read before parent_ changes, because both values are computed through the current parent.
  Vec3 wp = position();
  Quat wr = rotation();
  ObjectId old = parent_;
  parent_ = parent;
  scene_->on_hierarchy_changed(*this, old);
  GameObject* p = parent_object();
  refresh_active(p ? p->active_hier_ : true);
  mark_world_dirty();
  // Only position and rotation are restored. The local scale stays, so the world size can change
  // under a scaled parent.
  if (keep_world) {
    set_position(wp);
    set_rotation(wr);
  }
  scene_->mark_changed();
}

void GameObject::mark_world_dirty() {
  if (world_dirty_) return;  // a dirty object's subtree is already dirty
  world_dirty_ = true;
  for (ObjectId c : children_)
    if (GameObject* o = scene_->get(c)) o->mark_world_dirty();
}

void GameObject::set_local_position(Vec3 p) {
  local_pos_ = p;
  world_dirty_ = false;  // force the walk below even if already dirty
  mark_world_dirty();
  scene_->mark_changed();
}

void GameObject::set_local_rotation(Quat q) {
  local_rot_ = q;
  world_dirty_ = false;
  mark_world_dirty();
  scene_->mark_changed();
}

void GameObject::set_local_scale(Vec3 s) {
  local_scale_ = s;
  world_dirty_ = false;
  mark_world_dirty();
  scene_->mark_changed();
}

const Mat4& GameObject::world_matrix() const {
  if (world_dirty_) {
    Mat4 local = Mat4::trs(local_pos_, local_rot_, local_scale_);
    // The parent brings its own matrix up to date first, so a clean object has clean ancestors;
    // mark_world_dirty() relies on that to stop early.
    const GameObject* p = parent_object();
    world_ = p ? p->world_matrix() * local : local;
    world_dirty_ = false;
  }
  return world_;
}

Vec3 GameObject::position() const { return world_matrix().translation(); }

void GameObject::set_position(Vec3 world) {
  GameObject* p = parent_object();
  // Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) becomes local (2, 0,
  // 0).
  set_local_position(p ? p->world_matrix().inverse_affine().transform_point(world) : world);
}

Quat GameObject::rotation() const {
  const GameObject* p = parent_object();
  // Multiplied up the chain from the quaternions rather than taken from the matrix, so scale does
  // not enter into it.
  return p ? p->rotation() * local_rot_ : local_rot_;
}

void GameObject::set_rotation(Quat world) {
  GameObject* p = parent_object();
  set_local_rotation(p ? p->rotation().inverse() * world : world);
}

void GameObject::rotate_around(Vec3 point, Vec3 axis, float deg) {
  Quat q = Quat::angle_axis(deg, axis);
  Vec3 offset = position() - point;
  // Turning (3, 0, 0) by 180 degrees about z around (1, 0, 0) flips the offset (2, 0, 0) and gives
  // (-1, 0, 0).
  set_position(point + q.rotate(offset));
  set_rotation(q * rotation());
}

// Multiplying on the right turns about the object's own axes; rotate_around() multiplies on the
// left for world axes.
void GameObject::rotate(Vec3 euler_deg) { set_local_rotation(local_rot_ * Quat::euler(euler_deg)); }

void GameObject::set_size(Vec2 s) {
  size_ = s;
  scene_->mark_changed();
}

void GameObject::set_group_alpha(float a) {
  if (a == group_alpha_) return;
  group_alpha_ = a;
  scene_->mark_changed();
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  // Taken before the move empties c. The component itself stays where it is on the heap, so the
  // reference remains valid.
  Component& ref = *c;
  components_.push_back(std::move(c));
  scene_->on_attach(*this, ref);
}

}  // namespace eng
