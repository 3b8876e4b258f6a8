#pragma once
// A walk over every screen and panel of the game, for tests that check each screen as it is
// drawn: from the home screen (a launch at a level where the powers and the prize wheel are
// open, the store initialised), each step's console commands open its screen from the one
// before; the last leaves the advert offer box open over the play screen.
#include <string>
#include <vector>

namespace scene_test {

struct TourStep {
  const char* screen;
  std::vector<std::string> commands;
};

inline const std::vector<TourStep>& screen_tour() {
  static const std::vector<TourStep> steps = {
      {"home", {}},
      {"language", {"tap btn_lang"}},
      {"settings", {"tap btn_lang_close", "tap btn_settings"}},
      {"licences", {"tap btn_licences"}},
      {"store", {"tap btn_notices_close", "tap btn_settings_close", "tap btn_store"}},
      {"payment sheet", {"tap pack_10000", "frames 2"}},
      {"prize wheel", {"tap btn_sheet_cancel", "frames 2", "tap btn_store_close", "tap btn_wheel"}},
      {"play", {"tap btn_wheel_close", "tap btn_play", "wait 1"}},
      {"bonus panel", {"tap btn_bonus"}},
      {"power box", {"tap btn_bonus_close", "tap btn_power_0", "frames 2"}},
      {"advert offer", {"tap btn_power_box_close", "wait 0.5", "tap btn_ads_offer", "frames 2"}},
  };
  return steps;
}

}  // namespace scene_test
