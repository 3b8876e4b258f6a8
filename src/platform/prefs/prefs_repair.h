#pragma once
// The start-up repair of a preference file that does not load. It decides what the store starts
// from (the second generation; else the records that still parse of the damaged files; else,
// when neither file is there, those of the copies an earlier start-up kept aside) and puts that
// on the disk as the new file before anything is moved: the damaged bytes are first copied aside
// (each copy written whole through a temporary file and a rename), then the new file replaces
// the damaged one, and only then does a damaged second generation go. Whatever instant the
// process is killed at, the disk holds either the damaged files (the next start-up repairs them
// again, to the same records) or the repaired file. A disk that takes no copy or no new file
// (full, read-only) leaves everything as it was; the store repairs again at its next save.
#include <string>

#include "platform/prefs/file_layer.h"
#include "platform/prefs/file_prefs.h"

namespace eng::prefs_repair {

/// One file of the store as the loader found it.
struct StoreFile {
  enum class Kind { missing, good, bad, unreadable } kind = Kind::missing;
  bool read = false;   // `bytes` hold the whole file (false: missing, too large, not a regular file)
  std::string bytes;
  std::string reason;  // why it is bad, or why it cannot be read
  FilePrefs::Entries entries;
};

StoreFile look_at(FileLayer& files, const std::string& path);

/// The folder and the two generations of one store.
struct Names {
  std::string dir, path, previous;
};

/// What a start-up whose main file is missing or damaged starts from.
struct Recovery {
  FilePrefs::Entries loaded;
  bool needs_repair = false;  // damaged files, or only kept-aside copies, to be replaced
  std::string found;          // what was found, for the log line ("" when there is nothing to tell)
};

Recovery recover(FileLayer& files, const Names& names, const StoreFile& main, const StoreFile& prev);

/// Where one repair has got to, kept across attempts so that a retried repair copies nothing twice.
struct Progress {
  std::string stamp;      // names the copies ("20261223T053000Z")
  std::string main_copy;  // where the damaged main file was kept; "" until it was
  std::string prev_copy;  // likewise the damaged second generation
};

struct Repaired {
  bool ok = false;
  std::string failure;  // why the repair could not finish, when !ok
};

/// Writes `entries` as the store's file, keeping the damaged files aside in the order above.
Repaired repair(FileLayer& files, const Names& names, const FilePrefs::Entries& entries, Progress& progress);

}  // namespace eng::prefs_repair
