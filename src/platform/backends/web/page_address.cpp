#include "platform/backends/web/page_address.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
// The value in a malloc'd UTF-8 buffer; null when the parameter is absent (or the address cannot
// be read). At most 300 characters are taken: a value is a number or a host name.
EM_JS(char*, wg_page_query_value, (const char* name), {
  var v = null;
  try { v = new URLSearchParams(window.location.search).get(UTF8ToString(name)); } catch (e) { v = null; }
  if (v === null) return 0;
  v = v.slice(0, 300);
  var n = lengthBytesUTF8(v) + 1;
  var p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});
// clang-format on

namespace eng {

std::string page_query_value(const std::string& name) {
  char* v = wg_page_query_value(name.c_str());
  if (!v) return {};
  std::string out(v);
  std::free(v);
  return out;
}

}  // namespace eng
