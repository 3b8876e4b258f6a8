/*
 * At start-up it enables the move_tiles of each object in block_, passing over an object that has
 * none.
 */
#include "economy/active_move.h"

#include "economy/move_tiles.h"
#include "platform/scene/scene.h"

namespace game {

void active_move::start() {
  for (eng::ObjectId id : block_)
    if (auto* mover = scene().component<move_tiles>(id)) mover->set_enabled(true);
}

void active_move::remap_refs(const eng::RefRemap& remap) {
  for (eng::ObjectId& id : block_) id = remap(id);
}

}  // namespace game
