/*
 * Spins the power groups and sends their pieces to board cells. take_place() must run before
 * turn(), which spins about the centre it stores. send_dots() ends a flight through launch() and
 * reveal(), which look objects up with live_object() and so skip those pending removal.
 */
#include "economy/power_group.h"

#include "board/animation_cell.h"
#include "board/read_data.h"
#include "economy/live_object.h"
#include "economy/move_tiles.h"

namespace game {

void power_group::take_place(const eng::GameObject& group, eng::ObjectId& dices_parent) {
  pos = group.position();
  dices_parent = group.scene().find("Canvas");
}

void power_group::turn(eng::GameObject& group) const { group.rotate_around(pos, eng::kAxisZ, angle); }

namespace power_flight {

// An unset target gives false, so a group with no cell yet differs from one whose cell was
// removed.
bool gone(const eng::Scene& scene, eng::ObjectId target) { return target && !live_object(scene, target); }

void launch(eng::Scene& scene, eng::ObjectId piece, eng::ObjectId parent, eng::ObjectId target) {
  eng::GameObject* p = live_object(scene, piece);
  if (!p) return;
  if (!live_object(scene, target)) {
    scene.remove(piece);
    return;
  }
  p->set_parent(parent, /*keep_world=*/true);
  if (auto* mover = p->get<move_tiles>()) mover->active_move(target);
}

// The end test is set for 0.4 + 0.8 = 1.2 s after this call, once the turns are over.
void reveal(eng::Scene& scene, eng::ObjectId cell) {
  eng::GameObject* c = live_object(scene, cell);
  if (!c) return;
  if (auto* spin = c->get<animation_cell>()) {
    spin->waitTime_extra = kRevealDelay;
    spin->start_rotate_cell_(kRevealStep);
  }
  // A board whose last hidden cell this was ends once the cell shows, as at its last word.
  if (auto* data = scene.component<read_Data>(scene.find("Main Camera")); data && !data->has_hidden_cell())
    data->invoke("Check_Letter_list", kRevealDelay + kRevealTurns);
}

void send_dots(eng::Scene& scene, const std::array<eng::ObjectId, 3>& dots, eng::ObjectId parent,
               eng::ObjectId target, eng::ObjectId group) {
  if (live_object(scene, target)) {
    for (eng::ObjectId dot : dots) launch(scene, dot, parent, target);
    reveal(scene, target);
  }
  // Must follow the launches: launched dots now hang under `parent`, so they outlive the group.
  scene.remove(group);
}

}  // namespace power_flight

}  // namespace game
