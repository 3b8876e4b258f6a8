#include "scene/game_host.h"

namespace game {

GameHost::GameHost(GameOptions options) : options_(std::move(options)), random_(options_.seed) { launch(); }

GameHost::~GameHost() { scene_.reset(); }

void GameHost::launch() {
  scene_.reset();
  prefs_ = std::make_unique<eng::MemoryPrefs>();
  random_.reseed(options_.seed);
  scene_ = std::make_unique<eng::Scene>(log_, *prefs_, random_);
  scene_->launch();
}

nlohmann::json GameHost::state() {
  nlohmann::json j = nlohmann::json::object();
  j["frame"] = scene_->frame();
  return j;
}

std::vector<eng::ObjectId> GameHost::spell_buttons(std::string_view word, std::string& error) {
  error = "no letter wheel";
  return {};
}

bool GameHost::restart(std::string& error) {
  launch();
  return true;
}

}  // namespace game
