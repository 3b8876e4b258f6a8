#include "platform/backends/web/browser_opener.h"

#include <emscripten/emscripten.h>

namespace {
// The address travels as a string argument, never as script text.
EM_JS(void, wordgame_open_tab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
}  // namespace

namespace eng {

bool BrowserOpener::Open(const std::string& url) {
  if (!openable_address(url, log_)) return false;
  wordgame_open_tab(url.c_str());
  return true;
}

}  // namespace eng
