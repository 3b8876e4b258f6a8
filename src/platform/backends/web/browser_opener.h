#pragma once
// The browser's address opener: a new tab with "noopener", for https: addresses only.
#include "platform/services/address_opener.h"

namespace eng {

class BrowserOpener : public AddressOpener {
 public:
  explicit BrowserOpener(Log& log) : log_(log) {}
  bool Open(const std::string& url) override;

 private:
  Log& log_;
};

}  // namespace eng
