// GUI_Manager's power table, unlock check and stock: a locked power gets its first use on the
// exact level that unlocks it, every unlocked power's button shows its stock, and a use or a
// purchase changes the stock kept under the power's name in the preference store.
#include <algorithm>

#include "flow/gui_manager.h"
#include "flow/pref_keys.h"
#include "platform/core/log.h"
#include "platform/core/saturate.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

namespace {
struct Unlock {
  int32_t index;
  int32_t level;
};
// Checked in this order: hint, fire, dice, rocket.
constexpr Unlock kUnlocks[] = {{3, 5}, {1, 10}, {0, 15}, {2, 20}};
}  // namespace

std::string GUI_Manager::Get_power_name(int32_t index) const {
  switch (index) {
    case 0: return keys::power_dice;
    case 1: return keys::power_fire;
    case 2: return keys::power_rocket;
    default: return keys::power_hint;
  }
}

std::string GUI_Manager::Get_power_info(int32_t index) const {
  switch (index) {
    case 0: return "LOCKED /n NEED LEVEL UP 15";
    case 1: return "LOCKED /n NEED LEVEL UP 10";
    case 2: return "LOCKED /n NEED LEVEL UP 20";
    default: return "LOCKED /n NEED LEVEL UP 5";
  }
}

eng::GameObject* GUI_Manager::power_button(int32_t index) const {
  ENG_CHECK_RET(index >= 0 && static_cast<std::size_t>(index) < Power_btn.size(), nullptr);
  eng::GameObject* button = scene().get(Power_btn[static_cast<std::size_t>(index)]);
  ENG_CHECK_RET(button != nullptr, nullptr);
  return button;
}

void GUI_Manager::show_stock(int32_t index, int32_t value) const {
  eng::GameObject* button = power_button(index);
  if (!button) return;
  eng::GameObject* badge = button->child_object(0);
  eng::GameObject* label = badge ? badge->child_object(0) : nullptr;
  eng::Text* t = label ? label->get<eng::Text>() : nullptr;
  ENG_CHECK_RET(t != nullptr, );
  t->set_text(std::to_string(value));
}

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
  for (const Unlock& u : kUnlocks) {
    const std::string name = Get_power_name(u.index);
    if (stored_power(name) == kLocked && PLayer_lev == u.level) prefs.set(name, 1);
    if (stored_power(name) != kLocked) Unlocked_power(name, u.index);
  }
  prefs.save();
}

int32_t GUI_Manager::stored_power(const std::string& power_name) const {
  // Only -1 means locked; anything lower is a damaged or edited value, read as none left.
  const int32_t v = scene().prefs().get(power_name);
  return v < kLocked ? 0 : v;
}

int32_t GUI_Manager::Check_power(std::string power_name, int32_t index_power) {
  const int32_t v = stored_power(power_name);
  if (v == kLocked) return kLocked;
  show_stock(index_power, v);
  return v;
}

int32_t GUI_Manager::Get_power_val(int32_t index) { return Check_power(Get_power_name(index), index); }

void GUI_Manager::player_use_power(std::string power_name, int32_t index_power) {
  eng::PrefStore& prefs = scene().prefs();
  // Never below none left, and never round from the lowest value to the highest.
  const int32_t left = std::max(0, eng::saturating_sub(stored_power(power_name), 1));
  prefs.set(power_name, left);
  show_stock(index_power, left);
  prefs.save();
}

void GUI_Manager::update_power(std::string power_name, int32_t index_power) {
  eng::PrefStore& prefs = scene().prefs();
  // A stock at the 32-bit limit stays there rather than wrapping round to a negative value.
  const int32_t stock = eng::saturating_add(stored_power(power_name), 1);
  prefs.set(power_name, stock);
  show_stock(index_power, stock);
  prefs.save();
}

}  // namespace game
