/*
 * Shows or hides the licences panel and then plays the matching box cue; a panel id that finds no
 * object ends the call before any sound.
 */
#include "flow/licence_notices.h"

#include "platform/scene/scene.h"
#include "sound/audio_manager.h"

namespace game {

void licence_notices::Show_P_notices(bool b) {
  eng::Scene& s = scene();
  eng::GameObject* panel = s.get(P_notices);
  if (!panel) return;
  panel->set_active(b);
  // Without an Audio_Manager on gui the panel still switches, silently.
  if (auto* audio = s.component<Audio_Manager>(gui)) audio->Play_Box_FX(b);
}

eng::OpTable licence_notices::ops() const {
  static const eng::OpEntry t[] = {eng::op<&licence_notices::Show_P_notices>("Show_P_notices")};
  return t;
}

void licence_notices::remap_refs(const eng::RefRemap& remap) {
  for (eng::ObjectId* id : {&gui, &P_notices}) *id = remap(*id);
}

}  // namespace game
