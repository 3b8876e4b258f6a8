#pragma once
// The preference store: text keys (UTF-8) to 32-bit signed integers. An absent key reads as 0.
// Every write is followed by an explicit save() by the caller; nothing is saved implicitly.
// Every change of a value is announced at once to the watchers of its key (watchers()).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/prefs/pref_watchers.h"

namespace eng {

class PrefStore {
 public:
  virtual ~PrefStore() = default;
  virtual bool has(std::string_view key) const = 0;
  virtual int32_t get(std::string_view key) const = 0;
  virtual void set(std::string_view key, int32_t value) = 0;
  virtual void erase_all() = 0;
  /// Writes the store to its storage; false (and one log line) when that failed.
  virtual bool save() = 0;
  /// Whether saves fail now: the values in memory are not all on the storage (the last save
  /// failed, or the storage cannot take them this session). The game says so while it lasts.
  virtual bool save_failing() const { return false; }
  /// Whether a later save may work where this one failed (false: the storage is out of reach
  /// for the whole session, and trying again is no use).
  virtual bool saves_can_resume() const { return true; }
  /// Every key and value, in key order.
  virtual const std::map<std::string, int32_t, std::less<>>& entries() const = 0;

  /// Who is told of each change of a stored value, by key (set() and erase_all() tell them).
  PrefWatchers& watchers() { return watchers_; }

 protected:
  PrefWatchers watchers_;
};

/// A store held in memory only: tests, and the game's fallback when its data folder cannot be
/// written.
class MemoryPrefs : public PrefStore {
 public:
  bool has(std::string_view key) const override { return values_.find(key) != values_.end(); }
  int32_t get(std::string_view key) const override {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
  }
  void set(std::string_view key, int32_t value) override;
  /// Empties the store; each key that held a value other than 0 is announced as 0 (an absent
  /// key reads as 0).
  void erase_all() override;
  bool save() override {
    ++saves_;
    return true;
  }
  const std::map<std::string, int32_t, std::less<>>& entries() const override { return values_; }
  int saves() const { return saves_; }

 protected:
  std::map<std::string, int32_t, std::less<>> values_;
  int saves_ = 0;
};

/// A store written to a storage that can refuse a save (a full disk, a quota): it keeps whether
/// saves fail and says so in the log once when they start to fail and once when they work again,
/// not at every retry. `where` names the storage in those lines.
class SavedPrefs : public MemoryPrefs {
 public:
  bool save_failing() const override { return failing_; }

 protected:
  SavedPrefs(Log& log, std::string where) : log_(log), where_(std::move(where)) {}
  /// A save that worked; true.
  bool save_succeeded();
  /// A save that failed, and why; false.
  bool save_failed(const std::string& why);

  Log& log_;
  std::string where_;
  bool failing_ = false;  // the last save failed
  int failed_saves_ = 0;  // in a row, for the log
};

/// A store in memory for a session whose storage cannot be used: every save() says false, as
/// the values reach no disk.
class UnsavedPrefs : public MemoryPrefs {
 public:
  bool save() override { return false; }
  bool save_failing() const override { return true; }
  bool saves_can_resume() const override { return false; }
};

}  // namespace eng
