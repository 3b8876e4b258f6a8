/*
 * Finds the words a set of letters can spell without testing each word. Words are stored under
 * their sorted letters, and the search looks up every sub-multiset of the given letters. Results
 * are positions in the vocabulary's word list, so reordering it invalidates them.
 */
#include "board/tools/word_index.h"

#include <algorithm>

namespace levels {

WordIndex::WordIndex(const Vocabulary& vocab) : vocab_(vocab), by_length_(kMaxWordLetters + 2) {
  for (int i = 0; i < static_cast<int>(vocab.words.size()); ++i) {
    const auto& w = vocab.words[i].text;
    by_key_[key(w)].push_back(i);
    if (w.size() < by_length_.size()) by_length_[w.size()].push_back(i);
  }
}

std::u32string WordIndex::key(std::u32string_view word) {
  std::u32string k(word);
  std::sort(k.begin(), k.end());
  return k;
}

const std::vector<int>& WordIndex::of_length(std::size_t len) const {
  static const std::vector<int> kNone;
  return len < by_length_.size() ? by_length_[len] : kNone;
}

std::vector<int> WordIndex::spellable(std::u32string_view letters, int min_len) const {
  // Distinct letters with their counts; each sub-multiset picks 0..count of each.
  std::u32string sorted = key(letters);
  std::vector<std::pair<char32_t, int>> groups;
  for (char32_t c : sorted) {
    if (groups.empty() || groups.back().first != c) groups.push_back({c, 0});
    ++groups.back().second;
  }
  std::vector<int> out;
  std::u32string current;
  auto visit = [&](auto&& self, std::size_t g) -> void {
    if (g == groups.size()) {
      if (static_cast<int>(current.size()) >= min_len) {
        auto it = by_key_.find(current);
        if (it != by_key_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
      }
      return;
    }
    std::size_t before = current.size();
    // EET has E twice and T once, giving 3 * 2 = 6 candidates; the groups are sorted, so each is
    // already a key.
    for (int n = 0; n <= groups[g].second; ++n) {
      self(self, g + 1);
      current.push_back(groups[g].first);
    }
    // Also drops the extra letter pushed after the last pass.
    current.resize(before);
  };
  visit(visit, 0);
  // Needs no deduplication: each sub-multiset is visited once and a word has one key.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace levels
