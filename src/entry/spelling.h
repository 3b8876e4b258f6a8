#pragma once
// Finds the letter buttons of the wheel that spell a word, for the console's `spell` command
// (and tests): one button per letter, each button at most once, letters compared as code points.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene.h"

namespace game {

/// The wheel buttons to drag across, in order, to spell `word`: for each letter the first button
/// in build order that shows it and is not used yet. Empty, with `error` set, when the wheel
/// (read_Data on "Main Camera") is missing or cannot spell the word.
std::vector<eng::ObjectId> find_spelling_buttons(const eng::Scene& scene, std::string_view word, std::string& error);

}  // namespace game
