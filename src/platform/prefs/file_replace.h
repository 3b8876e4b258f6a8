#pragma once
// The one way the game replaces a whole file: the new bytes go to a temporary file created new
// beside it, are flushed, renamed over the file and the folder is flushed, so that whatever
// instant the device stops at, the old file or the new one is on the disk, whole. A failed
// replacement leaves no temporary file behind.
#include <string>
#include <string_view>

#include "platform/prefs/file_layer.h"

namespace eng {

struct Replaced {
  FileStatus status;
  /// The step that failed ("writing", "flushing", "replacing", "flushing the folder"), for the
  /// log line; empty on success. After a failed folder flush the new file is in place but may
  /// not survive a power loss.
  const char* failed_step = "";
  bool ok() const { return status.ok(); }
};

/// The temporary file replace_file() writes for `path`.
std::string temp_name(const std::string& path);

/// Replaces `path` (in the folder `dir`) with `bytes`. When `previous` is given, the file being
/// replaced is renamed to that name first (a missing one is no failure), so the last good file
/// is kept as a second generation; between the two renames only `previous` holds the data.
Replaced replace_file(FileLayer& files, const std::string& dir, const std::string& path, std::string_view bytes,
                      const std::string& previous = {});

}  // namespace eng
