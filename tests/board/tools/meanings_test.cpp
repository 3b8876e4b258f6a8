// The meanings file from small WordNet and KeNet fixtures: forms reach their headword (the
// exception lists, the detachment rules, the Turkish stems and endings), the commonest part of
// speech comes first, and the family filter leaves out marked and filtered senses.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "board/tools/meanings_file.h"

namespace {

using namespace levels;

const std::string kFixtures = BOARD_TOOLS_FIXTURES;

std::string line_of(const MeaningsBuild& b, const std::string& word) {
  for (const auto& l : b.lines)
    if (l.rfind(word + "\t", 0) == 0) return l;
  return "(none)";
}

TEST(MeaningsFile, EnglishFormsReachTheirHeadwordAndTheFilterLeavesOutMarkedSenses) {
  LexiconResult r = read_wordnet(kFixtures + "/wordnet");
  ASSERT_EQ(r.error, "");
  SenseFilter filter(Language::English);
  filter.add("sexual");
  const MeaningsBuild b = build_meanings(r.lexicon, filter, {"DOG", "DOGS", "RAN", "RUNS", "BIGGER", "CUR", "CAT", "ITS"});
  struct Case {
    const char* word;
    const char* line;
  };
  const Case cases[] = {
      // The example after the definition goes; the slur-domain and the sexual senses are left out.
      {"DOG", "DOG\tn\ta member of the genus Canis"},
      {"DOGS", "DOGS\t>DOG\tn"},
      {"RAN", "RAN\t>RUN\tv"},     // the exception list
      {"RUNS", "RUNS\t>RUN\tv"},   // both rules fit: the verb is met more often than the noun
      {"BIGGER", "BIGGER\t>BIG\ta"},
      {"RUN", "RUN\tv\tmove fast by using one's feet\tn\ta score in baseball"},
      {"CUR", "(none)"},  // its only sense is filtered
      {"CAT", "(none)"},  // not in the source
      {"ITS", "(none)"},  // no plural of IT
  };
  for (const Case& c : cases) EXPECT_EQ(line_of(b, c.word), c.line) << c.word;
  EXPECT_EQ(b.filtered_senses, 3u);
  EXPECT_EQ(b.filtered_out_words, std::vector<std::string>{"CUR"});
  EXPECT_TRUE(std::is_sorted(b.lines.begin(), b.lines.end()));
  EXPECT_FALSE(b.covered.count("CUR") || b.covered.count("CAT"));
  EXPECT_TRUE(b.covered.count("DOGS") && b.covered.count("RAN"));
}

TEST(MeaningsFile, TurkishFormsReachTheirHeadwordByStemsEndingsAndSoftenedConsonants) {
  LexiconResult r = read_kenet(kFixtures + "/kenet.xml", kFixtures + "/kenet-stems.txt");
  ASSERT_EQ(r.error, "");
  SenseFilter filter(Language::Turkish);
  filter.add("ARGO");  // any case: entries match whole words of the gloss in lower case
  const MeaningsBuild b =
      build_meanings(r.lexicon, filter,
                     {"KEDİ", "KEDİYE", "GELDİ", "GEL", "KİTABI", "ANKARA", "OLUYOR", "EDİYORUM", "İSTİYOR", "OLDUĞUNU",
                      "GİDELİM", "GELMİYOR", "ANLAMIYOR", "OLARAK", "KAZADA", "KAZAR", "OLUKLAR", "ADIYOR", "ACINIZA", "OĞLUM", "BEBEĞİM", "ALABİLİR", "KALSIN", "GELSİN", "EDİLDİ",
                      "OĞLUMU", "GÜZELSİN", "GELİRSİN", "GELMEYE", "OLDUĞUMA", "OĞLUNUN", "KEDİSİNİ", "OYNAMAYI", "OYNAMAZ"});
  struct Case {
    const char* word;
    const char* line;
  };
  const Case cases[] = {
      {"KEDİ", "KEDİ\tn\tEvcil, küçük memeli hayvan"},  // sense 2 is filtered
      {"KEDİYE", "KEDİYE\t>KEDİ\t*"},                    // the dative ending
      {"GELDİ", "GELDİ\t>GELMEK\tv"},                    // the stem, listed by its infinitive
      {"GEL", "GEL\t>GELMEK\tv"},
      {"KİTABI", "KİTABI\t>KİTAP\t*"},                   // B softened from P
      {"KİTAP", "KİTAP\tn\tCiltli yapraklar & kapak"},
      {"ANKARA", "(none)"},                              // names are no headwords
      // Verb forms no stem reaches: a marker and an ending off, the stem's verb in KeNet.
      {"OLUYOR", "OLUYOR\t>OLMAK\tv"},                     // the present
      {"EDİYORUM", "EDİYORUM\t>ETMEK\tv"},                 // ... with a person, D softened from T
      {"İSTİYOR", "İSTİYOR\t>İSTEMEK\tv"},                 // the stem's vowel narrowed into -iyor
      {"OLDUĞUNU", "OLDUĞUNU\t>OLMAK\tv"},                 // a participle with its case
      {"GİDELİM", "GİDELİM\t>GİTMEK\tv"},
      {"GELMİYOR", "GELMİYOR\t>GELMEK\tv"},                // the negative's M
      {"ANLAMIYOR", "ANLAMIYOR\t>ANLAMAK\tv"},
      {"OLARAK", "OLARAK\t>OLMAK\tv"},
      {"KAZADA", "KAZADA\t>KAZA\t*"},                     // a noun's case ending comes first
      {"KAZAR", "KAZAR\t>KAZMAK\tv"},                     // the aorist
      {"OLUKLAR", "(none)"},                             // no verb of OLUK-: nothing made up
      {"ADIYOR", "ADIYOR\t>ADAMAK\tv"},                   // the narrowed vowel before a softened T
      {"ACINIZA", "ACINIZA\t>ACI\t*"},                    // a noun's possessive before a verb's marker
      {"OĞLUM", "OĞLUM\t>OĞUL\t*"},                       // the vowel the ending dropped put back
      {"BEBEĞİM", "BEBEĞİM\t>BEBEK\t*"},
      {"ALABİLİR", "ALABİLİR\t>ALMAK\tv"},
      {"KALSIN", "(none)"},                              // no verb KALMAK in the fixture
      {"GELSİN", "GELSİN\t>GELMEK\tv"},                   // the imperative, tried late
      {"GELİRSİN", "GELİRSİN\t>GELMEK\tv"},               // the aorist's person before it
      {"EDİLDİ", "EDİLDİ\t>ETMEK\tv"},                    // a passive
      {"OĞLUMU", "OĞLUMU\t>OĞUL\t*"},
      {"GÜZELSİN", "GÜZELSİN\t>GÜZEL\t*"},                // a personal ending on an adjective
      {"GELMEYE", "GELMEYE\t>GELMEK\tv"},                 // a case after a verbal noun
      {"OLDUĞUMA", "OLDUĞUMA\t>OLMAK\tv"},                // ... after a participle's possessive
      {"OĞLUNUN", "OĞLUNUN\t>OĞUL\t*"},                   // a possessive with a case
      {"KEDİSİNİ", "KEDİSİNİ\t>KEDİ\t*"},
      {"OYNAMAYI", "OYNAMAYI\t>OYNAMAK\tv"},              // OYN- is no passive of OY-
      {"OYNAMAZ", "OYNAMAZ\t>OYNAMAK\tv"},                // the negative aorist
  };
  for (const Case& c : cases) EXPECT_EQ(line_of(b, c.word), c.line) << c.word;
}

TEST(MeaningsFile, TheFilterTakesTheNeverListsOffensiveSectionsOnlyAndMatchesWholeWords) {
  SenseFilter filter(Language::English);
  std::string error;
  ASSERT_TRUE(filter.load(kFixtures + "/deny-tiers", "", &error)) << error;
  EXPECT_TRUE(filter.blocks("a Badword, said aloud"));         // a hand-kept list's sexual section
  EXPECT_TRUE(filter.blocks("offensive"));                    // the offensive-word list, whole
  EXPECT_FALSE(filter.blocks("a town by the river Arda"));    // its names section keeps answers only
  EXPECT_FALSE(filter.blocks("badwords and more"));          // an entry matches only itself
  EXPECT_FALSE(filter.blocks("a score in baseball"));        // "not an answer" is no filter
  EXPECT_TRUE(filter.blocks(std::string("bad \xff bytes")));  // malformed text is never shown
}

TEST(MeaningsFile, LongGlossesAreCutAtAClauseOrAWordAndTheSeparatorsGo) {
  const std::string clause = std::string(40, 'a') + "; " + std::string(80, 'b');
  EXPECT_EQ(shorten_gloss(clause), std::string(40, 'a'));
  const std::string words = "word " + std::string(30, 'c') + " " + std::string(30, 'd') + " " + std::string(40, 'e');
  const std::string cut = shorten_gloss(words);
  EXPECT_EQ(cut, "word " + std::string(30, 'c') + " " + std::string(30, 'd') + "…");
  EXPECT_EQ(shorten_gloss("one\ttwo|three"), "one two three");
  // Letters, not bytes: as many Turkish letters of two bytes each as a gloss may hold stay whole.
  std::string turkish;
  for (std::size_t i = 0; i < kMaxGlossLetters; ++i) turkish += "ş";
  EXPECT_EQ(shorten_gloss(turkish), turkish);
}

TEST(MeaningsFile, TheWrittenFileNamesItsSourceFirst) {
  MeaningsBuild b;
  b.lines = {"A\tn\tfirst"};
  std::ostringstream out;
  write_meanings(out, "Fixture Net", {"made for a test"}, b);
  EXPECT_EQ(out.str(), "# source: Fixture Net\n# made for a test\nA\tn\tfirst\n");
}

}  // namespace

namespace {

// A gloss reworded by hand replaces only the sense it names (LEMMA, part of speech, number); a
// malformed line is refused with its file and line.
TEST(MeaningsFile, ARewordingReplacesTheGlossItNamesOnly) {
  LexiconResult r = read_wordnet(kFixtures + "/wordnet");
  ASSERT_EQ(r.error, "");
  const std::string file = testing::TempDir() + "/rewordings-test.txt";
  {
    std::ofstream out(file);
    out << "# plain words\nrun\tv\t1\tgo quickly on foot\nrun\tn\t9\tnot a sense of the source\n";
  }
  SenseFilter filter(Language::English);
  filter.add("sexual");
  std::string error;
  ASSERT_TRUE(filter.load_rewordings(file, &error)) << error;
  const MeaningsBuild b = build_meanings(r.lexicon, filter, {"RUN", "DOG"});
  EXPECT_EQ(line_of(b, "RUN"), "RUN\tv\tgo quickly on foot\tn\ta score in baseball");
  EXPECT_EQ(line_of(b, "DOG"), "DOG\tn\ta member of the genus Canis");
  {
    std::ofstream out(file);
    out << "run\tv\tfirst\tgo quickly\n";
  }
  SenseFilter bad(Language::English);
  EXPECT_FALSE(bad.load_rewordings(file, &error));
  EXPECT_NE(error.find("rewordings-test.txt:1:"), std::string::npos) << error;
  EXPECT_TRUE(bad.load_rewordings(testing::TempDir() + "/no-such-rewordings.txt", &error));
}

}  // namespace
