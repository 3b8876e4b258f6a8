/*
 * Takes the lock on a run's data folder and, when another game holds it, describes the conflict in
 * `busy` and can switch the options to preferences that are only loaded.
 */
#include "app/folder_writer.h"

#include "platform/prefs/file_prefs.h"
#include "scene/game_host.h"

namespace app {

eng::FolderLock lock_data_folder(game::GameOptions& o, bool read_only, std::string& busy) {
  eng::FolderLock lock = eng::FolderLock::take(o.data_dir, game::GameHost::kLockFile);
  if (lock.state() != eng::FolderLock::State::in_use) return lock;
  busy = "the data folder " + o.data_dir + " is in use by another running game" +
         (lock.holder() > 0 ? " (process " + std::to_string(lock.holder()) + ")" : std::string());
  if (read_only) {
    const std::string dir = o.data_dir;
    // The folder and the line are captured by value, because the store is opened after this call
    // returns.
    o.open_prefs = [dir, line = busy](eng::Log& log) {
      log.line("prefs: " + line + "; this one plays without saving");
      return eng::FilePrefs::load_only(dir, game::GameHost::kPrefsFile);
    };
  }
  return lock;
}

}  // namespace app
