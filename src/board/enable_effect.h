#pragma once
// Plays a row of numbered animations ("false1", "false2", ...) on a set of objects for one
// second, then switches their animation controllers off.
#include <vector>

#include "platform/scene/component.h"

namespace game {

class enable_effect : public eng::ComponentOf<enable_effect> {
 public:
  std::vector<eng::ObjectId> block_;  // objects with an animation controller (scene)

  /// Switches its own controller off, plays "false" + (k + 1) on block k, and switches the
  /// blocks off again 1 s later. Bound to the scene.
  void animation_on();
  /// Switches off the controller of every block.
  void animation_off();

  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override;
};

}  // namespace game
