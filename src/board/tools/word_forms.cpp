#include "board/tools/word_forms.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace levels {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPosFiles[] = {"noun", "verb", "adj", "adv"};

// Words that end like an inflection but are words of their own: possessive pronouns, forms of
// BE, HAVE, DO and GO, and plurals of two-letter words that English writes (ADS, UPS).
const std::unordered_set<std::string_view> kOwnWords = {
    "its", "his", "hers", "ours", "yours", "theirs", "has", "was", "does", "goes", "yes",
    "ads", "ups", "ohs", "ins", "ids", "exes", "axes", "axed", "oxen", "ayes", "towards", "doing", "going"};

// English function words: no noun or verb, so no -S form (HIMS, SHES, YOUS), though the
// spelling lists hold them.
const std::unordered_set<std::string_view> kFunctionWords = {
    "he", "she", "him", "her", "his", "hers", "it", "its", "we", "us", "our", "ours", "they", "them",
    "their", "theirs", "me", "my", "mine", "you", "your", "yours", "thee", "thou", "thy", "ye", "who",
    "whom", "whose", "what", "which", "this", "that", "these", "those", "the", "an", "and", "or",
    "but", "if", "nor", "yet", "as", "at", "by", "for", "from", "in", "into", "of", "on", "onto",
    "to", "upon", "with", "why", "how", "when", "where", "there", "here", "yes", "yeah", "yep", "yup",
    "oh", "hey", "hi", "would", "could", "should", "might", "must", "shall", "will", "can"};

bool is_vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// A final consonant English doubles before -ED, -ING, -ER (STOP, STOPPED; BIG, BIGGER): one
// vowel before one consonant, the word short enough to be stressed there.
bool doubles(std::string_view b) {
  std::size_t n = b.size();
  return n >= 3 && n <= 5 && !is_vowel(b[n - 1]) && b[n - 1] != 'w' && b[n - 1] != 'x' && b[n - 1] != 'y' &&
         is_vowel(b[n - 2]) && !is_vowel(b[n - 3]);
}

bool consonant_y(std::string_view b) { return b.size() >= 2 && b.back() == 'y' && !is_vowel(b[b.size() - 2]); }

std::string s_form(std::string_view b) {
  std::string s(b);
  if (consonant_y(b)) return s.substr(0, s.size() - 1) + "ies";
  if (b.ends_with("s") || b.ends_with("x") || b.ends_with("z") || b.ends_with("ch") || b.ends_with("sh")) {
    return s + "es";
  }
  return s + "s";
}

// Which ending a form carries, regular or not: irregular forms stand for the regular one of the
// same slot (HID for HIDED, BETTER for GOODER, KNIVES for KNIFES).
enum class Slot { S, Past, Ing, Comparative, Superlative };

Slot slot_of(std::string_view form, PartOfSpeech pos) {
  switch (pos) {
    case PartOfSpeech::Noun: return Slot::S;
    case PartOfSpeech::Verb:
      if (form.ends_with("ing")) return Slot::Ing;
      return form.ends_with("s") && !form.ends_with("ss") ? Slot::S : Slot::Past;
    default: return form.ends_with("st") ? Slot::Superlative : Slot::Comparative;
  }
}

// Plurals in -ES of words in S, X, Z, CH, SH keep the regular form beside an irregular one
// (INDEXES beside INDICES).
bool sibilant(std::string_view b) {
  return b.ends_with("s") || b.ends_with("x") || b.ends_with("z") || b.ends_with("ch") || b.ends_with("sh");
}

// The lemmas a form may come from by stripping a regular ending, each with the ending's slot
// (more than a form needs: the caller keeps those whose regular forms give the word back).
struct Candidate {
  std::string base;
  Slot slot;
  bool doubled;  // the base's last letter doubled before the ending (FUNNER)
};

std::vector<Candidate> candidate_bases(std::string_view w) {
  std::vector<Candidate> out;
  auto cut = [&](std::size_t n) { return std::string(w.substr(0, w.size() - n)); };
  auto add = [&](std::string b, Slot slot, bool doubled = false) {
    if (b.size() >= 2) out.push_back({std::move(b), slot, doubled});
  };
  struct Ending {
    std::string_view text;
    Slot slot;
  };
  if (w.size() >= 3 && w.ends_with("s")) add(cut(1), Slot::S);
  if (w.size() >= 4 && w.ends_with("es")) add(cut(2), Slot::S);
  // -D, -R, -ST follow a final E (HOPED, LATER, LATEST).
  constexpr Ending kAfterE[] = {{"d", Slot::Past}, {"r", Slot::Comparative}, {"st", Slot::Superlative}};
  for (const auto& e : kAfterE) {
    if (w.ends_with(e.text) && w.size() > e.text.size() + 2 && w[w.size() - e.text.size() - 1] == 'e') {
      add(cut(e.text.size()), e.slot);
    }
  }
  constexpr Ending kFull[] = {{"ed", Slot::Past}, {"ing", Slot::Ing}, {"er", Slot::Comparative}, {"est", Slot::Superlative}};
  for (const auto& e : kFull) {
    if (!w.ends_with(e.text) || w.size() <= e.text.size() + 1) continue;
    std::string b = cut(e.text.size());
    add(b, e.slot);
    add(b + "e", e.slot);
    if (b.size() >= 3 && b[b.size() - 1] == b[b.size() - 2]) add(b.substr(0, b.size() - 1), e.slot, true);
  }
  constexpr Ending kY[] = {{"ies", Slot::S}, {"ied", Slot::Past}, {"ier", Slot::Comparative}, {"iest", Slot::Superlative}};
  for (const auto& e : kY) {
    if (w.ends_with(e.text) && w.size() > e.text.size() + 1) add(cut(e.text.size()) + "y", e.slot);
  }
  return out;
}

int pos_index(PartOfSpeech p) { return static_cast<int>(p); }

}  // namespace

std::vector<std::string> WordForms::regular_forms(std::string_view lemma, PartOfSpeech pos) {
  std::string b(lemma);
  std::vector<std::string> out;
  auto past_ing_comp = [&](std::string_view ed, std::string_view ing) {
    if (b.ends_with("e")) {
      out.push_back(b + std::string(ed.substr(1)));
      if (!ing.empty()) out.push_back(b.substr(0, b.size() - 1) + std::string(ing));
    } else if (consonant_y(b)) {
      out.push_back(b.substr(0, b.size() - 1) + "i" + std::string(ed));
      if (!ing.empty()) out.push_back(b + std::string(ing));
    } else {
      out.push_back(b + std::string(ed));
      if (!ing.empty()) out.push_back(b + std::string(ing));
      if (doubles(b)) {
        out.push_back(b + b.back() + std::string(ed));
        if (!ing.empty()) out.push_back(b + b.back() + std::string(ing));
      }
    }
  };
  switch (pos) {
    case PartOfSpeech::Noun:
      out.push_back(s_form(b));
      if (b.ends_with("o")) out.push_back(b + "es");  // POTATOES beside PHOTOS
      if (b.ends_with("ch")) out.push_back(b + "s");  // STOMACHS beside CHURCHES
      break;
    case PartOfSpeech::Verb:
      out.push_back(s_form(b));
      if (b.ends_with("o")) out.push_back(b + "es");
      if (b.ends_with("ch")) out.push_back(b + "s");
      past_ing_comp("ed", "ing");
      break;
    case PartOfSpeech::Adjective:
    case PartOfSpeech::Adverb:
      past_ing_comp("er", "");
      past_ing_comp("est", "");
      break;
  }
  return out;
}

std::optional<WordForms> WordForms::load(const fs::path& dir, std::string* error) {
  WordForms f;
  for (int p = 0; p < 4; ++p) {
    fs::path index = dir / (std::string("index.") + kPosFiles[p]);
    std::ifstream in(index);
    if (!in) {
      if (error) *error = "cannot read WordNet file " + index.string() + " (install wordnet-base)";
      return std::nullopt;
    }
    // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset...
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == ' ') continue;  // the licence header
      std::istringstream ls(line);
      std::string lemma, pos, skip;
      int synsets = 0, pointers = 0, senses = 0, tagged = 0;
      if (!(ls >> lemma >> pos >> synsets >> pointers)) continue;
      for (int k = 0; k < pointers; ++k) ls >> skip;
      if (!(ls >> senses >> tagged)) continue;
      f.lemmas_[lemma].tagged[p] = tagged;
    }
    fs::path exc = dir / (std::string(kPosFiles[p]) + ".exc");
    std::ifstream ein(exc);
    if (!ein) {
      if (error) *error = "cannot read WordNet file " + exc.string() + " (install wordnet-base)";
      return std::nullopt;
    }
    while (std::getline(ein, line)) {
      std::istringstream ls(line);
      std::string form, lemma;
      if (!(ls >> form)) continue;
      while (ls >> lemma) {
        f.irregular_[form].push_back({static_cast<PartOfSpeech>(p), lemma});
        f.irregular_of_[p][lemma].push_back(form);
      }
    }
  }
  return f;
}

const std::vector<std::string>* WordForms::irregular_forms(const std::string& lemma, PartOfSpeech pos) const {
  const auto& m = irregular_of_[pos_index(pos)];
  auto it = m.find(lemma);
  return it == m.end() ? nullptr : &it->second;
}

FormVerdict WordForms::classify(std::string_view word) const {
  using Kind = FormVerdict::Kind;
  const std::string w(word);
  if (kOwnWords.count(word)) return {Kind::Headword, "", "", "", true};
  if (auto it = irregular_.find(w); it != irregular_.end() && it->second[0].second != w) {
    return {Kind::Irregular, it->second[0].second, "", "", true};
  }
  const bool lemma = lemmas_.count(w) > 0;
  FormVerdict good{Kind::Inflection, "", "", "", false};
  FormVerdict stretched{Kind::Inflection, "", "", "", false};  // an ending the base's part of speech does not take
  FormVerdict junk{Kind::Junk, "", "", "", false};
  auto set_junk = [&](const std::string& base, std::string why, std::string irregular = {}) {
    if (!junk.detail.empty()) return;
    junk.base = base;
    junk.detail = std::move(why);
    junk.irregular = std::move(irregular);
  };
  bool any_good = false;
  for (const Candidate& c : candidate_bases(w)) {
    const std::string& b = c.base;
    auto lem = lemmas_.find(b);
    if (lem == lemmas_.end()) {
      // -S on a word of the spelling list that is no noun or verb: HIMS, SHES.
      if (c.slot == Slot::S && kFunctionWords.count(b)) set_junk(b, "-S on " + b + ", which has no plural");
      if (auto plural = irregular_.find(b); c.slot == Slot::S && plural != irregular_.end() &&
          plural->second[0].first == PartOfSpeech::Noun && plural->second[0].second != b) {
        set_junk(b, b + " is already the plural of " + plural->second[0].second);  // MEDIAS
      }
      continue;
    }
    if (b.size() < 3) {
      if (c.slot == Slot::S) set_junk(b, "-S on the two-letter word " + b);
      continue;
    }
    const Lemma& l = lem->second;
    auto is = [&](PartOfSpeech p) { return l.tagged[pos_index(p)] >= 0; };
    bool spelled = false;
    for (int p = 0; p < 4; ++p) {
      if (l.tagged[p] < 0) continue;
      auto pos = static_cast<PartOfSpeech>(p);
      bool regular = false;
      for (const auto& f : regular_forms(b, pos)) regular = regular || f == w;
      if (!regular || slot_of(w, pos) != c.slot) continue;
      spelled = true;
      std::string why, irregular;
      if (auto plural = irregular_.find(b); pos == PartOfSpeech::Noun && plural != irregular_.end() &&
          plural->second[0].first == PartOfSpeech::Noun && plural->second[0].second != b) {
        why = b + " is already the plural of " + plural->second[0].second;
      } else {
        // The slot's irregular form, when English has one, is the word (KNIVES, HID, BETTER);
        // a verb's -S form shares the noun's plural (KNIFES beside KNIVES).
        auto check = [&](PartOfSpeech q) {
          const auto* irr = irregular_forms(b, q);
          if (!irr || !why.empty()) return;
          for (const auto& f : *irr) {
            if (f == w || f == b) continue;
            bool same = slot_of(f, q) == c.slot && !(q == PartOfSpeech::Noun && f.ends_with("ing"));
            // An irregular form that is a word of its own (DIVE, COLA, DOVE) leaves the regular
            // one a word (DIVAS, COLONS, DIVED).
            if (lemmas_.count(f)) same = false;
            // English uses the -T pasts beside the regular ones (LEARNT and LEARNED).
            if (c.slot == Slot::Past && f.ends_with("t") && f.compare(0, b.size() - 2, b, 0, b.size() - 2) == 0) {
              same = false;
            }
            if (c.slot == Slot::S && sibilant(b)) same = false;
            if (same && !(prefer_regular_ && prefer_regular_(w, f))) {
              why = "the form is " + f + ", not " + w;
              irregular = f;
              return;
            }
          }
        };
        check(pos);
        if (c.slot == Slot::S && pos == PartOfSpeech::Verb) check(PartOfSpeech::Noun);
      }
      if (why.empty()) {
        // Seldom used so: WordNet's corpus tags other parts of speech of the base, never this one.
        bool used = l.tagged[p] > 0 || std::all_of(std::begin(l.tagged), std::end(l.tagged), [](int t) { return t <= 0; });
        any_good = true;
        if (good.base.empty() || (!good.used_sense && used)) {
          good.base = b;
          good.compared = c.slot == Slot::Comparative || c.slot == Slot::Superlative;
        }
        good.used_sense = good.used_sense || used;
      } else {
        set_junk(b, why, irregular);
      }
    }
    if (spelled) continue;
    // The ending fits no part of speech of the base, or is spelt otherwise.
    if (c.slot == Slot::S && (is(PartOfSpeech::Noun) || is(PartOfSpeech::Verb))) {
      set_junk(b, "the -S form of " + b + " is spelt otherwise");  // DRYS for DRIES
    } else if (c.doubled && (c.slot == Slot::Comparative || c.slot == Slot::Superlative) &&
               !is(PartOfSpeech::Adjective) && !is(PartOfSpeech::Adverb)) {
      set_junk(b, b + " is no adjective to compare");  // FUNNER
    } else if (stretched.base.empty()) {
      stretched.base = b;  // PRETTIES, DUDING, EXOTICS: not in the base's part of speech
    }
  }
  if (lemma) return {Kind::Headword, "", "", "", true};
  if (any_good) return good;
  if (!junk.detail.empty()) return junk;
  if (!stretched.base.empty()) return stretched;
  return {Kind::Headword, "", "", "", true};
}

std::optional<std::string> WordForms::junk_fault(std::string_view word) const {
  FormVerdict v = classify(word);
  if (v.kind == FormVerdict::Kind::Junk) return v.detail;
  return std::nullopt;
}

fs::path default_wordnet_dir(const fs::path& cache) {
  fs::path cached = cache / "debian" / "wordnet";
  if (fs::is_directory(cached)) return cached;
  return "/usr/share/wordnet";
}

}  // namespace levels
