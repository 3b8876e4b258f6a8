#pragma once
// The page's meanings files: fetched from beside the page after the first frame (never in the
// first load) into the page's assets folder, where the meaning card's shelf reads them; the
// service worker keeps them once fetched. When a fetch settles the page is woken, so a card
// that says "Loading…" fills itself in.
#include <cstdint>
#include <string>

namespace app {

/// Asks for the meanings file of stored language `lang` (none for a language not chosen).
void fetch_meanings(int32_t lang);
/// Whether the page's fetch of `path` (under the assets folder, "/levels/meanings-en.txt") has
/// not settled; a file nobody asked for yet is asked for now.
bool meanings_still_coming(const std::string& path);

}  // namespace app
