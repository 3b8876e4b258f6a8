#pragma once
// The level lists, bonus dictionaries and daily lists of every language, as the page gets them:
// not in its first download but fetched after the first frame, the level lists in parts of a few
// hundred records. The index of what there is (each language's record count and part size) is
// built into the page, so a list knows its length, and a level its part, before any part is here.
//
// Fetch order, for the language in play: the part holding the player's record, the dictionary,
// the daily list, then the other parts from the player's record on; a few at a time. Another
// language's files are fetched once it is chosen. Outlives every launch of the scene (owned by
// the page), so a restart keeps what has arrived.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/auto_levels.h"
#include "board/packed_lists.h"
#include "bonus/word_dictionary.h"

namespace eng {
class FileFetcher;
class Log;
}  // namespace eng

namespace game {

class ShippedData {
 public:
  /// One language's line of the index.
  struct Language {
    std::string code;          // "en": its files are data/en-<part>.txt, data/dict-en.txt, data/daily-en.txt
    int32_t records = 0;       // level records in its list
    int32_t part = 0;          // records a part file holds (the last may hold fewer)
    bool dictionary = false;   // whether it has a bonus dictionary
    int32_t daily = 0;         // records of its daily list (0: none)
  };
  /// Reads the index: one language a line, "CODE RECORDS PART DICTIONARY(0/1) DAILY", '#' lines
  /// skipped. Nothing, with `error` naming the line, at a malformed one.
  static std::optional<std::vector<Language>> parse_index(std::string_view text, std::string* error);
  /// The file of part `k` of `code`'s list.
  static std::string part_file(std::string_view code, int32_t k);
  /// The code of a stored "lang" value (English for one no language has).
  static std::string_view code_of_stored(int32_t stored);

  ShippedData(std::vector<Language> index, eng::FileFetcher& fetcher, eng::Log& log);
  ShippedData(const ShippedData&) = delete;
  ShippedData& operator=(const ShippedData&) = delete;

  /// Called after each file has arrived (or failed): the host hands the new data to the scene.
  std::function<void()> on_change;

  /// The language in play and the 0-based record the player is on (its part is fetched first):
  /// starts the fetches still to do. A file that failed (most often the page offline) is asked
  /// for again only once kRetrySeconds have passed since the last failure (`now` in seconds), at
  /// a later call; the files not yet tried go on meanwhile.
  void want(std::string_view code, int32_t record, double now);

  /// Words of a packed dictionary read in one slice (0, the default: a whole file as it comes).
  /// The page reads in slices, a task each, so that no one task of the page is long.
  void set_read_slice(int32_t words) { read_slice_words_ = words; }
  /// Whether a dictionary that came is still being read in (a slice at a time).
  bool reading() const { return reading_ != nullptr; }
  /// Reads the next slice of it; once it is whole, on_change is called.
  void read_slice();

  /// The list of `code` (its records as they arrive; empty for a language not in the index).
  LevelList levels(std::string_view code) const;
  LevelList daily(std::string_view code) const;
  /// The dictionary of `code`, null until it has arrived (and for a language without one).
  std::shared_ptr<const WordDictionary> dictionary(std::string_view code) const;
  /// Whether `code` has a dictionary that has not arrived yet.
  bool dictionary_coming(std::string_view code) const;

  /// What has arrived of one language, for `state`.
  struct Status {
    int32_t parts = 0, parts_here = 0;
    bool dictionary = false, daily = false;  // here (or there is none)
    int32_t failures = 0;                    // fetches that failed so far
  };
  Status status(std::string_view code) const;
  const std::vector<Language>& index() const { return index_; }

  static constexpr int kInFlight = 2;           // fetches at once
  static constexpr double kRetrySeconds = 3.0;  // a failed file is not asked for again sooner

 private:
  enum class Fetch : uint8_t { kNone, kFlying, kHere, kFailed };
  struct File {
    Fetch state = Fetch::kNone;
  };
  struct Held {
    LevelList levels, daily;
    std::shared_ptr<const WordDictionary> dictionary;
    std::vector<File> parts;
    File dictionary_file, daily_file;
    int32_t failures = 0;
  };
  Held* held(std::string_view code);
  const Held* held(std::string_view code) const;
  /// The next file of `code` to ask for from `record` on, or null when none is due.
  File* next_due(std::size_t lang, int32_t record, std::string& name, int& part);
  void start(std::size_t lang, File& file, std::string name, int part);
  void arrived(std::size_t lang, int part, const std::string& name, std::string bytes);
  /// Reads up to `words` more words of the dictionary being read in (every one: -1); true once
  /// it is whole and kept.
  bool read_words(int32_t words);
  /// Whether language `lang`'s dictionary is being read in.
  bool reading(const Held& h) const;

  // A dictionary being read in: its file's bytes, the reader over them and the words so far.
  struct Reading {
    std::size_t lang = 0;
    std::string name, bytes;
    std::optional<PackedWords> words;
    WordDictionary::Builder builder;
  };
  std::unique_ptr<Reading> reading_;
  int32_t read_slice_words_ = 0;

  std::vector<Language> index_;
  std::vector<Held> held_;  // one per index_ entry
  eng::FileFetcher& fetcher_;
  eng::Log& log_;
  int in_flight_ = 0;
  double paused_until_ = -1;  // after a failure: no failed file is asked for again before this
  bool failing_ = false;      // the last fetch failed (its successors are not logged)
  std::string want_code_;
  int32_t want_record_ = 0;
  double now_ = 0;
};

}  // namespace game
