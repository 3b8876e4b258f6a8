#include "platform/backends/web/local_storage.h"

#include <emscripten.h>

#include <cstdlib>

// Every call catches what the browser throws (storage turned off, quota exceeded): it returns 0
// and writes the exception's name and message into `err` (at most `cap` bytes), or returns 1.
// clang-format off
EM_JS(int, wg_storage_probe, (char* err, int cap), {
  try {
    if (!window.localStorage) throw new Error("there is no localStorage");
    window.localStorage.getItem("");
    return 1;
  } catch (e) {
    stringToUTF8(String(e && e.name ? e.name + ": " + e.message : e), err, cap);
    return 0;
  }
});

// The value's bytes in a malloc'd buffer, its length in *len; null when absent.
EM_JS(char*, wg_storage_get, (const char* key, int* len), {
  var v = null;
  try { v = window.localStorage.getItem(UTF8ToString(key)); } catch (e) { v = null; }
  if (v === null) return 0;
  var wide = false;
  for (var i = 0; i < v.length; ++i) if (v.charCodeAt(i) > 255) { wide = true; break; }
  var n = wide ? lengthBytesUTF8(v) : v.length;
  var p = _malloc(n + 1);
  if (wide) {
    stringToUTF8(v, p, n + 1);
  } else {
    for (var j = 0; j < n; ++j) HEAPU8[p + j] = v.charCodeAt(j);
  }
  HEAP32[len >> 2] = n;
  return p;
});

EM_JS(int, wg_storage_contains, (const char* key), {
  try { return window.localStorage.getItem(UTF8ToString(key)) !== null ? 1 : 0; } catch (e) { return 1; }
});

EM_JS(int, wg_storage_set, (const char* key, const char* bytes, int len, char* err, int cap), {
  var parts = [];
  for (var i = 0; i < len; i += 8192)
    parts.push(String.fromCharCode.apply(null, HEAPU8.subarray(bytes + i, bytes + Math.min(len, i + 8192))));
  try {
    window.localStorage.setItem(UTF8ToString(key), parts.join(""));
    return 1;
  } catch (e) {
    stringToUTF8(String(e && e.name ? e.name + ": " + e.message : e), err, cap);
    return 0;
  }
});

EM_JS(int, wg_storage_copy, (const char* from, const char* to, char* err, int cap), {
  try {
    var v = window.localStorage.getItem(UTF8ToString(from));
    if (v === null) throw new Error("the value is gone");
    window.localStorage.setItem(UTF8ToString(to), v);
    return 1;
  } catch (e) {
    stringToUTF8(String(e && e.name ? e.name + ": " + e.message : e), err, cap);
    return 0;
  }
});

EM_JS(void, wg_storage_remove, (const char* key), {
  try { window.localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
});
// clang-format on

namespace eng {

namespace {

// Runs one of the calls above with room for its reason; false with `error` set when it failed.
template <typename Call>
bool attempt(std::string& error, Call call) {
  char reason[256] = {};
  if (call(reason, static_cast<int>(sizeof reason))) return true;
  error = reason[0] ? reason : "refused";
  return false;
}

}  // namespace

bool LocalStorage::available(std::string& error) {
  return attempt(error, [](char* err, int cap) { return wg_storage_probe(err, cap); });
}

bool LocalStorage::get(const std::string& key, std::string& out) {
  int len = 0;
  char* p = wg_storage_get(key.c_str(), &len);
  if (!p) return false;
  out.assign(p, static_cast<std::size_t>(len));
  std::free(p);
  return true;
}

bool LocalStorage::contains(const std::string& key) { return wg_storage_contains(key.c_str()) != 0; }

bool LocalStorage::set(const std::string& key, std::string_view bytes, std::string& error) {
  return attempt(error, [&](char* err, int cap) {
    return wg_storage_set(key.c_str(), bytes.data(), static_cast<int>(bytes.size()), err, cap);
  });
}

bool LocalStorage::copy(const std::string& from, const std::string& to, std::string& error) {
  return attempt(error, [&](char* err, int cap) { return wg_storage_copy(from.c_str(), to.c_str(), err, cap); });
}

void LocalStorage::remove(const std::string& key) { wg_storage_remove(key.c_str()); }

}  // namespace eng
