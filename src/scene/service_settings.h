#pragma once
// The settings of the outside services, with their defaults: the rate prompt's store page, the
// advert units (and the network's published test units), and the dictionary host of the online
// probe. The scene builder gives them to the components; the command line may override the host.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/local_store.h"

namespace game {

struct ServiceSettings {
  std::string rate_url = "https://play.google.com/store/apps/details?id=com.wordring.game";
  bool test_id = false;
  std::string android_app_id = "ca-app-pub-5550000000000000~1000000000";
  std::string android_banner = "ca-app-pub-5550000000000000/1000000001";
  std::string android_interstitial = "ca-app-pub-5550000000000000/1000000002";
  std::string android_reward = "ca-app-pub-5550000000000000/1000000003";
  std::string ios_app_id = "ca-app-pub-5550000000000000~2000000000";
  std::string ios_banner = "ca-app-pub-5550000000000000/2000000001";
  std::string ios_interstitial = "ca-app-pub-5550000000000000/2000000002";
  std::string ios_reward = "ca-app-pub-5550000000000000/2000000003";
  // The advertising network's published test units.
  std::string test_banner = "ca-app-pub-3940256099942544/6300978111";
  std::string test_interstitial = "ca-app-pub-3940256099942544/1033173712";
  std::string test_reward = "ca-app-pub-3940256099942544/5224354917";
  // How often the local advert network fills interstitials: none before the advance to this
  // level, then at most one every interstitial_gap_seconds of game time. 0 and 0: every advance.
  int32_t interstitial_first_level = 6;
  float interstitial_gap_seconds = 180;
  std::string dict_host;  // HOST[:PORT]; empty: the probe is off
  // What the local store sells (the store-side set-up of the coin packs): title and price, the
  // bigger packs cheaper by the coin.
  std::vector<eng::LocalStore::CatalogueEntry> store_catalogue = {{"p_1000_coins", "1000 coins", "$0.99"},
                                                                  {"p_5000_coins", "5000 coins", "$3.99"},
                                                                  {"p_10000_coins", "10000 coins", "$6.99"}};
};

}  // namespace game
