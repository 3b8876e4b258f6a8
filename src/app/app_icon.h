#pragma once
// The installed app's icon, painted on the CPU from the game's own look (the page's build makes
// its PNGs with it): the evening-blue background, the letter wheel's disc, three letter buttons
// and the drag line that spells a word across them, with the letters from the game's font.
#include <cstdint>
#include <vector>

namespace eng {
class FontAtlas;
}

namespace app {

/// The letters the icon shows (bake them into `font` before painting).
inline constexpr char32_t kAppIconLetters[] = U"ROW";

/// RGBA rows, top row first, `size` x `size` pixels. `maskable`: the background fills the whole
/// square and everything else stays inside the central circle a launcher never crops (80% of the
/// side); otherwise a rounded square on a transparent ground.
std::vector<uint8_t> paint_app_icon(int size, bool maskable, const eng::FontAtlas& font);

}  // namespace app
