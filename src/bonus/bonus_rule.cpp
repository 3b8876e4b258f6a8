#include "bonus/bonus_rule.h"

#include <algorithm>

namespace game {

namespace {
// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte: it then matches no
// letter of the wheel, which holds whole code points).
std::size_t sequence_length(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}
constexpr std::size_t kMaxWheel = 64;  // buttons a wheel can offer to the mask below
}  // namespace

bool wheel_makes(std::string_view word, const std::vector<std::string>& wheel_letters) {
  if (word.empty() || wheel_letters.size() > kMaxWheel) return false;
  uint64_t used = 0;
  for (std::size_t at = 0; at < word.size();) {
    const std::size_t n = std::min(sequence_length(static_cast<unsigned char>(word[at])), word.size() - at);
    const std::string_view letter = word.substr(at, n);
    at += n;
    bool taken = false;
    for (std::size_t i = 0; i < wheel_letters.size() && !taken; ++i) {
      if ((used >> i) & 1u || wheel_letters[i] != letter) continue;
      used |= uint64_t{1} << i;
      taken = true;
    }
    if (!taken) return false;
  }
  return true;
}

BonusJudgement judge_bonus(const WordDictionary& dictionary, std::string_view word,
                           const std::vector<std::string>& level_words, const std::vector<std::string>& wheel_letters,
                           const std::vector<int32_t>& found) {
  BonusJudgement j;
  for (const std::string& w : level_words)
    if (w == word) return j;
  j.index = dictionary.index_of(word);
  if (j.index < 0 || !wheel_makes(word, wheel_letters)) return j;
  const bool counted = std::find(found.begin(), found.end(), j.index) != found.end();
  j.verdict = counted ? BonusVerdict::kAlreadyFound : BonusVerdict::kBonus;
  return j;
}

}  // namespace game
