#pragma once
// Opening an address with the device (the browser or the store application). Only https:
// addresses are opened; anything else is refused with one log line. The address goes to the
// device as it is, as one argument, never through a shell.
#include <string>
#include <string_view>

namespace eng {

class Log;

class AddressOpener {
 public:
  virtual ~AddressOpener() = default;
  /// Opens `url`; false when it was refused or could not be started (one log line either way).
  virtual bool Open(const std::string& url) = 0;
};

/// Whether `url` may be opened: an https: address without control characters. Otherwise logs
/// "open: refused ..." with the reason and returns false.
bool openable_address(std::string_view url, Log& log);

/// Opens nothing: logs "open: ADDRESS" (headless runs and tests).
class RecordingOpener : public AddressOpener {
 public:
  explicit RecordingOpener(Log& log) : log_(log) {}
  bool Open(const std::string& url) override;

 private:
  Log& log_;
};

}  // namespace eng
