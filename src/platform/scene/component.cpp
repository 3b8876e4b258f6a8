/*
 * Forwards a component's requests through its owner to the scene, which takes redraw marks,
 * delayed calls and routines; named operations are looked up in the component's own ops() table.
 */
#include "platform/scene/component.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace eng {

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  mark_drawing_changed();
}

void Component::mark_drawing_changed() const {
  if (owner_) owner_->scene().mark_changed();
}

bool Component::is_live() const {
  // Testing owner_ first makes an unattached component not live instead of dereferencing null.
  return owner_ && enabled_ && !dead_ && owner_->active_in_hierarchy() && !owner_->pending_removal();
}

ObjectId Component::object_id() const { return owner_ ? owner_->id() : ObjectId{}; }
// Unlike object_id(), this and log() dereference owner_ unchecked, so they and the scheduling
// calls below need an attached component.
Scene& Component::scene() const { return owner_->scene(); }
Log& Component::log() const { return owner_->scene().log(); }

void Component::invoke(std::string_view name, float seconds) {
  const OpEntry* e = find_op(ops(), name);
  // An unknown name is logged and nothing is scheduled, whereas call() just returns false.
  if (!e) {
    log().line("invoke: no operation named " + std::string(name) + " on " + owner_->name());
    return;
  }
  scene().scheduler().invoke(*this, *e, seconds, scene().frame());
}

RoutineId Component::start_routine(RoutineFn step) {
  return scene().scheduler().start_routine(*this, std::move(step), scene().frame());
}

void Component::stop_routine(RoutineId id) { scene().scheduler().stop_routine(id); }

bool Component::call(std::string_view name, const OpArg& arg) {
  const OpEntry* e = find_op(ops(), name);
  if (!e) return false;
  e->call(*this, arg);
  return true;
}

}  // namespace eng
