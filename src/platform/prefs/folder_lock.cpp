#include "platform/prefs/folder_lock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/prefs/file_layer.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace eng {

FolderLock FolderLock::take(const std::string& dir, const std::string& name) {
  FolderLock lock;
#ifdef __EMSCRIPTEN__
  (void)dir;
  (void)name;
  lock.state_ = State::held;
#else
  const FileStatus made = make_dirs(system_files(), dir);
  if (!made.ok()) {
    lock.error_ = made.text();
    return lock;
  }
  const std::string path = dir + "/" + name;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    lock.error_ = std::strerror(errno);
    return lock;
  }
  int r;
  do {
    r = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    if (errno == EWOULDBLOCK) {
      lock.state_ = State::in_use;
      char buf[24] = {};
      if (::pread(fd, buf, sizeof buf - 1, 0) > 0) lock.holder_ = std::strtol(buf, nullptr, 10);
    } else {
      lock.error_ = std::strerror(errno);
    }
    ::close(fd);
    return lock;
  }
  // Who holds it, for the message of a second game; the lock itself is the flock, not this text.
  const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The holder's number is only for the message; the lock is held all the same.
  }
  lock.fd_ = fd;
  lock.state_ = State::held;
#endif
  return lock;
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(other.fd_), state_(other.state_), holder_(other.holder_), error_(std::move(other.error_)) {
  other.fd_ = -1;
}

FolderLock::~FolderLock() {
#ifndef __EMSCRIPTEN__
  if (fd_ >= 0) ::close(fd_);  // closing the file lets go of the lock
#endif
}

}  // namespace eng
