#pragma once
// The rows of the Settings card, top to bottom: what each row stores, says and calls. The card is
// built from this table and laid out for however many rows it has (settings_card.cpp), so a new
// on/off setting is one row here plus the code that reads its stored key (or watches it:
// Scene::watch_pref).
#include <span>

#include "flow/pref_keys.h"

namespace game {

struct SettingRow {
  enum class Kind { Switch, Button };
  const char* name;     // the control's object name ("btn_music"); its looks are <stem>_on, <stem>_off
  const char* stem;     // names of the switch's looks and caption: "music" -> music_on, music_caption
  const char* key;      // a switch's stored key (1 on, 0 off); null for a button
  const char* caption;  // the text table's row: the switch's caption, or the button's label
  Kind kind;
  const char* op;       // called on "GUI" by a tap: a switch's with its key, a button's with true
};

inline constexpr SettingRow kSettingRows[] = {
    {"btn_music", "music", keys::music, "settings.music", SettingRow::Kind::Switch, "btn_Music_clicked"},
    {"btn_sounds", "sounds", keys::sounds, "settings.sounds", SettingRow::Kind::Switch, "btn_Sounds_clicked"},
    {"btn_licences", "licences", nullptr, "settings.licences", SettingRow::Kind::Button, "Show_P_notices"},
};

}  // namespace game
