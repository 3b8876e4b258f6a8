/*
 * Matches exact spellings only, with escape as a second name for Back; other text gives nothing.
 */
#include "platform/input/key_input.h"

namespace eng {

std::optional<Key> key_from_name(std::string_view name) {
  if (name == "space" || name == "Space" || name == "SPACE") return Key::Space;
  if (name == "back" || name == "Back" || name == "escape" || name == "Escape") return Key::Back;
  return std::nullopt;
}

}  // namespace eng
