#include "platform/prefs/file_replace.h"

#include <cerrno>

namespace eng {

std::string temp_name(const std::string& path) { return path + ".tmp"; }

Replaced replace_file(FileLayer& files, const std::string& dir, const std::string& path, std::string_view bytes,
                      const std::string& previous) {
  const std::string temp = temp_name(path);
  Replaced r;
  r.failed_step = "writing";
  r.status = files.write(temp, bytes);
  if (r.status.error == EEXIST) {
    // A leftover of a save that stopped, or a name planted there: the name goes (a link goes
    // itself, never what it points to) and the file is created new.
    files.remove(temp);
    r.status = files.write(temp, bytes);
  }
  if (r.status.ok()) {
    r.failed_step = "flushing";
    r.status = files.sync_file(temp);
  }
  if (r.status.ok() && !previous.empty()) {
    r.failed_step = "keeping the previous file";
    r.status = files.rename(path, previous);
    if (r.status.error == ENOENT) r.status = {};
  }
  if (r.status.ok()) {
    r.failed_step = "replacing";
    r.status = files.rename(temp, path);
  }
  if (!r.status.ok()) {
    // EEXIST on the second try: the name is not ours to remove again.
    if (r.status.error != EEXIST) files.remove(temp);
    return r;
  }
  r.failed_step = "flushing the folder";
  r.status = files.sync_dir(dir);
  if (r.status.ok()) r.failed_step = "";
  return r;
}

}  // namespace eng
