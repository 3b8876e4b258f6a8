#pragma once
// One writer per data folder: an advisory lock (flock) on a lock file in the folder, held for the
// life of this object (the mains keep it for the life of the process). A second game on the
// folder finds it held and learns which process holds it. The kernel lets go of the lock when the
// process ends, however it ends, so a kill leaves no stale lock behind. In the page, where there
// is no folder, the lock is always held (the page has its own, across tabs).
#include <string>

namespace eng {

class FolderLock {
 public:
  enum class State {
    held,        // this process is the folder's writer
    in_use,      // another process holds the lock
    unavailable  // no lock file can be had (a read-only folder): no one else can write it either
  };

  /// Takes the lock on `dir`/`name`, making the folder and the file where they are missing.
  static FolderLock take(const std::string& dir, const std::string& name);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

  State state() const { return state_; }
  /// The process holding the lock, as it wrote itself into the file (0 when unknown); for in_use.
  long holder() const { return holder_; }
  /// Why no lock file could be had; for unavailable.
  const std::string& error() const { return error_; }

 private:
  FolderLock() = default;
  int fd_ = -1;  // open for as long as the lock is held
  State state_ = State::unavailable;
  long holder_ = 0;
  std::string error_;
};

}  // namespace eng
