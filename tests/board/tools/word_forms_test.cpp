// Which English words are headwords, regular forms or junk, decided by the system's WordNet
// (Debian wordnet-base), and the validator's rules built on it and on the list's figures.
#include "board/tools/word_forms.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "board/tools/level_validator.h"
#include "fault_rules.h"

namespace {

using namespace levels;

const WordForms& wordnet() {
  static const WordForms forms = [] {
    std::string err;
    auto f = WordForms::load(default_wordnet_dir("/nonexistent"), &err);
    EXPECT_TRUE(f) << err;
    return f ? std::move(*f) : WordForms{};
  }();
  return forms;
}

TEST(WordForms, TellsHeadwordsAndRegularFormsFromJunk) {
  using Kind = FormVerdict::Kind;
  struct Case {
    const char* word;
    bool junk;
  };
  const Case cases[] = {
      // An ending on a word that takes none, on a two-letter word, or spelt otherwise.
      {"hims", true}, {"shes", true}, {"hes", true}, {"pis", true}, {"drys", true}, {"funner", true},
      // A regular form where English uses the irregular one; a plural of a plural.
      {"knifes", true}, {"mouses", true}, {"gooses", true}, {"hided", true}, {"leafs", true}, {"medias", true},
      // Headwords, regular and irregular forms, words WordNet does not hold.
      {"among", false}, {"dad", false}, {"walked", false}, {"cities", false}, {"carried", false},
      {"knives", false}, {"mice", false}, {"stomachs", false}, {"indexes", false}, {"learned", false},
      {"learnt", false}, {"bigger", false}, {"happier", false}, {"doing", false}, {"its", false},
      {"hers", false}, {"colours", false}, {"divas", false},
  };
  for (const auto& c : cases) {
    FormVerdict v = wordnet().classify(c.word);
    EXPECT_EQ(v.kind == Kind::Junk, c.junk) << c.word << ": " << v.detail;
  }
  EXPECT_EQ(wordnet().classify("knifes").irregular, "knives");
  EXPECT_EQ(wordnet().classify("cities").base, "city");
}

TEST(WordForms, AFormInASenseTheBaseIsSeldomUsedInIsMarked) {
  for (const char* w : {"offs", "greats", "evens", "deeps"}) EXPECT_FALSE(wordnet().classify(w).used_sense) << w;
  for (const char* w : {"walks", "cities", "jumped"}) EXPECT_TRUE(wordnet().classify(w).used_sense) << w;
}

TEST(WordForms, TheRegularFormsAreSpeltAsEnglishSpellsThem) {
  auto forms = [](const char* w, PartOfSpeech p) {
    auto v = WordForms::regular_forms(w, p);
    return std::set<std::string>(v.begin(), v.end());
  };
  EXPECT_EQ(forms("city", PartOfSpeech::Noun), (std::set<std::string>{"cities"}));
  EXPECT_EQ(forms("church", PartOfSpeech::Noun), (std::set<std::string>{"churches", "churchs"}));
  EXPECT_EQ(forms("stop", PartOfSpeech::Verb), (std::set<std::string>{"stops", "stoped", "stoping", "stopped", "stopping"}));
  EXPECT_EQ(forms("hope", PartOfSpeech::Verb), (std::set<std::string>{"hopes", "hoped", "hoping"}));
  EXPECT_EQ(forms("happy", PartOfSpeech::Adjective), (std::set<std::string>{"happier", "happiest"}));
}

TEST(WordForms, TheValidatorRefusesAJunkAnswer) {
  Blocklist none(Language::English);
  LevelValidator v(Language::English, none);
  ListCheckOptions o;
  o.forms = &wordnet();
  std::istringstream junk(R"({"a":["HIMS,0,2"],"d":["HIS,0,2"],"o":"4,3,MSIH"})" "\n");
  EXPECT_EQ(rules_of(v.check_list(junk, o)), (std::set<std::string>{"junk"}));
  std::istringstream good(R"({"a":["CATS,0,2"],"d":["CAT,0,2"],"o":"4,3,TSCA"})" "\n");
  EXPECT_TRUE(v.check_list(good, o).empty());
}

// Three 500-level blocks: answers grow longer, then fall back: the last block breaks the climb.
TEST(Curve, AFallingBlockIsAFaultOfTheClimb) {
  const std::string short_level = R"({"a":["CAT,0,2"],"d":["CAR,0,2"],"o":"3,3,TCAR"})";
  const std::string long_level = R"({"a":["CART,0,2"],"d":["CAT,0,2"],"o":"4,3,TRCA"})";
  auto list = [&](std::initializer_list<const std::string*> blocks) {
    std::string s;
    for (const auto* b : blocks)
      for (int k = 0; k < kCurveBlock; ++k) s += *b + "\n";
    return s;
  };
  Blocklist none(Language::English);
  LevelValidator v(Language::English, none);
  ListCheckOptions o;
  o.curve = true;
  auto curve_lines = [&](const std::string& text) {
    std::istringstream in(text);
    std::vector<int> lines;
    for (const auto& f : v.check_list(in, o)) {
      if (f.rule == "curve") lines.push_back(f.line);
    }
    return lines;
  };
  EXPECT_TRUE(curve_lines(list({&short_level, &long_level})).empty());
  auto falls = curve_lines(list({&short_level, &long_level, &short_level}));
  ASSERT_FALSE(falls.empty());
  EXPECT_EQ(falls.front(), 2 * kCurveBlock + 1);
}

}  // namespace
