/*
 * Starts one child process per accepted address and keeps its pid in a list until waitpid has
 * collected it, so finished children do not linger as zombies.
 */
#include "platform/backends/desktop/xdg_opener.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/core/log.h"

extern char** environ;

namespace eng {

XdgOpener::~XdgOpener() { reap(); }

bool XdgOpener::Open(const std::string& url) {
  reap();
  if (!openable_address(url, log_)) return false;
  std::string program = program_, address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (err != 0) {
    log_.line("open: cannot start " + program_ + ": " + std::strerror(err));
    return false;
  }
  running_.push_back(pid);
  return true;
}

void XdgOpener::reap() {
  // Goes from the back, since erasing an entry shifts only those after it, already visited.
  for (std::size_t i = running_.size(); i-- > 0;) {
    int status = 0;
    const pid_t r = waitpid(running_[i], &status, WNOHANG);
    // A result of 0 means still running, so the pid stays; ECHILD means there is no such child
    // left to collect.
    if (r == running_[i] || (r < 0 && errno == ECHILD)) running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void XdgOpener::wait_all() {
  for (pid_t pid : running_) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  running_.clear();
}

}  // namespace eng
