#pragma once
// The data folder's one writer: the lock a main takes on its folder for its whole run, and what a
// second game on a folder in use does. The console refuses to run there; a window plays without
// saving (it reads the folder as the other game left it, and the save notice says that nothing
// is saved).
#include <string>

#include "platform/prefs/folder_lock.h"
#include "scene/game_options.h"

namespace app {

/// Takes the lock on `o.data_dir`. When another game holds it, `busy` says so in one line and,
/// with `read_only`, `o` is set to read the folder without ever writing it.
eng::FolderLock lock_data_folder(game::GameOptions& o, bool read_only, std::string& busy);

}  // namespace app
