#pragma once
// The real game on the play screen with chosen levels and stored values, for the power tests.
#include <map>
#include <string>
#include <vector>

#include "scene/game_fixture.h"

namespace power_test {

using scene_test::Game;

// Boards: 3 hidden cells in one word; 2 in one word; two words of 3 sharing no cell; 5 in one.
inline const char* const kThreeCells = R"({"a":["CAT,0,0"],"d":[],"o":"3,1,CAT"})";
inline const char* const kTwoCells = R"({"a":["GO,0,0"],"d":[],"o":"2,1,GO"})";
inline const char* const kTwoWords = R"({"a":["CAT,0,1","DOG,0,0"],"d":[],"o":"3,2,CATDOG"})";
inline const char* const kFiveCells = R"({"a":["ABCDE,0,0"],"d":[],"o":"5,1,ABCDE"})";

/// Stores `values` (with "lev" among them if wanted), relaunches, and starts `level` on the
/// play screen.
inline void start(Game& g, const char* level, const std::map<std::string, int>& values) {
  for (const auto& [key, value] : values) g.run("pref " + key + " " + std::to_string(value));
  g.run("restart");
  g.use_levels({level});
  g.play();
}

inline bool listed(const std::vector<std::string>& v, const std::string& name) {
  for (const auto& s : v)
    if (s == name) return true;
  return false;
}

/// The stock shown on power button `index`'s count badge.
inline std::string badge_text(Game& g, int index) {
  eng::GameObject* b = g.find("btn_power_" + std::to_string(index));
  return b ? b->child_object(0)->child_object(0)->get<eng::Text>()->text() : std::string("(no button)");
}

inline bool panel_shown(Game& g, const std::string& name) {
  const nlohmann::json st = g.state();
  for (const auto& p : st["panels"])
    if (p == name) return true;
  return false;
}

}  // namespace power_test
