// GUI_Manager's power unlock check: a locked power gets its first use on the exact level that
// unlocks it, and every unlocked power's button shows its stock.
#include "flow/gui_manager.h"
#include "flow/pref_keys.h"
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
constexpr int32_t kLocked = -1;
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

void GUI_Manager::Unlocked_power(std::string power_name, int32_t index_power) {
  if (index_power < 0 || static_cast<std::size_t>(index_power) >= Power_btn.size()) return;
  eng::GameObject* button = scene().get(Power_btn[static_cast<std::size_t>(index_power)]);
  if (!button) return;
  if (eng::GameObject* badge = button->child_object(0)) {
    badge->set_active(true);
    if (eng::GameObject* label = badge->child_object(0))
      if (auto* t = label->get<eng::Text>()) t->set_text(std::to_string(scene().prefs().get(power_name)));
  }
  if (eng::GameObject* lock = button->child_object(1)) lock->set_active(false);
  // 255 on every channel: drawn as opaque white, channels above 1 count as full.
  if (auto* img = button->get<eng::Image>()) img->set_color({255, 255, 255, 1});
}

void GUI_Manager::Check_Lev_for_unlocked_power() {
  eng::PrefStore& prefs = scene().prefs();
  for (const Unlock& u : kUnlocks) {
    const std::string name = Get_power_name(u.index);
    if (prefs.get(name) == kLocked && PLayer_lev == u.level) prefs.set(name, 1);
    if (prefs.get(name) != kLocked) Unlocked_power(name, u.index);
  }
  prefs.save();
}

}  // namespace game
