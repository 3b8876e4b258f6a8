#pragma once
// Switches on, at its start-up, the movers (move_tiles) of a set of objects.
#include <vector>

#include "platform/scene/component.h"

namespace game {

class active_move : public eng::ComponentOf<active_move> {
 public:
  std::vector<eng::ObjectId> block_;  // objects carrying a move_tiles (scene)

  void start() override;
  void remap_refs(const eng::RefRemap& remap) override;
};

}  // namespace game
