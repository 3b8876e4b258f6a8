/*
 * Keeps the notice in step with whether saves fail, and retries them on a timer. refresh runs on
 * every update and after each retry, and retry_pending_ keeps the frames in between from
 * scheduling a second call. refuses_sale reads the same failing state on demand, without touching
 * the retry.
 */
#include "flow/save_watch.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "sound/audio_manager.h"

namespace game {

void save_watch::refresh() {
  eng::PrefStore& prefs = scene().prefs();
  const bool failing = prefs.save_failing();
  if (eng::GameObject* o = scene().get(notice); o && o->active_self() != failing) o->set_active(failing);
  if (failing && prefs.saves_can_resume() && !retry_pending_) {
    retry_pending_ = true;
    invoke("retry_save", kRetrySeconds);
  }
}

void save_watch::retry_save() {
  // Cleared before refresh, which schedules the next try only while this is false; left set, one
  // failed retry would be the last.
  retry_pending_ = false;
  eng::PrefStore& prefs = scene().prefs();
  if (prefs.save_failing()) prefs.save();
  refresh();
}

bool save_watch::refuses_sale() {
  if (!scene().prefs().save_failing()) return false;
  if (eng::GameObject* o = scene().get(notice)) {
    // Shown again from the start, so the player sees why the store did not open.
    o->set_active(false);
    o->set_active(true);
  }
  if (auto* audio = scene().component<Audio_Manager>(gui)) audio->Play_note();
  log().line("store: not selling while progress cannot be saved");
  return true;
}

eng::OpTable save_watch::ops() const {
  static const eng::OpEntry t[] = {eng::op<&save_watch::retry_save>("retry_save")};
  return t;
}

void save_watch::remap_refs(const eng::RefRemap& remap) {
  for (eng::ObjectId* id : {&notice, &gui}) *id = remap(*id);
}

}  // namespace game
