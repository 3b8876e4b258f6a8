#pragma once
// The preference store kept as one value of a key-value storage area (the browser's local
// storage). It makes the preference file's promises there: the value holds the file's bytes
// (FilePrefs::encode), a save replaces it in one write, and a value that does not load is replaced
// by the records of it that still parse (FilePrefs::salvage), then copied aside, exactly as
// stored, under "<key>.corrupt-<stamp>" where the quota leaves room for the copy (the log says
// when it does not). A value that cannot be replaced yet stays as it is until a save can.
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/prefs/file_prefs.h"
#include "platform/prefs/pref_store.h"

namespace eng {

/// A storage area of text keys to byte strings. Nothing here throws; failures come back as false
/// with a short reason.
class StorageArea {
 public:
  virtual ~StorageArea() = default;
  /// False (with the reason) when the area cannot be used at all.
  virtual bool available(std::string& error) = 0;
  /// The value under `key` into `out`; false when there is none.
  virtual bool get(const std::string& key, std::string& out) = 0;
  virtual bool contains(const std::string& key) = 0;
  /// Stores `bytes` under `key` in one write; false (with the reason) when the area refuses.
  virtual bool set(const std::string& key, std::string_view bytes, std::string& error) = 0;
  /// Copies the value under `from` to `to` exactly as the area holds it.
  virtual bool copy(const std::string& from, const std::string& to, std::string& error) = 0;
  virtual void remove(const std::string& key) = 0;
};

class StoragePrefs : public SavedPrefs {
 public:
  /// Loads the value under `key` (none is an empty store). `area` and `log` must outlive the
  /// store. Never fails: problems give one log line each.
  static FilePrefs::Opened open(StorageArea& area, const std::string& key, Log& log,
                                FilePrefs::Clock clock = FilePrefs::wall_clock);
  /// The values under `key` (what still parses of a damaged value) in a store that never saves,
  /// for a page that must not write the area (the game is open in another tab); touches nothing.
  static FilePrefs::Opened load_only(StorageArea& area, const std::string& key, Log& log);

  /// Writes the whole store under its key; on failure false, and the values stay for the next
  /// save (one log line when saves start to fail, one when they work again).
  bool save() override;

  const std::string& key() const { return key_; }

 private:
  StoragePrefs(StorageArea& area, std::string key, Log& log) : SavedPrefs(log, key), area_(area), key_(std::move(key)) {}
  /// Copies the damaged value aside where it fits, once; the end of the log line that tells it.
  std::string keep_damaged_copy(std::string& kept_as);

  StorageArea& area_;
  std::string key_;
  std::string damaged_;     // a damaged value replaced or to be replaced, until its copy is tried
  bool has_damaged_ = false;
  std::string copy_stamp_;  // names that copy
};

}  // namespace eng
