/*
 * Switches animators on and a second later off again, joined by the shared block_ list and an
 * operation invoked by name.
 */
#include "board/enable_effect.h"

#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/animator.h"

namespace game {

void enable_effect::animation_on() {
  if (auto* own = object().get<eng::Animator>()) own->set_enabled(false);
  for (std::size_t k = 0; k < block_.size(); ++k) {
    auto* anim = scene().component<eng::Animator>(block_[k]);
    // A block without an animator is skipped but keeps its number: with the second missing, the
    // third still plays "false3".
    if (!anim) continue;
    anim->set_enabled(true);
    anim->play("false" + std::to_string(k + 1));
  }
  // The string is the name under which ops() lists animation_off, so the two must change together.
  invoke("animation_off", 1.0f);
}

void enable_effect::animation_off() {
  for (eng::ObjectId id : block_)
    if (auto* anim = scene().component<eng::Animator>(id)) anim->set_enabled(false);
}

eng::OpTable enable_effect::ops() const {
  static const eng::OpEntry t[] = {
      eng::op<&enable_effect::animation_on>("animation_on"),
      eng::op<&enable_effect::animation_off>("animation_off"),
  };
  return t;
}

void enable_effect::remap_refs(const eng::RefRemap& remap) {
  for (eng::ObjectId& id : block_) id = remap(id);
}

}  // namespace game
