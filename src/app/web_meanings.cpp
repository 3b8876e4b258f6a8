#include "app/web_meanings.h"

#include <emscripten/emscripten.h>

#include "meaning/meaning_shelf.h"

namespace {

// clang-format off
// 0: not asked for, 1: on its way, 2: written to the assets folder, 3: failed.
EM_JS(int, wg_meanings_state, (const char* path), {
  var s = (Module.wgMeanings || {})[UTF8ToString(path)];
  return s === undefined ? 0 : s;
});
// Fetches "levels/meanings-xx.txt" from beside the page into /assets/levels/, then wakes the game.
EM_JS(void, wg_fetch_meanings, (const char* path), {
  var p = UTF8ToString(path);
  Module.wgMeanings = Module.wgMeanings || {};
  if (Module.wgMeanings[p] !== undefined) return;
  Module.wgMeanings[p] = 1;
  fetch(p.substring(1))
    .then(function (r) { if (!r.ok) throw new Error("HTTP " + r.status); return r.arrayBuffer(); })
    .then(function (b) {
      var file = "/assets" + p;
      try { FS.mkdirTree(file.substring(0, file.lastIndexOf("/"))); } catch (e) {}
      FS.writeFile(file, new Uint8Array(b));
      Module.wgMeanings[p] = 2;
      // Fetched before the service worker took the page over (a first visit): asked for again
      // through it once it has, so it keeps the file for an offline visit.
      var sw = navigator.serviceWorker;
      if (sw && !sw.controller) sw.addEventListener("controllerchange", function () { fetch(p.substring(1)); }, { once: true });
    })
    .catch(function (e) { console.warn("meanings: " + p + ": " + e); Module.wgMeanings[p] = 3; })
    .then(function () { Module._wordgame_wake(); });
});
// clang-format on

}  // namespace

namespace app {

void fetch_meanings(int32_t lang) {
  const std::string path = game::MeaningShelf::file_of(lang);
  if (!path.empty()) wg_fetch_meanings(path.c_str());
}

bool meanings_still_coming(const std::string& path) {
  const int state = wg_meanings_state(path.c_str());
  if (state == 0) wg_fetch_meanings(path.c_str());
  return state <= 1;
}

}  // namespace app
