#pragma once
// How one game run is set up: where its data and assets are, its random seed, the scene's
// Debug_mode setting, which scene to build, the developer's switches and the outside services'
// settings.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/calendar.h"
#include "platform/core/log.h"
#include "platform/prefs/file_prefs.h"
#include "platform/prefs/storage_prefs.h"
#include "scene/service_settings.h"
#include "scene/settings_rows.h"

namespace game {

class MeaningShelf;
class ShippedData;

struct GameOptions {
  std::string data_dir;     // where the preference file lives; empty: memory only
  uint64_t seed = 0x5eed;   // the random source's seed, when fixed_seed
  bool fixed_seed = true;   // false: each launch and restart seeds from the system's entropy
  bool debug_mode = false;  // the scene's Debug_mode setting for this run
  std::string assets_dir;   // the level lists and other shipped files
  std::string levels_dir;   // a data folder whose <code>/all_levels.txt (one a language) replace the
                            // shipped lists at start-up (empty: the shipped lists; reloads read data_dir)
  std::string scene = "game";  // "game", or "grid": the letter-grid input alone
  bool dev_overlay = false;    // the developer's overlay (Drawline) on "Main Camera"

  static constexpr const char* kGameScene = "game";
  static constexpr const char* kGridScene = "grid";
  ServiceSettings services; // store page, advert units, dictionary host
  /// The device's preferred languages, most preferred first ("de-DE", "fr_FR.UTF-8"): the
  /// first-run language panel offers the first the game has (else English). Empty: English.
  std::vector<std::string> device_languages;
  /// The Settings card's rows (a test puts in its own table).
  std::span<const SettingRow> settings_rows = kSettingRows;
  /// Opens the preference store in place of the data folder's file (the browser's local
  /// storage); empty: the file in data_dir.
  std::function<eng::FilePrefs::Opened(eng::Log&)> open_prefs;
  /// Where the local store keeps its unacknowledged payments when there is no data folder (the
  /// browser's local storage); null: its file in data_dir. Outlives every launch.
  eng::StorageArea* store_area = nullptr;
  /// The file operations on data_dir's files (the preference file, the local store's record);
  /// null: the real file system. Tests put in one that fails where a full disk would.
  eng::FileLayer* files = nullptr;
  /// The clock the game asks for the date (the daily puzzle); null: the device's date. Outlives
  /// every launch (the host's own, unless given).
  eng::Calendar* calendar = nullptr;
  /// The level lists, dictionaries and daily lists as they arrive (the page's, fetched after the
  /// first frame) in place of the files in assets_dir; null: read from assets_dir at the build.
  /// Outlives every launch.
  const ShippedData* shipped = nullptr;
  /// The meanings books (the page's, whose files come after the first frame; outlives every
  /// launch); null: each launch reads them from assets_dir.
  std::shared_ptr<MeaningShelf> meanings;
};

}  // namespace game
