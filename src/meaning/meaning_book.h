#pragma once
// The meanings of one language's words, as the level tool writes them: UTF-8 lines sorted by
// bytes, a headword with up to three senses for each part of speech, or a form pointing at its
// headword and part of speech (see board/tools/meanings_file.h for the format). Kept as the
// file's text and a sorted index of its lines; a look-up is a binary search over string views
// and a scan of one line, with no allocation, and answers with views into the book.
// Shared by reference (shared_ptr), so the card and a scene rebuild cost a pointer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Senses the card shows at most.
inline constexpr std::size_t kMeaningSenses = 3;

/// What the card shows for a word: views into the book, valid while the book lives.
struct Meaning {
  std::string_view headword;  // the entry the senses belong to (the word itself, or its lemma)
  char pos = 'n';             // part of speech: n v a r, or c i p o (see part_of_speech_name)
  std::array<std::string_view, kMeaningSenses> senses{};
  std::size_t sense_count = 0;
};

class MeaningBook {
 public:
  /// Reads a meanings file. Lines that do not hold an entry are skipped and counted; an unsorted
  /// file is sorted here, so a look-up never depends on the file's order.
  static std::shared_ptr<const MeaningBook> parse(std::string text, int32_t* dropped = nullptr);

  /// The meaning of `word` (upper case, as the board spells it), following a form to its
  /// headword; nothing when the book has no sense for it.
  std::optional<Meaning> find(std::string_view word) const;
  /// The source the file names in its "# source: " line.
  std::string_view source() const { return source_; }
  std::size_t size() const { return lines_.size(); }
  /// Entry `i`'s word (i below size()), in byte order.
  std::string_view word_at(std::size_t i) const { return word_of(lines_[i]); }

 private:
  struct Line {
    uint32_t begin;  // offset of the word in text_
    uint32_t word_len;
    uint32_t end;  // end of the line's text (before the line end)
  };
  std::string_view word_of(const Line& l) const { return std::string_view(text_).substr(l.begin, l.word_len); }
  std::string_view rest_of(const Line& l) const;
  const Line* line_of(std::string_view word) const;

  std::string text_;
  std::string_view source_;
  std::vector<Line> lines_;  // sorted by word
};

/// The English name of a part-of-speech code as the card shows it ("noun"), or "".
std::string_view part_of_speech_name(char pos);

}  // namespace game
