#include "board/tools/meanings_file.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "platform/text/utf8.h"
#include "board/tools/line_text.h"

namespace levels {

namespace {

constexpr std::string_view kTierHeader = "# tier:";

// The sections of a hand-kept "never" list whose words a gloss may not hold: sex, slurs and
// mockery, swearing, and the forms of the offensive words. The list's other sections (names,
// violence, drink, faith, fragments) keep words out of the answers, not out of a definition:
// "a kind of weapon" or "a Turkish folk song" is fit for a child to read.
constexpr std::string_view kFilteredSections[] = {"sexual", "demeaning", "swearing", "cinsel", "aşağılayıcı",
                                                  "küfür", "forms of the words of naughty"};

// Whether the game's font draws every character (ASCII, Latin-1, the Turkish letters and the
// typographic marks); a gloss with another character is left out rather than shown with gaps.
bool drawable(std::string_view gloss) {
  static const std::u32string_view kMore = U"ĞğİıŞşŒœ–—‘’“”•…";
  auto cps = text::decode(gloss);
  if (!cps) return false;
  return std::all_of(cps->begin(), cps->end(), [](char32_t c) {
    return (c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c <= 0xff) || kMore.find(c) != std::u32string_view::npos;
  });
}

bool is_word_letter(char32_t cp) { return text::is_lower_letter(cp) || text::is_upper_letter(cp) || cp == U'\''; }

// One part of speech of a word with the senses that passed the filter.
struct Group {
  char pos;
  double weight;
  std::size_t first;  // where the source ranked its first sense
  std::vector<std::string> glosses;
};

// The word's senses grouped by part of speech: groups by how often they are met (ties by the
// source's order), each group's senses in the source's order, filtered and shortened.
std::vector<Group> groups_of(const std::string& lemma, const std::vector<SourceSense>& senses, const SenseFilter& filter,
                             std::size_t& filtered) {
  std::vector<Group> groups;
  std::map<char, std::size_t> met;  // senses of each part met so far, for the rewordings' numbers
  for (std::size_t i = 0; i < senses.size(); ++i) {
    const SourceSense& s = senses[i];
    auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& x) { return x.pos == s.pos; });
    if (g == groups.end()) g = groups.insert(groups.end(), Group{s.pos, 0, i, {}});
    g->weight += s.weight;
    const std::string_view source = filter.shown_gloss(lemma, s.pos, ++met[s.pos], s.gloss);
    if (s.flagged || filter.blocks(source)) {
      ++filtered;
      continue;
    }
    std::string gloss = shorten_gloss(source);
    if (gloss.empty() || !drawable(gloss) || g->glosses.size() >= kSensesShown) continue;
    if (std::find(g->glosses.begin(), g->glosses.end(), gloss) == g->glosses.end()) g->glosses.push_back(std::move(gloss));
  }
  std::erase_if(groups, [](const Group& g) { return g.glosses.empty(); });
  std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
    return a.weight != b.weight ? a.weight > b.weight : a.first < b.first;
  });
  return groups;
}

std::string entry_line(const std::string& word, const std::vector<Group>& groups) {
  std::string line = word;
  for (const Group& g : groups) {
    line += '\t';
    line += g.pos;
    line += '\t';
    for (std::size_t i = 0; i < g.glosses.size(); ++i) line += (i ? "|" : "") + g.glosses[i];
  }
  return line;
}

}  // namespace

std::string lower_word(std::string_view utf8, Language lang) {
  auto cps = text::decode(utf8);
  if (!cps) return std::string(utf8);
  for (char32_t& c : *cps) c = text::to_lower(c, text_lang(lang));
  return text::encode(*cps);
}

std::string upper_word(std::string_view utf8, Language lang) { return text::to_upper(utf8, text_lang(lang)); }

std::string shorten_gloss(std::string_view gloss) {
  std::string clean(trim_blanks(gloss));
  for (char& c : clean)
    if (c == '\t' || c == '|' || c == '\n' || c == '\r') c = ' ';
  auto cps = text::decode(clean);
  if (!cps) return {};
  if (cps->size() <= kMaxGlossLetters) return clean;
  // A whole clause when one ends late enough to say something, else the last whole word.
  std::u32string_view v(*cps);
  std::size_t cut = v.rfind(U"; ", kMaxGlossLetters);
  if (cut == std::u32string_view::npos || cut < kMaxGlossLetters / 3) {
    cut = v.rfind(U' ', kMaxGlossLetters - 1);
    if (cut == std::u32string_view::npos) cut = kMaxGlossLetters - 1;
    return text::encode(v.substr(0, cut)) + "…";
  }
  return text::encode(v.substr(0, cut));
}

bool SenseFilter::load_words(const std::filesystem::path& file, bool by_section, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + file.string();
    return false;
  }
  bool taken = !by_section;
  for (std::string line; std::getline(in, line);) {
    std::string_view l = trim_blanks(line);
    if (!l.empty() && l[0] == '#') {
      // A comment line opens a section: taken when it names a filtered one.
      if (by_section) {
        std::string_view heading = trim_blanks(l.substr(1));
        taken = std::any_of(std::begin(kFilteredSections), std::end(kFilteredSections),
                            [&](std::string_view s) { return heading.rfind(s, 0) == 0; });
      }
      continue;
    }
    if (l.empty() || !taken) continue;
    // A list may give a word's forms on one line, separated by spaces; '!' marks an exact entry.
    std::size_t start = 0;
    while (start < l.size()) {
      std::size_t end = l.find(' ', start);
      if (end == std::string_view::npos) end = l.size();
      std::string_view w = l.substr(start, end - start);
      if (!w.empty() && w.back() == '!') w.remove_suffix(1);
      if (!w.empty()) add(w);
      start = end + 1;
    }
  }
  return true;
}

bool SenseFilter::load(const std::filesystem::path& deny_folder, const std::filesystem::path& gloss_list,
                       std::string* error) {
  const std::string suffix = "-" + std::string(language_code(lang_)) + ".txt";
  std::vector<std::filesystem::path> never;
  bool any_tier = false;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(deny_folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string first;
    std::getline(in, first);
    if (first.rfind(kTierHeader, 0) != 0) continue;
    any_tier = true;
    if (trim_blanks(std::string_view(first).substr(kTierHeader.size())) == "never") never.push_back(entry.path());
  }
  if (ec) {
    if (error) *error = "cannot read deny folder " + deny_folder.string() + ": " + ec.message();
    return false;
  }
  if (!any_tier) never.push_back(deny_folder / ("naughty" + suffix));
  std::sort(never.begin(), never.end());
  for (const auto& f : never)
    if (!load_words(f, f.filename().string().rfind("naughty-", 0) != 0, error)) return false;
  return gloss_list.empty() || load_words(gloss_list, false, error);
}

void SenseFilter::add(std::string_view word) { words_.insert(lower_word(word, lang_)); }

bool SenseFilter::blocks(std::string_view gloss) const {
  auto cps = text::decode(gloss);
  if (!cps) return true;  // malformed text is never shown
  std::u32string word;
  for (std::size_t i = 0; i <= cps->size(); ++i) {
    const char32_t c = i < cps->size() ? (*cps)[i] : U' ';
    if (is_word_letter(c)) {
      word += text::to_lower(c, text_lang(lang_));
      continue;
    }
    if (!word.empty() && words_.count(text::encode(word))) return true;
    word.clear();
  }
  return false;
}

bool SenseFilter::load_rewordings(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return true;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    for (std::size_t at = 0;;) {
      const std::size_t tab = line.find('\t', at);
      f.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
      if (tab == std::string::npos) break;
      at = tab + 1;
    }
    if (f.size() != 4 || f[0].empty() || f[1].size() != 1 || f[2].empty() ||
        f[2].find_first_not_of("0123456789") != std::string::npos || f[3].empty()) {
      if (error) *error = file.string() + ":" + std::to_string(number) + ": not LEMMA<tab>pos<tab>n<tab>gloss";
      return false;
    }
    rewordings_[f[0] + '\t' + f[1] + '\t' + std::to_string(std::stoul(f[2]))] = f[3];
  }
  return true;
}

std::string_view SenseFilter::shown_gloss(std::string_view lemma, char pos, std::size_t n, std::string_view gloss) const {
  if (rewordings_.empty()) return gloss;
  const auto it = rewordings_.find(std::string(lemma) + '\t' + pos + '\t' + std::to_string(n));
  return it == rewordings_.end() ? gloss : std::string_view(it->second);
}

MeaningsBuild build_meanings(const Lexicon& lexicon, const SenseFilter& filter, const std::vector<std::string>& words) {
  MeaningsBuild b;
  std::map<std::string, std::string> lines;  // by word: sorted by bytes
  std::map<std::string, std::vector<Group>> heads;
  auto groups_for = [&](const std::string& lemma) -> const std::vector<Group>& {
    auto it = heads.find(lemma);
    if (it != heads.end()) return it->second;
    std::vector<Group> g;
    if (const auto* senses = lexicon.senses(lemma)) g = groups_of(lemma, *senses, filter, b.filtered_senses);
    return heads.emplace(lemma, std::move(g)).first->second;
  };
  std::vector<std::string> sorted = words;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (const std::string& word : sorted) {
    const std::string lemma = lower_word(word, lexicon.language);
    if (const auto& own = groups_for(lemma); !own.empty()) {
      lines[word] = entry_line(word, own);
      b.covered.insert(word);
      continue;
    }
    if (lexicon.senses(lemma)) {
      b.filtered_out_words.push_back(word);  // it has senses, every one of them filtered
      continue;
    }
    // Of the headwords the form may belong to, the one whose part of speech is met most
    // (KNOWS is the verb's, not the noun's; the first one found on a tie).
    const std::vector<Group>* best = nullptr;
    std::string best_head;
    char best_pos = '\0';
    double best_weight = -1;
    for (const auto& [head, pos] : lexicon.heads_of(lemma)) {
      const auto& groups = groups_for(head);
      for (const Group& g : groups)
        if ((pos == '\0' || g.pos == pos) && g.weight > best_weight) {
          best = &groups;
          best_head = head;
          best_pos = pos;
          best_weight = g.weight;
        }
    }
    if (best) {
      const std::string head_word = upper_word(best_head, lexicon.language);
      lines[word] = word + "\t>" + head_word + "\t" + (best_pos ? best_pos : '*');
      lines.emplace(head_word, entry_line(head_word, *best));
      b.covered.insert(word);
    }
  }
  for (auto& [word, line] : lines) {
    (line.find("\t>") == std::string::npos ? b.heads : b.links)++;
    b.lines.push_back(std::move(line));
  }
  return b;
}

void write_meanings(std::ostream& out, const std::string& source, const std::vector<std::string>& header,
                    const MeaningsBuild& build) {
  out << "# source: " << source << '\n';
  for (const auto& h : header) out << "# " << h << '\n';
  for (const auto& line : build.lines) out << line << '\n';
}

}  // namespace levels
