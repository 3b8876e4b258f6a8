/*
 * parse cuts a text into lines, puts them in byte order without repeats and packs them into one
 * buffer with start offsets; word and index_of then read that buffer without changing it.
 */
#include "bonus/word_dictionary.h"

#include <algorithm>

namespace game {

// The text "B\nA\r\nA\n\n" gives the lines B, A, A and one blank: sorted and made unique they
// leave A and B, with dropped at 2, the buffer "AB" and the starts 0, 1, 2.
WordDictionary::Parsed WordDictionary::parse(std::string_view text) {
  std::vector<std::string_view> lines;
  Parsed out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') {
      ++out.dropped;
      continue;
    }
    lines.push_back(line);
  }
  if (!std::is_sorted(lines.begin(), lines.end())) std::sort(lines.begin(), lines.end());
  const auto unique_end = std::unique(lines.begin(), lines.end());
  out.dropped += static_cast<int32_t>(lines.end() - unique_end);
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
  d->starts_.push_back(static_cast<uint32_t>(d->words_.size()));
  out.dictionary = std::move(d);
  return out;
}

// The view points into the dictionary's own buffer, so it must not outlive the dictionary.
std::string_view WordDictionary::word(int32_t i) const {
  const auto k = static_cast<std::size_t>(i);
  return std::string_view(words_).substr(starts_[k], starts_[k + 1] - starts_[k]);
}

// Relies on parse sorting with the same < used here. In A, B, C a search for C tries index 1,
// moves lo to 2 and finds it there.
int32_t WordDictionary::index_of(std::string_view w) const {
  int32_t lo = 0, hi = size();  // the answer, if any, is in [lo, hi)
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    const std::string_view m = word(mid);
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
