#pragma once
// The preference store kept as one value of a key-value storage area (the browser's local
// storage). It makes the preference file's promises there: the value holds the file's bytes
// (FilePrefs::encode), a save replaces it in one write, and a value that does not load is copied
// aside, exactly as stored, under "<key>.corrupt-<stamp>" before the game starts from the
// records of it that still parse (FilePrefs::salvage). Nothing is ever silently dropped: where the copy cannot be made the value is left alone
// and the store lives in memory this session.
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

class StoragePrefs : public MemoryPrefs {
 public:
  /// Loads the value under `key` (none is an empty store). `area` and `log` must outlive the
  /// store. Never fails: problems give one log line each.
  static FilePrefs::Opened open(StorageArea& area, const std::string& key, Log& log,
                                FilePrefs::Clock clock = FilePrefs::wall_clock);

  /// Writes the whole store under its key; on failure one log line, false, and the values stay.
  bool save() override;

  const std::string& key() const { return key_; }

 private:
  StoragePrefs(StorageArea& area, std::string key, Log& log) : area_(area), key_(std::move(key)), log_(log) {}

  StorageArea& area_;
  std::string key_;
  Log& log_;
};

}  // namespace eng
