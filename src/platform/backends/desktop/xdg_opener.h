#pragma once
// The desktop's address opener: `xdg-open` started with posix_spawn, the address as its one
// argument (never through a shell), for https: addresses only. Nothing waits for it: finished
// openers are reaped at the next open and when the opener goes.
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/services/address_opener.h"

namespace eng {

class Log;

class XdgOpener : public AddressOpener {
 public:
  /// `program`: what to start (found on PATH when it has no slash).
  explicit XdgOpener(Log& log, std::string program = "xdg-open") : log_(log), program_(std::move(program)) {}
  ~XdgOpener() override;

  bool Open(const std::string& url) override;
  /// Waits for every opener started so far (tests only; the game never waits).
  void wait_all();

 private:
  void reap();

  Log& log_;
  std::string program_;
  std::vector<pid_t> running_;
};

}  // namespace eng
