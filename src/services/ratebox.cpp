// The rate prompt: offered until the player rates; rating pays 500 coins once.
#include "services/ratebox.h"

#include "flow/gui_manager.h"
#include "flow/pref_keys.h"
#include "flow/stored_values.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/services/services.h"

namespace game {

namespace {
constexpr int32_t kRateCoins = 500;
constexpr int32_t kNotRated = 0, kRated = 1;
}  // namespace

void ratebox::start() {
  GUI_Manager = {object_id()};
  checkis_rate();
}

void ratebox::checkis_rate() {
  eng::PrefStore& prefs = scene().prefs();
  if (!prefs.has(keys::rate_us)) {
    prefs.set(keys::rate_us, kNotRated);
    prefs.save();
  }
  // Any other value leaves the prompt as the scene has it.
  const int32_t rated = read_stored(prefs, keys::rate_us);
  if (rated == kNotRated) set_prompt(true);
  else if (rated == kRated) set_prompt(false);
}

void ratebox::show_rate_box() {
  if (read_stored(scene().prefs(), keys::rate_us) == kNotRated) set_prompt(true);
}

void ratebox::rate() {
  eng::PrefStore& prefs = scene().prefs();
  // Rated already (a second press in the same frame included): nothing more to pay.
  if (read_stored(prefs, keys::rate_us) == kRated) return;
  if (eng::Services* s = scene().services(); s && s->opener) s->opener->Open(url);
  else log().line("ratebox: no address opener; " + url + " not opened");
  prefs.set(keys::rate_us, kRated);
  prefs.save();
  set_prompt(false);
  game::GUI_Manager* gui = GUI_Manager.get(scene());
  ENG_CHECK(gui);
  gui->add_coins_from_store(kRateCoins);
  gui->Update_Display_coins();
}

void ratebox::set_prompt(bool on) const {
  eng::GameObject* prompt = scene().get(btn_rate);
  ENG_CHECK(prompt);
  prompt->set_active(on);
}

eng::OpTable ratebox::ops() const {
  static const eng::OpEntry table[] = {
      eng::op<&ratebox::checkis_rate>("checkis_rate"),
      eng::op<&ratebox::show_rate_box>("show_rate_box"),
      eng::op<&ratebox::rate>("rate"),
  };
  return table;
}

void ratebox::remap_refs(const eng::RefRemap& remap) {
  GUI_Manager.id = remap(GUI_Manager.id);
  btn_rate = remap(btn_rate);
}

}  // namespace game
