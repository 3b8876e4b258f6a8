// GUI_Manager's power table, unlock check and stock: a locked power gets its first use on the
// exact level that unlocks it, every unlocked power's button shows its stock, and a use or a
// purchase changes the stock kept under the power's name in the preference store.
#include <algorithm>

#include "flow/gui_manager.h"
#include "flow/pref_keys.h"
#include "flow/stored_values.h"
#include "platform/core/log.h"
#include "economy/power_stock.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {


// The name is also the preference key of the stock, so an index other than 0, 1 or 2 reads and
// changes the hint's stock.
std::string GUI_Manager::Get_power_name(int32_t index) const {
  switch (index) {
    case 0: return keys::power_dice;
    case 1: return keys::power_fire;
    case 2: return keys::power_rocket;
    default: return keys::power_hint;
  }
}

// These levels are plain text and must be kept in step with power_stock::unlocks, which does the
// unlocking.
std::string GUI_Manager::Get_power_info(int32_t index) const {
  switch (index) {
    case 0: return "LOCKED /n NEED LEVEL UP 15";
    case 1: return "LOCKED /n NEED LEVEL UP 10";
    case 2: return "LOCKED /n NEED LEVEL UP 20";
    default: return "LOCKED /n NEED LEVEL UP 5";
  }
}

// Gives null for an index outside `Power_btn` or a button the scene no longer has, so callers test
// the result.
eng::GameObject* GUI_Manager::power_button(int32_t index) const {
  ENG_CHECK_RET(index >= 0 && static_cast<std::size_t>(index) < Power_btn.size(), nullptr);
  eng::GameObject* button = scene().get(Power_btn[static_cast<std::size_t>(index)]);
  ENG_CHECK_RET(button != nullptr, nullptr);
  return button;
}

// The label is found by position: first child of the button, then that child's first child.
// Reordering them in the scene breaks the display.
void GUI_Manager::show_stock(int32_t index, int32_t value) const {
  eng::GameObject* button = power_button(index);
  if (!button) return;
  eng::GameObject* badge = button->child_object(0);
  eng::GameObject* label = badge ? badge->child_object(0) : nullptr;
  eng::Text* t = label ? label->get<eng::Text>() : nullptr;
  ENG_CHECK_RET(t != nullptr, );
  t->set_text(std::to_string(value));
}

// Changes only the button's look; the stock must already be stored. Child 0 is the stock badge,
// child 1 the lock.
void GUI_Manager::Unlocked_power(std::string power_name, int32_t index_power) {
  eng::GameObject* button = power_button(index_power);
  if (!button) return;
  if (eng::GameObject* badge = button->child_object(0)) badge->set_active(true);
  show_stock(index_power, stored_power(power_name));
  if (eng::GameObject* lock = button->child_object(1)) lock->set_active(false);
  // 255 on every channel: drawn as opaque white, channels above 1 count as full.
  if (auto* img = button->get<eng::Image>()) img->set_color({255, 255, 255, 1});
}

void GUI_Manager::Check_Lev_for_unlocked_power() {
  eng::PrefStore& prefs = scene().prefs();
  for (const power_stock::Unlock& u : power_stock::unlocks) {
    const std::string name = Get_power_name(u.index);
    const int32_t stock = stored_power(name);
    // With the fire at -1, level 10 stores 1 and level 11 leaves -1. Replaying level 10 grants
    // nothing more, since the stock is no longer kLocked.
    if (power_stock::on_level(stock, PLayer_lev, u.level) != stock) prefs.set(name, power_stock::on_level(stock, PLayer_lev, u.level));
    // Read again after the write, so a power unlocked just above gets its button opened in this
    // same pass.
    if (stored_power(name) != kLocked) Unlocked_power(name, u.index);
  }
  prefs.save();
}

int32_t GUI_Manager::stored_power(const std::string& power_name) const {
  return read_stored(scene().prefs(), power_name);
}

// Also refreshes the button's number, except for a locked power, whose label is left alone.
// Use_by_index_power passes the result to power_stock::press.
int32_t GUI_Manager::Check_power(std::string power_name, int32_t index_power) {
  const int32_t v = stored_power(power_name);
  if (v == kLocked) return kLocked;
  show_stock(index_power, v);
  return v;
}

int32_t GUI_Manager::Get_power_val(int32_t index) { return Check_power(Get_power_name(index), index); }

// Call only for a power that Check_power found usable: after_use turns 1 into 0, but also a locked
// -1 into 0, which no longer reads as locked.
void GUI_Manager::player_use_power(std::string power_name, int32_t index_power) {
  eng::PrefStore& prefs = scene().prefs();
  const int32_t left = power_stock::after_use(stored_power(power_name));
  prefs.set(power_name, left);
  show_stock(index_power, left);
  prefs.save();
}

// Shared by purchases, wheel prizes and the return of an unused fire; it takes no payment itself,
// so the caller charges the coins.
void GUI_Manager::update_power(std::string power_name, int32_t index_power) {
  eng::PrefStore& prefs = scene().prefs();
  const int32_t stock = power_stock::after_gain(stored_power(power_name));
  prefs.set(power_name, stock);
  show_stock(index_power, stock);
  prefs.save();
}

}  // namespace game
