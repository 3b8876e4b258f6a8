#pragma once
// The bonus-word rule, apart from any scene: what a spelled text that is not a remaining level
// word counts as. A word of the level is never a bonus word (found or not, the level list is the
// authority for its own words); a word of the dictionary that the wheel can make, each button
// once, is a bonus word, or "already found" when this level has counted it before. Allocation
// free: it runs at every release.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bonus/word_dictionary.h"

namespace game {

enum class BonusVerdict {
  kNotBonus,      // a level word, not in the dictionary, or not made from the wheel
  kBonus,         // counts: a new bonus word of this level
  kAlreadyFound,  // a bonus word this level has counted already
};

struct BonusJudgement {
  BonusVerdict verdict = BonusVerdict::kNotBonus;
  int32_t index = -1;  // the word's dictionary index when it is in the dictionary
};

/// Judges `word` for a level of `level_words` (all of them, found or not) whose wheel shows
/// `wheel_letters` (one code point each), with `found` the dictionary indices counted on it.
BonusJudgement judge_bonus(const WordDictionary& dictionary, std::string_view word,
                           const std::vector<std::string>& level_words, const std::vector<std::string>& wheel_letters,
                           const std::vector<int32_t>& found);

/// Whether the letters (code points) of `word` can be taken from `wheel_letters`, each once.
bool wheel_makes(std::string_view word, const std::vector<std::string>& wheel_letters);

}  // namespace game
