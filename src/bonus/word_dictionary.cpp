/*
 * Turns word lists into compact sorted dictionaries and looks words up in them. Text goes line by
 * line into a Builder, whose finish either moves its buffers straight into the dictionary or, when
 * the order was broken, rebuilds them through of_lines. Both routes end with strictly ascending
 * words and a closing offset, which word and index_of rely on.
 */
#include "bonus/word_dictionary.h"

#include <algorithm>

namespace game {

namespace {

// Calls f(line) for each word line (blank and '#' lines skipped, '\r' dropped); returns how many
// lines it skipped.
template <class F>
int32_t each_word_line(std::string_view text, F&& f) {
  // "AB\r\n\nCD" calls f with "AB" and "CD" and returns 1 for the blank line; a final newline adds
  // no extra line.
  int32_t skipped = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // Stripped before the blank test, so a line holding only '\r' counts as blank.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') {
      ++skipped;
      continue;
    }
    f(line);
  }
  return skipped;
}

}  // namespace

WordDictionary::Parsed WordDictionary::parse(std::string_view text) {
  // The shipped files are sorted without repeats: the builder then keeps the words as they come,
  // with no list of the lines (a Turkish file holds over 100,000 words).
  Builder builder;
  const int32_t skipped = each_word_line(text, [&](std::string_view line) { builder.add(line); });
  Parsed out = builder.finish();
  out.dropped += skipped;
  return out;
}

// The views must stay valid until the words are appended, since sorting moves only the views, not
// the bytes.
std::shared_ptr<WordDictionary> WordDictionary::of_lines(std::vector<std::string_view> lines, int32_t& dropped) {
  std::sort(lines.begin(), lines.end());
  const auto unique_end = std::unique(lines.begin(), lines.end());
  dropped += static_cast<int32_t>(lines.end() - unique_end);
  lines.erase(unique_end, lines.end());
  auto d = std::make_shared<WordDictionary>();
  std::size_t bytes = 0;
  for (std::string_view w : lines) bytes += w.size();
  d->words_.reserve(bytes);
  d->starts_.reserve(lines.size() + 1);
  for (std::string_view w : lines) {
    d->starts_.push_back(static_cast<uint32_t>(d->words_.size()));
    d->words_.append(w);
  }
  // Closing offset: word(i) reads starts_[i + 1], even for the last word.
  d->starts_.push_back(static_cast<uint32_t>(d->words_.size()));
  return d;
}

void WordDictionary::Builder::add(std::string_view word) {
  if (word.empty()) {
    ++dropped_;
    return;
  }
  if (!starts_.empty()) {
    // No end is stored yet, so the last word runs from its start to the end of the buffer.
    const std::string_view last = std::string_view(words_).substr(starts_.back());
    // An equal word also clears the flag, which sends repeats to of_lines.
    if (!(last < word)) strictly_sorted_ = false;
  }
  starts_.push_back(static_cast<uint32_t>(words_.size()));
  words_.append(word);
}

WordDictionary::Parsed WordDictionary::Builder::finish() {
  Parsed out;
  out.dropped = dropped_;
  if (strictly_sorted_) {
    auto d = std::make_shared<WordDictionary>();
    d->words_ = std::move(words_);
    d->starts_ = std::move(starts_);
    d->starts_.push_back(static_cast<uint32_t>(d->words_.size()));
    d->words_.shrink_to_fit();
    d->starts_.shrink_to_fit();
    out.dictionary = std::move(d);
  } else {
    std::vector<std::string_view> lines;
    lines.reserve(starts_.size());
    for (std::size_t i = 0; i < starts_.size(); ++i) {
      const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : words_.size();
      lines.push_back(std::string_view(words_).substr(starts_[i], end - starts_[i]));
    }
    // These views point into the builder's own words_, so the builder may be reset only after this
    // call.
    out.dictionary = of_lines(std::move(lines), out.dropped);
  }
  *this = Builder();
  return out;
}

std::string_view WordDictionary::word(int32_t i) const {
  const auto k = static_cast<std::size_t>(i);
  // For "AB" and "CDE" the offsets are 0, 2, 5, so word(1) takes 3 bytes from 2.
  return std::string_view(words_).substr(starts_[k], starts_[k + 1] - starts_[k]);
}

int32_t WordDictionary::index_of(std::string_view w) const {
  int32_t lo = 0, hi = size();  // the answer, if any, is in [lo, hi)
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    const std::string_view m = word(mid);
    // Uses the same byte order as the sort; an empty dictionary skips the loop and gives -1.
    if (m < w)
      lo = mid + 1;
    else if (w < m)
      hi = mid;
    else
      return mid;
  }
  return -1;
}

}  // namespace game
