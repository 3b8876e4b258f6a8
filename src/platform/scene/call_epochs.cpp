/*
 * Records each delayed call with its due frame and epoch beside the scheduler's own entry, so the
 * operation can ask on arrival whether it is stale.
 */
#include "platform/scene/call_epochs.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace eng {

void CallEpochs::invoke(Component& owner, std::string_view name, float seconds) {
  const int64_t now = owner.scene().frame();
  // A call that never ran (its object was inactive when it fell due) is forgotten.
  std::erase_if(pending_, [now](const Pending& p) { return p.due_frame < now; });
  // take_current compares this frame for equality, so it must match the one in which the scheduler
  // runs the call.
  pending_.push_back({name, now + wait_frames(seconds), epoch_});
  owner.invoke(name, seconds);
}

bool CallEpochs::take_current(const Component& owner, std::string_view name) {
  const int64_t now = owner.scene().frame();
  std::erase_if(pending_, [now](const Pending& p) { return p.due_frame < now; });
  auto due = std::find_if(pending_.begin(), pending_.end(),
                          [&](const Pending& p) { return p.name == name && p.due_frame == now; });
  if (due == pending_.end()) return true;
  const bool current = due->epoch == epoch_;
  pending_.erase(due);
  return current;
}

}  // namespace eng
