#pragma once
// The level generator's place in the scene, beside the data-file tools: in this game the lists
// are made offline (wordgame-levels), so its start-up and per-frame handlers do nothing, and it
// asks for no frames.
#include "platform/scene/component.h"

namespace game {

class generate_lev : public eng::ComponentOf<generate_lev> {
 public:
  void start() override {}
  void update() override {}
};

}  // namespace game
