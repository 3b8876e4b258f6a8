/*
 * Keeps the scene's texts in step with the stored language: the watch set in awake() names an
 * operation that ops() maps to use_stored_language(), so both strings must match.
 */
#include "scene/interface_language.h"

#include "flow/pref_keys.h"
#include "flow/stored_values.h"
#include "platform/scene/scene.h"

namespace game {

void interface_language::use_stored_language() {
  texts_.set_language(language_of_stored(read_stored(scene().prefs(), keys::lang)), scene());
}

void interface_language::awake() { scene().watch_pref(keys::lang, object_id(), "use_stored_language"); }

void interface_language::on_removed() {
  // A locale that is not this component's own is left in place.
  if (scene().text_locale() == &texts_) scene().set_text_locale(nullptr);
}

eng::OpTable interface_language::ops() const {
  static const eng::OpEntry table[] = {
      eng::op<&interface_language::use_stored_language>("use_stored_language"),
  };
  return table;
}

}  // namespace game
