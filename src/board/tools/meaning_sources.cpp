#include "board/tools/meaning_sources.h"

#include "platform/text/utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>
#include <string_view>
#include <unordered_set>

namespace levels {

namespace {

// WordNet's four files by the code the meanings file keeps, with the digit its sense keys use.
struct WordNetPart {
  const char* name;
  char pos;
};
constexpr WordNetPart kWordNetParts[] = {{"noun", 'n'}, {"verb", 'v'}, {"adj", 'a'}, {"adv", 'r'}};

// The usage domains whose members a family card never shows (their synsets' first words).
const std::unordered_set<std::string> kFlaggedDomains = {"disparagement", "ethnic_slur", "obscenity"};

// WordNet's detachment rules by part of speech: a form's ending and what replaces it.
struct Detach {
  char pos;
  std::string_view ending, base;
};
constexpr Detach kDetachRules[] = {
    {'n', "s", ""},    {'n', "ses", "s"}, {'n', "xes", "x"}, {'n', "zes", "z"}, {'n', "ches", "ch"},
    {'n', "shes", "sh"}, {'n', "men", "man"}, {'n', "ies", "y"}, {'v', "s", ""},  {'v', "ies", "y"},
    {'v', "es", "e"},  {'v', "es", ""},   {'v', "ed", "e"},  {'v', "ed", ""},   {'v', "ing", "e"},
    {'v', "ing", ""},  {'a', "er", ""},   {'a', "est", ""},  {'a', "er", "e"},  {'a', "est", "e"},
};

// Turkish case, possessive and plural endings (longest first) a form may be stripped of when no
// stem is known for it; the stem then also tries its hard final consonant (KİTABI -> kitap).
constexpr std::string_view kTurkishEndings[] = {
    "ları", "leri", "ların", "lerin", "lar", "ler", "dan", "den", "tan", "ten", "nın", "nin", "nun", "nün",
    "yla", "yle", "yı", "yi", "yu", "yü", "ya", "ye", "da", "de", "ta", "te", "ın", "in", "un", "ün",
    "sı", "si", "su", "sü", "ı", "i", "u", "ü", "a", "e",
    // Possessives of the plural persons with or without a dative (ACINIZA), and the third
    // person's with a case (KİTABINA), after the endings above so the links those give stay as
    // they are; after a vowel's stem (ACI-NIZA) first, then after a consonant's (KİTAB-INIZA).
    "mıza", "mize", "muza", "müze", "nıza", "nize", "nuza", "nüze", "mız", "miz", "muz", "müz", "nız", "niz",
    "nuz", "nüz", "ımıza", "imize", "umuza", "ümüze", "ınıza", "inize", "unuza", "ünüze", "ımız", "imiz",
    "umuz", "ümüz", "ınız", "iniz", "unuz", "ünüz", "ını", "ini", "unu", "ünü", "ına", "ine", "una", "üne",
    "ında", "inde", "unda", "ünde"};
// The first person's possessive, after a vowel's stem (BABAM) and a consonant's (BEBEĞİM): tried
// after the verb forms, which end the same way (EDERİM, BİLDİĞİM).
constexpr std::string_view kTurkishFirstPersonEndings[] = {"m", "ım", "im", "um", "üm"};
// Tried after every ending above: a noun's possessive with a case (ANASINI, ÖTESİNDE, OĞLUNUN,
// OĞLUMA), then a case after a verbal noun's -mA (VERMEYE, VERMEYİN) or a participle's
// possessive (OLDUĞUMA, ÖLDÜKTEN).
constexpr std::string_view kTurkishCaseAfterVerbEndings[] = {
    "ya", "ye", "yı", "yi", "yu", "yü", "yın", "yin", "uma", "ıma", "ime", "üme", "umu", "ımı",
    "imi", "ümü", "una", "ına", "ine", "üne", "ten", "tan", "den", "dan", "nda", "nde", "ndan", "nden"};
constexpr std::string_view kTurkishPossessiveCaseEndings[] = {
    "sını", "sini", "sunu", "sünü", "sına", "sine", "suna", "süne", "sında", "sinde", "sunda", "sünde", "sından",
    "sinden", "nın", "nin", "nun", "nün", "mın", "min", "mun", "mün", "ının", "inin", "unun", "ünün", "ımın",
    "imin", "umun", "ümün", "ıma", "ime", "uma", "üme"};
// Tried after the late markers: the first persons' possessives with an accusative (OĞLUMU, HEPİMİZİ) and a
// noun's or adjective's personal ending (GÜZELSİN, İYİDİR).
constexpr std::string_view kTurkishLateNounEndings[] = {
    "mı", "mi", "mu", "mü", "ımı", "imi", "umu", "ümü", "mızı", "mizi", "muzu", "müzü", "ımızı", "imizi", "umuzu",
    "ümüzü", "sın", "sin", "sun", "sün", "sınız", "siniz", "sunuz", "sünüz", "dır", "dir", "dur", "dür", "tır",
    "tir", "tur", "tür", "yım", "yim", "yum", "yüm", "yız", "yiz", "yuz", "yüz"};
constexpr std::pair<std::string_view, std::string_view> kTurkishSoftened[] = {
    {"b", "p"}, {"c", "ç"}, {"d", "t"}, {"ğ", "k"}, {"g", "k"}};

// Turkish verb forms hunspell-tr leaves unstemmed (OLUYOR, EDİYORUM, OLDUĞUNU, GİDELİM): a
// tense, mood or participle marker after the stem, then a person, possessive or case ending (or
// none). The stem is taken only when KeNet has a verb of it (the infinitive), and only for a form
// no other rule reaches. After a marker of the present (-iyor), a stem's last vowel may have
// narrowed into the marker (İSTİYOR from iste-, ADIYOR from ada-): the stem is tried with it
// first. A negative's m/ma/me before the marker goes (GELMİYOR, GELMEDİ). A softened last
// consonant (EDİYOR from et-) is tried only after every stem as it stands.
struct VerbMarker {
  std::string_view marker;
  bool narrows;  // the present's -iyor
};
constexpr VerbMarker kTurkishVerbMarkers[] = {
    {"ıyor", true}, {"iyor", true}, {"uyor", true}, {"üyor", true},
    {"dı", false}, {"di", false}, {"du", false}, {"dü", false}, {"tı", false}, {"ti", false}, {"tu", false},
    {"tü", false}, {"mış", false}, {"miş", false}, {"muş", false}, {"müş", false}, {"acak", false},
    {"ecek", false}, {"acağ", false}, {"eceğ", false}, {"yacak", false}, {"yecek", false}, {"yacağ", false},
    {"yeceğ", false}, {"malı", false}, {"meli", false}, {"alım", false}, {"elim", false}, {"yalım", false},
    {"yelim", false}, {"sa", false}, {"se", false}, {"ysa", false}, {"yse", false}, {"ıp", false},
    {"ip", false}, {"up", false}, {"üp", false}, {"yıp", false}, {"yip", false}, {"yup", false}, {"yüp", false},
    {"arak", false}, {"erek", false}, {"yarak", false}, {"yerek", false}, {"ınca", false}, {"ince", false},
    {"unca", false}, {"ünce", false}, {"yınca", false}, {"yince", false}, {"yunca", false}, {"yünce", false},
    {"madan", false}, {"meden", false}, {"an", false}, {"en", false}, {"yan", false}, {"yen", false},
    {"dığ", false}, {"diğ", false}, {"duğ", false}, {"düğ", false}, {"tığ", false}, {"tiğ", false},
    {"tuğ", false}, {"tüğ", false}, {"dık", false}, {"dik", false}, {"duk", false}, {"dük", false},
    {"ar", false}, {"er", false}, {"ır", false}, {"ir", false}, {"ur", false}, {"ür", false},
    {"abil", false}, {"ebil", false}, {"yabil", false}, {"yebil", false}, {"ması", false}, {"mesi", false},
    {"ınız", false}, {"iniz", false}, {"unuz", false}, {"ünüz", false}, {"abilir", false}, {"ebilir", false},
    {"yabilir", false}, {"yebilir", false}, {"amaz", false}, {"emez", false}, {"yamaz", false}, {"yemez", false},
    {"ama", false}, {"eme", false}, {"yama", false}, {"yeme", false}, {"ayım", false}, {"eyim", false},
    {"yayım", false}, {"yeyim", false}, {"ma", false}, {"me", false}};
// Tried only when the markers above reach nothing: the third person's imperative (KALSIN: after
// the aorist's second person, GİDERSİN, is GİTMEK's), markers of two parts (GİDERKEN) and the
// negative aorist (OYNAMAZ).
constexpr VerbMarker kTurkishLateVerbMarkers[] = {
    {"sın", false}, {"sin", false}, {"sun", false}, {"sün", false}, {"arken", false}, {"erken", false},
    {"ırken", false}, {"irken", false}, {"urken", false}, {"ürken", false}, {"ıyorken", true}, {"iyorken", true},
    {"uyorken", true}, {"üyorken", true}, {"arsa", false}, {"erse", false}, {"ırsa", false}, {"irse", false},
    {"ursa", false}, {"ürse", false}, {"ardı", false}, {"erdi", false}, {"ırdı", false}, {"irdi", false},
    {"urdu", false}, {"ürdü", false}, {"acaktı", false}, {"ecekti", false}, {"maz", false}, {"mez", false}};
constexpr std::string_view kTurkishVerbEndings[] = {
    "", "um", "üm", "ım", "im", "m", "sun", "sün", "sın", "sin", "n", "uz", "üz", "ız", "iz", "k", "sunuz",
    "sünüz", "sınız", "siniz", "nız", "niz", "nuz", "nüz", "lar", "ler", "du", "dü", "dı", "di", "dum", "düm",
    "dım", "dim", "duk", "dük", "dık", "dik", "muş", "müş", "mış", "miş", "u", "ü", "ı", "i", "a", "e", "nu",
    "nü", "nı", "ni", "na", "ne", "nda", "nde", "ndan", "nden", "mu", "mü", "mı", "mi", "unu", "ünü", "ını",
    "ini", "una", "üne", "ına", "ine", "umu", "ümü", "ımı", "imi", "umuz", "ümüz", "ımız", "imiz", "ları",
    "leri", "sı", "si", "su", "sü", "ın", "in", "un", "ün"};

// A Turkish verb stem's infinitive, the form KeNet lists verbs by (GEL -> gelmek, AL -> almak).
std::string turkish_infinitive(const std::string& stem) {
  static const std::u32string_view kBack = U"aıou", kFront = U"eiöü";
  auto cps = text::decode(stem);
  if (!cps) return {};
  for (auto it = cps->rbegin(); it != cps->rend(); ++it) {
    if (kBack.find(*it) != std::u32string_view::npos) return stem + "mak";
    if (kFront.find(*it) != std::u32string_view::npos) return stem + "mek";
  }
  return {};
}

// English words the detachment rules would take for a form of another word (ITS is no plural
// of IT, HIS none of HI): pronouns and determiners.
const std::unordered_set<std::string> kNotForms = {"its", "his", "hers", "ours", "yours", "theirs", "us",
                                                   "this", "thus", "these", "those", "whose", "yes", "as"};

bool ends_with(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

constexpr std::string_view kTurkishVowels[] = {"a", "e", "ı", "i", "o", "ö", "u", "ü"};

// The stems a Turkish verb form may have by the markers and endings above (not checked yet).
// With `passive`, a passive's -il/-in/-n before the marker goes too (EDİLDİ, DENİR).
std::vector<std::string> turkish_verb_stems(const std::string& form, std::span<const std::string_view> endings,
                                            std::span<const VerbMarker> markers, bool passive) {
  std::vector<std::string> out;
  auto keep = [&](const std::string& stem) {
    if (stem.size() >= 2 && std::find(out.begin(), out.end(), stem) == out.end()) out.push_back(stem);
  };
  for (std::string_view ending : endings) {
    if (form.size() <= ending.size() || !ends_with(form, ending)) continue;
    const std::string rest = form.substr(0, form.size() - ending.size());
    for (const VerbMarker& m : markers) {
      if (rest.size() <= m.marker.size() || !ends_with(rest, m.marker)) continue;
      const std::string stem = rest.substr(0, rest.size() - m.marker.size());
      std::vector<std::string> stems;
      if (m.narrows) stems = {stem + "a", stem + "e"};
      stems.push_back(stem);
      for (std::string_view negative : {"ma", "me", "m"})
        if (stem.size() > negative.size() && ends_with(stem, negative))
          stems.push_back(stem.substr(0, stem.size() - negative.size()));
      if (passive)
        for (std::string_view p : {"ıl", "il", "ul", "ül", "ın", "in", "un", "ün", "n"}) {
          if (stem.size() <= p.size() + 1 || !ends_with(stem, p)) continue;
          const std::string base = stem.substr(0, stem.size() - p.size());
          // A bare -n only after a vowel (DE-N-İR); OYN- is no passive of OY-.
          const bool after_vowel = std::any_of(std::begin(kTurkishVowels), std::end(kTurkishVowels),
                                               [&](std::string_view v) { return ends_with(base, v); });
          if (p == "n" && !after_vowel) continue;
          stems.push_back(base);
        }
      for (const std::string& s : stems) keep(s);
    }
  }
  return out;
}

// A noun whose last vowel drops before an ending (OĞUL -> OĞLUM, FİKİR -> FİKRİ, İSİM -> İSMİ):
// the stem left by the ending with each high vowel put back between its last two consonants.
std::vector<std::string> with_dropped_vowel(const std::string& stem) {
  static const std::u32string_view kVowels = U"aeıioöuü";
  std::vector<std::string> out;
  auto cps = text::decode(stem);
  if (!cps || cps->size() < 3) return out;
  const char32_t last = cps->back(), before = (*cps)[cps->size() - 2];
  if (kVowels.find(last) != std::u32string_view::npos || kVowels.find(before) != std::u32string_view::npos) return out;
  const std::string tail = text::encode(last), head = stem.substr(0, stem.size() - tail.size());
  for (const char* vowel : {"ı", "i", "u", "ü"}) out.push_back(head + vowel + tail);
  return out;
}

std::vector<std::string> split_spaces(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool has_pos(const Lexicon& lex, const std::string& lemma, char pos) {
  const auto* s = lex.senses(lemma);
  if (!s) return false;
  return pos == '\0' || std::any_of(s->begin(), s->end(), [&](const SourceSense& x) { return x.pos == pos; });
}

// The definition part of a WordNet gloss: before the first quoted example.
std::string definition_of(std::string_view gloss) {
  std::size_t cut = gloss.find("; \"");
  if (gloss.substr(0, 1) == "\"") cut = 0;
  std::string_view def = gloss.substr(0, cut == std::string_view::npos ? gloss.size() : cut);
  while (!def.empty() && (def.back() == ' ' || def.back() == ';')) def.remove_suffix(1);
  return std::string(def);
}

struct Synset {
  int lex_file = 0;
  char ss_type = 'n';
  std::vector<std::pair<std::string, int>> words;  // lower-case lemma and lex id
  std::string gloss;
  bool flagged = false;
  std::vector<std::string> usage_domains;  // offsets of the synsets its ";u" pointers name
};

bool read_data_file(const std::filesystem::path& file, std::unordered_map<std::string, Synset>& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == ' ') continue;  // the licence at the top
    std::size_t bar = line.find(" | ");
    std::istringstream f(line.substr(0, bar));
    Synset s;
    std::string offset, wcnt_hex;
    f >> offset >> s.lex_file >> s.ss_type >> wcnt_hex;
    const long wcnt = std::strtol(wcnt_hex.c_str(), nullptr, 16);
    for (long i = 0; i < wcnt; ++i) {
      std::string word, lex_id;
      f >> word >> lex_id;
      // Adjectives may carry a syntactic marker: "big(a)".
      if (std::size_t p = word.find('('); p != std::string::npos) word.resize(p);
      std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
      s.words.emplace_back(word, static_cast<int>(std::strtol(lex_id.c_str(), nullptr, 16)));
    }
    int pcnt = 0;
    f >> pcnt;
    for (int i = 0; i < pcnt; ++i) {
      std::string symbol, target, pos, src;
      f >> symbol >> target >> pos >> src;
      if (symbol == ";u") s.usage_domains.push_back(target);
    }
    if (bar != std::string::npos) s.gloss = definition_of(line.substr(bar + 3));
    out.emplace(offset, std::move(s));
  }
  return true;
}

std::unordered_map<std::string, int> read_sense_counts(const std::filesystem::path& file) {
  std::unordered_map<std::string, int> counts;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    auto f = split_spaces(line);
    if (f.size() < 3) continue;
    // "lemma%t:ff:ii:head:hid": the head part names a satellite's head adjective; it is not needed
    // to tell a word's senses apart here.
    std::string key = f[0];
    std::size_t colon = key.find(':');
    for (int k = 0; k < 2 && colon != std::string::npos; ++k) colon = key.find(':', colon + 1);
    if (colon != std::string::npos) key.resize(colon);
    counts[key] += std::atoi(f[2].c_str());
  }
  return counts;
}

int sense_type_digit(char ss_type) {
  switch (ss_type) {
    case 'n': return 1;
    case 'v': return 2;
    case 'a': return 3;
    case 'r': return 4;
    default: return 5;  // 's', a satellite adjective
  }
}

void read_exceptions(const std::filesystem::path& file, char pos, Lexicon& lex) {
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    auto f = split_spaces(line);
    for (std::size_t i = 1; i < f.size(); ++i) lex.exceptions.emplace(f[0], std::pair{f[i], pos});
  }
}

// The text between <tag> and </tag> from `at` on, and where it ended; npos when absent.
std::string_view element(std::string_view line, std::string_view tag, std::size_t& at) {
  const std::string open = "<" + std::string(tag) + ">", close = "</" + std::string(tag) + ">";
  std::size_t b = line.find(open, at);
  if (b == std::string_view::npos) {
    at = std::string_view::npos;
    return {};
  }
  b += open.size();
  std::size_t e = line.find(close, b);
  if (e == std::string_view::npos) {
    at = std::string_view::npos;
    return {};
  }
  at = e + close.size();
  return line.substr(b, e - b);
}

std::string xml_text(std::string_view s) {
  static const std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    bool done = false;
    if (s[i] == '&')
      for (auto [name, c] : kEntities)
        if (s.substr(i, name.size()) == name) {
          out += c;
          i += name.size();
          done = true;
          break;
        }
    if (!done) out += s[i++];
  }
  return out;
}

char kenet_pos(std::string_view code) {
  static const std::pair<std::string_view, char> kPos[] = {{"n", 'n'}, {"v", 'v'}, {"a", 'a'}, {"b", 'r'},
                                                          {"c", 'c'}, {"i", 'i'}, {"p", 'p'}, {"r", 'o'}};
  for (auto [k, v] : kPos)
    if (code == k) return v;
  return '\0';
}

}  // namespace

const std::vector<SourceSense>* Lexicon::senses(const std::string& lemma) const {
  auto it = by_lemma.find(lemma);
  return it == by_lemma.end() || it->second.empty() ? nullptr : &it->second;
}

std::vector<std::pair<std::string, char>> Lexicon::heads_of(const std::string& form) const {
  std::vector<std::pair<std::string, char>> out;
  auto add = [&](const std::string& base, char pos) {
    if (base == form || !has_pos(*this, base, pos)) return;
    if (std::find(out.begin(), out.end(), std::pair{base, pos}) == out.end()) out.emplace_back(base, pos);
  };
  auto [b, e] = exceptions.equal_range(form);
  std::vector<std::pair<std::string, char>> listed;
  for (auto it = b; it != e; ++it) listed.push_back(it->second);
  std::sort(listed.begin(), listed.end());  // the same order whatever the hash map's
  // A Turkish stem may be a verb's, which KeNet lists by its infinitive.
  // It may also end in a softened consonant (ED- of ETMEK, GİD- of GİTMEK).
  auto add_stem = [&](const std::string& stem, char pos) {
    add(stem, pos);
    if (language != Language::Turkish) return;
    std::vector<std::string> verbs{stem};
    for (auto [soft, hard] : kTurkishSoftened)
      if (ends_with(stem, soft)) verbs.push_back(stem.substr(0, stem.size() - soft.size()) + std::string(hard));
    for (const std::string& v : verbs)
      if (std::string inf = turkish_infinitive(v); !inf.empty()) add(inf, 'v');
  };
  for (const auto& [base, pos] : listed) add_stem(base, pos);
  if (language == Language::Turkish) add_stem(form, 'v');
  if (language == Language::English) {
    if (kNotForms.count(form)) return out;
    for (const Detach& d : kDetachRules)
      if (ends_with(form, d.ending) && form.size() > d.ending.size())
        add(form.substr(0, form.size() - d.ending.size()) + std::string(d.base), d.pos);
    return out;
  }
  // A noun's ending off; then, each only when the ones before reach nothing: a verb's marker and
  // ending; the first person's possessive and a dropped vowel put back (EDERİM is ETMEK's before
  // it is EDER's, OĞLUM reaches OĞUL); a passive's stem and the late markers; the late endings;
  // a case after a noun's possessive, then after a verb's form.
  auto strip_nouns = [&](std::span<const std::string_view> endings, bool dropped_vowels) {
    for (std::string_view ending : endings) {
      if (!ends_with(form, ending) || form.size() < ending.size() + 2) continue;
      std::string stem = form.substr(0, form.size() - ending.size());
      if (!dropped_vowels) {
        add_stem(stem, '\0');
        for (auto [soft, hard] : kTurkishSoftened)
          if (ends_with(stem, soft)) add(stem.substr(0, stem.size() - soft.size()) + std::string(hard), '\0');
      } else {
        for (const std::string& noun : with_dropped_vowel(stem)) add(noun, '\0');
      }
    }
  };
  auto verbs = [&](std::vector<std::string> stems) {
    for (const std::string& stem : stems) add(turkish_infinitive(stem), 'v');
    for (const std::string& stem : stems)
      for (auto [soft, hard] : kTurkishSoftened)
        if (ends_with(stem, soft)) add(turkish_infinitive(stem.substr(0, stem.size() - soft.size()) + std::string(hard)), 'v');
  };
  strip_nouns(kTurkishEndings, false);
  if (!out.empty()) return out;
  verbs(turkish_verb_stems(form, kTurkishVerbEndings, kTurkishVerbMarkers, false));
  if (!out.empty()) return out;
  strip_nouns(kTurkishFirstPersonEndings, false);
  strip_nouns(kTurkishEndings, true);
  strip_nouns(kTurkishFirstPersonEndings, true);
  if (!out.empty()) return out;
  // Then a passive's stem, the late markers, and the late endings.
  std::vector<std::string> late = turkish_verb_stems(form, kTurkishVerbEndings, kTurkishVerbMarkers, true);
  for (std::string& stem : turkish_verb_stems(form, kTurkishVerbEndings, kTurkishLateVerbMarkers, true))
    late.push_back(std::move(stem));
  verbs(std::move(late));
  if (!out.empty()) return out;
  strip_nouns(kTurkishLateNounEndings, false);
  strip_nouns(kTurkishLateNounEndings, true);
  if (!out.empty()) return out;
  // Last: a noun's possessive with a case (ANASINI, OĞLUNUN, KABIMA), then a verbal noun or a
  // participle with a case (VERMEYE, OLDUĞUMA).
  strip_nouns(kTurkishPossessiveCaseEndings, false);
  strip_nouns(kTurkishPossessiveCaseEndings, true);
  if (!out.empty()) return out;
  verbs(turkish_verb_stems(form, kTurkishCaseAfterVerbEndings, kTurkishVerbMarkers, true));
  return out;
}

LexiconResult read_wordnet(const std::filesystem::path& folder) {
  LexiconResult r;
  Lexicon& lex = r.lexicon;
  lex.language = Language::English;
  lex.source_name = "WordNet 3.0";
  const auto counts = read_sense_counts(folder / "cntlist.rev");
  if (counts.empty()) {
    r.error = "cannot read " + (folder / "cntlist.rev").string() + " (Debian wordnet-base)";
    return r;
  }
  // Usage-domain synsets are nouns (read first); the other files' pointers name noun offsets.
  std::unordered_set<std::string> flagged_offsets;
  for (const WordNetPart& part : kWordNetParts) {
    std::unordered_map<std::string, Synset> synsets;
    if (!read_data_file(folder / ("data." + std::string(part.name)), synsets)) {
      r.error = "cannot read " + (folder / ("data." + std::string(part.name))).string() + " (Debian wordnet-base)";
      return r;
    }
    if (part.pos == 'n')
      for (const auto& [offset, s] : synsets)
        if (s.lex_file == 10 && !s.words.empty() && kFlaggedDomains.count(s.words[0].first))
          flagged_offsets.insert(offset);
    std::ifstream index(folder / ("index." + std::string(part.name)), std::ios::binary);
    if (!index) {
      r.error = "cannot read " + (folder / ("index." + std::string(part.name))).string();
      return r;
    }
    for (std::string line; std::getline(index, line);) {
      if (line.empty() || line[0] == ' ') continue;
      auto f = split_spaces(line);
      if (f.size() < 4) continue;
      const int synset_cnt = std::atoi(f[2].c_str());
      const int p_cnt = std::atoi(f[3].c_str());
      const std::size_t first = 4 + static_cast<std::size_t>(p_cnt) + 2;
      auto& senses = lex.by_lemma[f[0]];
      for (int i = 0; i < synset_cnt && first + static_cast<std::size_t>(i) < f.size(); ++i) {
        auto it = synsets.find(f[first + static_cast<std::size_t>(i)]);
        if (it == synsets.end()) continue;
        const Synset& s = it->second;
        int lex_id = 0;
        for (const auto& [w, id] : s.words)
          if (w == f[0]) lex_id = id;
        char key[16];
        std::snprintf(key, sizeof key, "%%%d:%02d:%02d", sense_type_digit(s.ss_type), s.lex_file, lex_id);
        auto c = counts.find(f[0] + key);
        SourceSense sense;
        sense.pos = part.pos;
        sense.gloss = s.gloss;
        sense.weight = c == counts.end() ? 0 : c->second;
        sense.flagged = std::any_of(s.usage_domains.begin(), s.usage_domains.end(),
                                    [&](const std::string& o) { return flagged_offsets.count(o) > 0; });
        senses.push_back(std::move(sense));
      }
    }
    read_exceptions(folder / (std::string(part.name) + ".exc"), part.pos, lex);
  }
  return r;
}

LexiconResult read_kenet(const std::filesystem::path& xml_file, const std::filesystem::path& stems_file) {
  LexiconResult r;
  Lexicon& lex = r.lexicon;
  lex.language = Language::Turkish;
  lex.source_name = "KeNet";
  std::ifstream in(xml_file, std::ios::binary);
  if (!in) {
    r.error = "cannot read " + xml_file.string() + " (npm nlptoolkit-wordnet)";
    return r;
  }
  // lemma -> (sense number, sense), sorted by sense number at the end.
  std::unordered_map<std::string, std::vector<std::pair<int, SourceSense>>> numbered;
  for (std::string line; std::getline(in, line);) {
    if (line.find("<SYNSET>") == std::string::npos) continue;
    std::size_t at = 0;
    std::string_view pos_code = element(line, "POS", at);
    at = 0;
    std::string def = xml_text(element(line, "DEF", at));
    const char pos = kenet_pos(pos_code);
    if (!pos || def.empty()) continue;
    at = 0;
    for (std::string_view lit; at != std::string::npos;) {
      lit = element(line, "LITERAL", at);
      if (at == std::string::npos) break;
      std::size_t sense_at = lit.find("<SENSE>");
      std::string name = xml_text(lit.substr(0, sense_at));
      if (name.empty() || name.find(' ') != std::string::npos || std::isupper(static_cast<unsigned char>(name[0])))
        continue;
      int number = 1;
      if (sense_at != std::string_view::npos) number = std::atoi(std::string(lit.substr(sense_at + 7)).c_str());
      SourceSense s;
      s.pos = pos;
      s.gloss = def;
      numbered[name].emplace_back(number, std::move(s));
    }
  }
  for (auto& [name, list] : numbered) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto& senses = lex.by_lemma[name];
    for (auto& [n, s] : list) senses.push_back(std::move(s));
  }
  if (!stems_file.empty()) {
    std::ifstream stems(stems_file, std::ios::binary);
    if (!stems) {
      r.error = "cannot read " + stems_file.string();
      return r;
    }
    for (std::string line; std::getline(stems, line);) {
      auto f = split_spaces(line);
      if (f.size() == 2 && f[0] != f[1]) lex.exceptions.emplace(f[0], std::pair{f[1], '\0'});
    }
  }
  return r;
}

}  // namespace levels
