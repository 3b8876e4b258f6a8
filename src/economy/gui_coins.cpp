// GUI_Manager's coin wallet: the balance under "coins", the price test, and the changes, each
// counted on the coin display and saved at once.
#include "economy/coins_count.h"
#include "economy/wallet.h"
#include "flow/gui_manager.h"
#include "flow/pref_keys.h"
#include "flow/stored_values.h"
#include "platform/scene/scene.h"

namespace game {

int32_t GUI_Manager::balance_after(int32_t balance, int64_t change) { return wallet::balance_after(balance, change); }

namespace {
enum class Count { Up, UpSpeed, Down };

// Starts the display's counter from the balance, then writes the new balance and saves. A
// balance stops at the 32-bit limit rather than wrapping round to a negative one.
void change_coins(GUI_Manager& gui, int32_t coins_val, Count how) {
  eng::Scene& s = gui.scene();
  coins_count* counter = s.component<coins_count>(gui.Coins_Display.id);
  const int32_t balance = gui.COINS();
  if (counter) {
    switch (how) {
      case Count::Up: counter->count_UP(balance, coins_val); break;
      case Count::UpSpeed: counter->count_UP_speed(balance, coins_val); break;
      case Count::Down: counter->count_DOWN(balance, coins_val); break;
    }
  }
  eng::PrefStore& prefs = s.prefs();
  const int64_t change = how == Count::Down ? -int64_t{coins_val} : int64_t{coins_val};
  gui.coins_told += change;
  const int32_t stored = read_stored(prefs, keys::coins);
  prefs.set(keys::coins, GUI_Manager::balance_after(stored, change));
  prefs.save();
}
}  // namespace

int32_t GUI_Manager::COINS() const { return read_stored(scene().prefs(), keys::coins); }

bool GUI_Manager::check_coins(int32_t price) const { return wallet::affords(COINS(), price); }

void GUI_Manager::add_coins(int32_t coins_val) { change_coins(*this, coins_val, Count::Up); }

void GUI_Manager::add_coins_from_store(int32_t coins_val) { change_coins(*this, coins_val, Count::UpSpeed); }

void GUI_Manager::SUB_coins(int32_t coins_val) {
  if (wallet::refuses_spend(COINS(), coins_val)) {
    log().line("SUB_coins: " + std::to_string(coins_val) + " coins asked of a balance of " + std::to_string(COINS()) +
               "; nothing spent");
    return;
  }
  change_coins(*this, coins_val, Count::Down);
}

void GUI_Manager::Update_Display_coins() {
  eng::Text* t = Coins_Display.get(scene());
  ENG_CHECK(t);
  t->set_text(std::to_string(COINS()));
}

}  // namespace game
