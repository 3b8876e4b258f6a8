/*
 * Looks the target up by id at each click, then offers the operation to its components in order
 * until one accepts; a disabled or unbound button does nothing, and other failures are logged.
 */
#include "platform/ui/button.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace eng {

void Button::bind(ObjectId target, std::string op, OpArg arg) {
  target_ = target;
  op_ = std::move(op);
  arg_ = std::move(arg);
}

void Button::click() {
  if (!interactable_ || op_.empty()) return;
  GameObject* t = scene().get(target_);
  if (!t) {
    log().line("Button " + object().name() + ": its target is gone");
    return;
  }
  for (auto& c : t->components())
    if (c->call(op_, arg_)) return;
  log().line("Button " + object().name() + ": no operation named " + op_ + " on " + t->name());
}

}  // namespace eng
