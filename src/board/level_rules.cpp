/*
 * Looks for faults in one pass over the words, collecting them all instead of stopping at the
 * first. The wheel's letter counts stay fixed, while the set of seen words and the map of filled
 * cells grow, so each word is judged against those before it.
 */
#include "board/level_rules.h"

#include <map>
#include <set>
#include <utility>

#include "platform/text/log_text.h"
#include "platform/text/utf8.h"

namespace board {

namespace {

std::string cell_name(int c, int r) { return std::to_string(c) + "_" + std::to_string(r); }

// Every word is counted against the full wheel, since words don't use up letters for one another.
// A word with two E's on a wheel with one gives a fault saying 2 needed, 1 held.
void wheel_shortages(const PlacedWord& w, const std::map<char32_t, int>& have, std::vector<RuleFault>& out) {
  std::map<char32_t, int> need;
  for (char32_t c : w.letters) ++need[c];
  for (auto [c, k] : need) {
    auto it = have.find(c);
    const int held = it == have.end() ? 0 : it->second;
    if (held < k) {
      out.push_back({"wheel", "word " + text::quoted(w.text) + " needs " + std::to_string(k) + " x " + text::encode(c) +
                                  ", the wheel has " + std::to_string(held)});
    }
  }
}

}  // namespace

std::vector<RuleFault> unfinishable_faults(const std::vector<PlacedWord>& words, std::u32string_view wheel) {
  std::vector<RuleFault> out;
  std::map<char32_t, int> have;
  for (char32_t c : wheel) ++have[c];
  std::set<std::u32string> seen;
  // The first letter each cell received, and from which word.
  std::map<std::pair<int, int>, std::pair<char32_t, std::size_t>> cells;
  std::set<std::pair<int, int>> reported;
  for (std::size_t wi = 0; wi < words.size(); ++wi) {
    const PlacedWord& w = words[wi];
    wheel_shortages(w, have, out);
    if (!seen.insert(w.letters).second) out.push_back({"duplicate", "word " + text::quoted(w.text) + " appears twice"});
    for (std::size_t k = 0; k < w.letters.size(); ++k) {
      const int step = static_cast<int>(k);
      const std::pair<int, int> at{w.column + (w.across ? step : 0), w.row - (w.across ? 0 : step)};
      auto [it, fresh] = cells.emplace(at, std::make_pair(w.letters[k], wi));
      // The order of tests matters: a cell is marked as reported only on a real conflict. Letters
      // A, B and C landing on one cell give a single fault, naming A and B.
      if (fresh || it->second.first == w.letters[k] || !reported.insert(at).second) continue;
      out.push_back({"crossing", "words cross at " + cell_name(at.first, at.second) + " on different letters (" +
                                     text::encode(it->second.first) + " and " + text::encode(w.letters[k]) +
                                     ", words " + text::quoted(words[it->second.second].text) + " and " + text::quoted(w.text) + ")"});
    }
  }
  return out;
}

}  // namespace board
