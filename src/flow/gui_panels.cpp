// GUI_Manager's panels: the music and sound switches, the language choice, the settings, store,
// wheel and language panels, the timed message panel and the tap-blocking panel.
#include "flow/gui_manager.h"
#include "flow/pref_keys.h"
#include "flow/stored_values.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "sound/audio_manager.h"

namespace game {

namespace {
constexpr float kInfoSeconds = 2.0f;  // a message shows this long
constexpr int32_t kWheelLevel = 20;   // the prize wheel opens from this level
}  // namespace

void GUI_Manager::Upate_Settings() {
  const eng::PrefStore& prefs = scene().prefs();
  btn_state_music = read_stored(prefs, keys::music);
  btn_state_sounds = read_stored(prefs, keys::sounds);
}

void GUI_Manager::btn_Music_clicked() { toggle_setting(keys::music); }

// The close cue plays under the old setting, so switching sound off still makes this one sound.
void GUI_Manager::btn_Sounds_clicked() { toggle_setting(keys::sounds); }

void GUI_Manager::toggle_setting(std::string key) {
  if (Audio_Manager* a = audio()) a->Play_Box_FX(false);
  eng::PrefStore& prefs = scene().prefs();
  const int32_t stored = read_stored(prefs, key);
  if (stored != 0 && stored != 1) return;  // neither on nor off: a tap leaves it
  prefs.set(key, 1 - stored);
  prefs.save();
}

void GUI_Manager::music_stored(int32_t) {
  const int32_t was = btn_state_music;
  btn_state_music = read_stored(scene().prefs(), keys::music);
  if (btn_state_music == was) return;
  Audio_Manager* a = audio();
  eng::AudioSource* source = a ? a->MBG.get(scene()) : nullptr;
  if (!source) return;
  if (btn_state_music == 0) source->stop();
  if (btn_state_music == 1) source->play();
}

void GUI_Manager::sounds_stored(int32_t) { btn_state_sounds = read_stored(scene().prefs(), keys::sounds); }

void GUI_Manager::lang_stored(int32_t value) { show_lang_choice(value); }

void GUI_Manager::Show_LANG() {
  eng::PrefStore& prefs = scene().prefs();
  if (read_stored(prefs, keys::lang) != 0) return;
  run_tap_panel();
  set_active(P_lang, true);
  if (Audio_Manager* a = audio()) a->Play_Box_FX(true);
  // The device's language when the table has it (the scene found it), else English; stored at
  // once so the interface draws in it from the first frame.
  const int32_t offered = board::language_from_stored(first_run_language) ? first_run_language : 1;
  show_lang_choice(offered);
  prefs.set(keys::lang, offered);
  prefs.save();
}

void GUI_Manager::btn_lang_clicked(int32_t index) {
  if (Audio_Manager* a = audio()) a->Play_btn_clicked();
  eng::PrefStore& prefs = scene().prefs();
  if (!board::language_from_stored(read_stored(prefs, keys::lang))) return;
  if (!board::language_from_stored(index)) return;
  show_lang_choice(index);
  prefs.set(keys::lang, index);
  prefs.save();
}

void GUI_Manager::show_lang_choice(int32_t lang) const {
  const auto chosen = board::language_from_stored(lang);
  if (!chosen) return;
  for (const auto& row : board::kLanguages)
    show_look(lang_buttons[static_cast<std::size_t>(row.id)], row.id != *chosen);  // first look: not selected
}

void GUI_Manager::Show_P_lang(bool b) {
  stop_tap_panel();
  // The buttons' looks are laid out unselected: opening marks the stored choice.
  if (b) show_lang_choice(read_stored(scene().prefs(), keys::lang));
  set_active(P_lang, b);
  if (Audio_Manager* a = audio()) a->Play_Box_FX(b);
}

void GUI_Manager::Show_P_Settings(bool b) {
  set_active(P_Settings, b);
  if (Audio_Manager* a = audio()) a->Play_Box_FX(b);
}

void GUI_Manager::Show_P_store(bool b) {
  set_active(P_store, b);
  if (Audio_Manager* a = audio()) a->Play_Box_FX(b);
}

void GUI_Manager::Show_P_wheel(bool b) {
  if (Audio_Manager* a = audio()) a->Play_btn_clicked();
  if (PLayer_lev < kWheelLevel) {
    show_info(5);
    return;
  }
  set_active(P_wheel, b);
}

void GUI_Manager::show_info(int32_t index) {
  if (Audio_Manager* a = audio()) a->Play_note();
  eng::GameObject* panel = scene().get(info);
  ENG_CHECK(panel);
  for (int i = 0; i < panel->child_count(); ++i) panel->child_object(i)->set_active(i == index);
  panel->set_active(true);
  // Every message schedules its own hide; an earlier one is not cancelled.
  invoke("hide_info", kInfoSeconds);
}

void GUI_Manager::hide_info() { set_active(info, false); }

void GUI_Manager::run_tap_panel() { set_active(stop_tap, true); }

void GUI_Manager::stop_tap_panel() { set_active(stop_tap, false); }

}  // namespace game
