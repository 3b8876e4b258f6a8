/*
 * Checks an address before it is opened, logging the reason for a refusal, and offers an opener
 * that just logs the addresses that pass.
 */
#include "platform/services/address_opener.h"

#include "platform/core/log.h"
#include "platform/text/log_text.h"

namespace eng {

namespace {
constexpr std::size_t kMaxShown = 200;  // bytes of a refused address shown in the log
}

bool openable_address(std::string_view url, Log& log) {
  auto refuse = [&](const char* why) {
    log.line("open: refused " + text::log_safe(url, kMaxShown) + " (" + why + ")");
    return false;
  };
  constexpr std::string_view kScheme = "https:";
  // The scheme alone, with nothing after it, is refused too.
  if (url.size() <= kScheme.size()) return refuse("not an https: address");
  for (std::size_t i = 0; i < kScheme.size(); ++i) {
    char c = url[i];
    // Schemes ignore case, so "HTTPS:" passes.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kScheme[i]) return refuse("not an https: address");
  }
  for (char c : url) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
    // character.
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return refuse("control characters");
  }
  return true;
}

bool RecordingOpener::Open(const std::string& url) {
  if (!openable_address(url, log_)) return false;
  log_.line("open: " + url);
  return true;
}

}  // namespace eng
