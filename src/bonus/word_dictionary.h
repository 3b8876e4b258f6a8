#pragma once
// The bonus words of one language: an immutable sorted set of upper-case words, kept compact as
// one buffer of the words back to back and the sorted start offsets into it. A look-up is a
// binary search over string views: no allocation, about 16 comparisons for 50,000 words.
// Shared by reference, so a scene rebuild or a copy of a component costs a pointer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class WordDictionary {
 public:
  /// What a parse read: the dictionary, and how many lines it dropped (blank, '#' comments,
  /// repeats).
  struct Parsed;

  /// Reads one word a line ('\r' before the line end dropped, blank and '#' lines skipped). The
  /// file is meant sorted by bytes without repeats; an unsorted one is sorted here and repeats
  /// are dropped, so a look-up never depends on the file's order.
  static Parsed parse(std::string_view text);

  /// Makes a dictionary a word at a time (a packed list read in slices). Words come meant in
  /// byte order without repeats; others are sorted and the repeats dropped at the end, as parse
  /// does.
  class Builder {
   public:
    /// One more word (an empty one is dropped).
    void add(std::string_view word);
    /// The dictionary of the words added; the builder is left empty.
    Parsed finish();

   private:
    std::string words_;
    std::vector<uint32_t> starts_;
    bool strictly_sorted_ = true;
    int32_t dropped_ = 0;
  };

  /// The index of `word` (0-based, in byte order), or -1.
  int32_t index_of(std::string_view word) const;
  bool contains(std::string_view word) const { return index_of(word) >= 0; }
  /// Word `i`; i must be below size().
  std::string_view word(int32_t i) const;
  int32_t size() const { return static_cast<int32_t>(starts_.empty() ? 0 : starts_.size() - 1); }
  bool empty() const { return size() == 0; }
  /// Bytes the dictionary holds on the heap (its buffer and offsets).
  std::size_t heap_bytes() const { return words_.capacity() + starts_.capacity() * sizeof(uint32_t); }

 private:
  /// The dictionary of `lines` (sorted here, repeats dropped; counted into `dropped`).
  static std::shared_ptr<WordDictionary> of_lines(std::vector<std::string_view> lines, int32_t& dropped);

  std::string words_;             // the words back to back, in byte order
  std::vector<uint32_t> starts_;  // start of word i; one more entry marks the end of the last
};

struct WordDictionary::Parsed {
  std::shared_ptr<const WordDictionary> dictionary;
  int32_t dropped = 0;
};

}  // namespace game
