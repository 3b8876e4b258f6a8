#pragma once
// The preference store kept in one file of the data folder. It is responsible for loading that
// file at start-up, keeping a file that does not load aside as "<name>.corrupt-<stamp>" (never
// deleting or overwriting it), and for saves that leave either the old or the new file on the
// disk whatever moment the device stops at.
//
// Each save keeps the file it replaces as "<name>.prev", a second generation: a file that does
// not load falls back to it; where neither loads, the records of the damaged file that still
// parse are kept (salvage()) and the rest dropped, so damage loses at most what it touched.
//
// File format (version 1), bytes as written:
//   WORDGAME-PREFS\n
//   version 1\n
//   count <n>\n
//   <key length in bytes> <key bytes> <value>\n      n records, in key order
//   crc32 <8 lower-case hex digits>\n                CRC-32 (IEEE) of every byte before "crc32"
// Numbers are decimal; keys are any bytes (UTF-8, spaces, newlines included), length-prefixed.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/prefs/file_layer.h"
#include "platform/prefs/pref_store.h"

namespace eng {

namespace prefs_repair {
struct Progress;
}

class FilePrefs : public SavedPrefs {
 public:
  using Entries = std::map<std::string, int32_t, std::less<>>;
  /// Seconds since 1970-01-01 UTC; names the copy of a file that failed to load.
  using Clock = std::function<int64_t()>;

  struct Opened {
    /// A FilePrefs, or a MemoryPrefs (holding what could be loaded) when `in_memory`.
    std::unique_ptr<PrefStore> store;
    /// The data folder or the file cannot be used: saves go nowhere this session.
    bool in_memory = false;
    /// Where a file that failed to load was moved; empty when none was.
    std::string kept_aside;
  };

  /// Loads `folder`/`file_name` (a missing file is an empty store). `log`, `files` and the
  /// clock's captures must outlive the store. Never fails: problems give one log line each.
  static Opened open(const std::string& folder, const std::string& file_name, Log& log,
                     FileLayer& files = system_files(), Clock clock = wall_clock);

  /// What open() would load from `folder`/`file_name`, read without writing anything, in a store
  /// whose saves go nowhere: for a game on a folder another game writes (FolderLock).
  static Opened load_only(const std::string& folder, const std::string& file_name, FileLayer& files = system_files());

  /// Writes a temporary file beside the real one, flushes it, renames the real one to the
  /// second generation and the temporary one in its place, and flushes the folder
  /// (replace_file). On failure: false, and the values stay in memory for the next save; one
  /// log line when saves start to fail and one when they work again. A store whose start-up
  /// repair could not finish (a full disk) finishes it here instead (prefs_repair.h).
  bool save() override;
  ~FilePrefs() override;

  const std::string& path() const { return path_; }

  /// What decode() made of some bytes: the entries, or why they are not a preference file.
  struct Decoded {
    bool ok = false;
    std::string reason;  // for the log line, when !ok
    Entries entries;
  };

  /// The file's bytes for `entries`.
  static std::string encode(const Entries& entries);
  /// The entries of encode()'s bytes; any other bytes (not ours, truncated, a bad checksum, an
  /// unknown version) give !ok and a reason.
  static Decoded decode(std::string_view bytes);
  /// What salvage() kept of damaged bytes.
  struct Salvaged {
    Entries entries;
    int kept = 0;     // records that parse
    int dropped = 0;  // lines or pieces that do not
  };
  /// Every record of encode()'s grammar that still parses in `bytes`, whatever the checksum,
  /// count or header say; a piece that does not parse is passed over up to the next line. The
  /// first of two records with one key wins.
  static Salvaged salvage(std::string_view bytes);
  /// The end of the log line of a store that started from salvaged records.
  static std::string salvage_note(const Salvaged& s);
  /// CRC-32 (IEEE 802.3, reflected, as zlib computes it).
  static uint32_t checksum(std::string_view bytes);
  /// "20261223T053000Z" for the given UTC seconds.
  static std::string utc_stamp(int64_t seconds);
  /// The wall clock, UTC seconds.
  static int64_t wall_clock();
  /// A store in memory holding `entries`, for a session whose saves go nowhere (`in_memory`):
  /// its save() says false, so nothing that waits on a save (a purchase's acknowledgement)
  /// takes the values for stored.
  static Opened memory_only(const Entries& entries);
  /// The second generation of `path`.
  static std::string previous_name(const std::string& path) { return path + ".prev"; }
  /// The first of "<base>", "<base>-1", "<base>-2", ... that `taken` says is free, for the copy
  /// of a store that failed to load; empty when every name tried is taken.
  static std::string aside_name(const std::string& base, const std::function<bool(const std::string&)>& taken);
  /// The end of the log line of a store that lives in memory.
  static constexpr const char* kMemoryOnly = "preferences are kept in memory only this session";
  /// The end of the log line of a store whose folder takes no writes yet.
  static constexpr const char* kRetried = "the values are kept in memory and saved when it takes writes again";

  static constexpr int kVersion = 1;
  /// Larger files are not ours: they are kept aside without being read.
  static constexpr std::size_t kMaxFileBytes = 16u << 20;

 private:
  FilePrefs(std::string folder, std::string path, Log& log, FileLayer& files);

  std::string folder_;
  std::string path_;
  std::string previous_path_;
  FileLayer& files_;
  std::unique_ptr<prefs_repair::Progress> repair_;  // a start-up repair still to finish
};

}  // namespace eng
