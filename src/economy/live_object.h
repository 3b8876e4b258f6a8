#pragma once
// The object of a handle unless it is gone or its removal is pending (removal takes effect at the
// end of the frame; until then the handle still resolves, but the object is on its way out and
// nothing should start acting on it).
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace game {

// A flying tile or rocket counts as arrived this close to its target (world units), and is
// removed this long after it arrives (seconds).
inline constexpr float kFlightArrived = 0.00001f;
inline constexpr float kFlightRemoveAfter = 0.2f;

inline eng::GameObject* live_object(eng::Scene& scene, eng::ObjectId id) {
  eng::GameObject* o = scene.get(id);
  return o && !o->pending_removal() ? o : nullptr;
}

inline const eng::GameObject* live_object(const eng::Scene& scene, eng::ObjectId id) {
  const eng::GameObject* o = scene.get(id);
  return o && !o->pending_removal() ? o : nullptr;
}

}  // namespace game
