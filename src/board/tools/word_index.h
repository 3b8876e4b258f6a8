#pragma once
// Index of a vocabulary by sorted letters: finds every word that a set of wheel letters can
// spell with a few hash look-ups (one per distinct sub-multiset of the letters), never a scan
// of the dictionary.
#include <string>
#include <unordered_map>
#include <vector>

#include "board/tools/vocabulary.h"

namespace levels {

class WordIndex {
 public:
  explicit WordIndex(const Vocabulary& vocab);

  const Vocabulary& vocab() const { return vocab_; }

  /// Words (vocabulary indices) whose letters are a sub-multiset of `letters`, at least
  /// `min_len` long, sorted by index (most frequent first).
  std::vector<int> spellable(std::u32string_view letters, int min_len) const;

  /// Word indices of one length, most frequent first.
  const std::vector<int>& of_length(std::size_t len) const;

  /// Letters in sorted order: the index key, the same for all anagrams.
  static std::u32string key(std::u32string_view word);

 private:
  const Vocabulary& vocab_;
  std::unordered_map<std::u32string, std::vector<int>> by_key_;
  std::vector<std::vector<int>> by_length_;
};

}  // namespace levels
