/*
 * Feeds the level validator single records and a short list, and compares the rule names and line
 * numbers of the faults it returns. Good records must give no fault, and each bad one must give
 * faults of a single rule, so a rule that fires too widely fails the test just as a silent one
 * does. The fixture supplies a small deny list per language for the single-record checks. A last
 * test leaves the validator aside and asks the deny lists in the source tree directly which words
 * they block.
 */
#include "board/tools/level_validator.h"
#include "fault_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

using levels::Blocklist;
using levels::Language;
using levels::LevelValidator;

// gtest makes a new fixture object for each test, so the two deny lists are rebuilt every time and
// hold just the one word added here: DAMN for English and KÖTÜ for Turkish, which the "offensive"
// cases use.
class ValidatorTest : public ::testing::Test {
 protected:
  ValidatorTest() : en_block_(Language::English), tr_block_(Language::Turkish) {
    en_block_.add(U"DAMN");
    tr_block_.add(U"KÖTÜ");
  }
  std::vector<levels::Fault> check(Language lang, const std::string& line) const {
    LevelValidator v(lang, lang == Language::English ? en_block_ : tr_block_);
    return v.check_record(line, 7);
  }
  Blocklist en_block_, tr_block_;
};

TEST_F(ValidatorTest, AcceptsGoodRecords) {
  const std::pair<Language, const char*> good[] = {
      {Language::English, R"({"a":["CAT,0,2"],"d":["CAR,0,2"],"o":"3,3,TCAR"})"},
      {Language::English, R"({"a":["CAT,0,2"],"d":["TAR,2,2"],"o":"3,3,TRCA"})"},
      {Language::English, R"({"a":["CAT,0,2","RAT,0,0"],"d":["CAR,0,2"],"o":"3,3,RTCA"})"},
      {Language::Turkish, R"({"a":["KİT,0,2"],"d":["KIŞ,0,2"],"o":"3,3,TŞIKİ"})"},
      {Language::Turkish, R"({"a":["ŞIK,0,2"],"d":["ŞİŞ,0,2"],"o":"3,3,İKŞIŞ"})"},
  };
  for (const auto& [lang, line] : good) {
    auto faults = check(lang, line);
    EXPECT_TRUE(faults.empty()) << line << " -> "
                                << (faults.empty() ? "" : faults[0].rule + ": " + faults[0].detail);
  }
}

// Each bad record breaks exactly one rule of the good record {CAT across, CAR down, 3x3, TCAR}.
TEST_F(ValidatorTest, NamesTheOneBrokenRule) {
  struct Case {
    Language lang;
    std::string line;
    std::string rule;
  };
  // Some cases traced: with 2 columns CAT's T falls outside ("inside"); ART down column 1 lies
  // right beside CAR in column 0 ("contact"); TAR at 0,0 puts a T where CAR ends in R
  // ("crossing"); a fourth column stays empty ("cropped"); CAT in row 2 and ART in row 0 share no
  // cell ("connected"); the wheel CAT reads as an answer ("wheel-order"). The nine-row board also
  // has empty rows below its words, yet must be reported for its size alone.
  const Case cases[] = {
      {Language::English, R"({"a":["CAT,0,2"],"d":["CAR,0,2"],"o":"2,3,TCAR"})", "inside"},
      {Language::English, R"({"a":["CAT,0,2"],"d":["CAR,0,2","ART,1,2"],"o":"3,3,TCAR"})", "contact"},
      {Language::English, R"({"a":["CAT,0,2","TAR,0,0"],"d":["CAR,0,2"],"o":"3,3,TCAR"})", "crossing"},
      {Language::English, R"({"a":["CAT,0,0","CAR,0,0"],"d":[],"o":"3,1,TCAR"})", "crossing"},
      {Language::English, R"({"a":["CAT,0,2"],"d":["CAR,0,2"],"o":"3,3,TCA"})", "wheel"},
      {Language::English, R"({"a":["CAT,0,2"],"d":["CAR,0,2"],"o":"3,3,TCARS"})", "wheel-extra"},
      {Language::English, R"({"a":["CAT,0,2"],"d":["ACT,1,2"],"o":"3,3,CAT"})", "wheel-order"},
      {Language::English, R"({"a":["CAT,0,2"],"d":["CAT,0,2"],"o":"3,3,TCA"})", "duplicate"},
      {Language::English, R"({"a":["CAT,0,2"],"d":["CAR,0,2"],"o":"3,3,TCAR")", "json"},
      {Language::English, R"({"d":["CAR,0,2"],"a":["CAT,0,2"],"o":"3,3,TCAR"})", "members"},
      {Language::English, R"({"a":["CAT,0,2"],"d":[7],"o":"3,3,TCAR"})", "types"},
      {Language::English, R"({"a":["CAT,0,x"],"d":["CAR,0,2"],"o":"3,3,TCAR"})", "integer"},
      {Language::English, R"({"a":["CAT,0,2"],"d":["CAR,0,2"],"o":"3,3.0,TCAR"})", "integer"},
      {Language::English, R"({"a":["CAT,0"],"d":["CAR,0,2"],"o":"3,3,TCAR"})", "entry"},
      {Language::English, R"({"a":["cat,0,2"],"d":["car,0,2"],"o":"3,3,tcar"})", "case"},
      {Language::English, R"({"a": ["CAT,0,2"], "d": ["CAR,0,2"], "o": "3,3,TCAR"})", "compact"},
      {Language::English, R"({"a":["CAT,0,2"],"d":["CAR,0,2"],"o":"4,3,TCAR"})", "cropped"},
      {Language::English, R"({"a":["CAT,0,2","ART,0,0"],"d":[],"o":"3,3,TCAR"})", "connected"},
      {Language::English, R"({"a":["CAT,0,1"],"d":["AT,1,1"],"o":"3,2,TCA"})", "length"},
      {Language::English, R"({"a":["CAT,0,0"],"d":[],"o":"3,1,TCA"})", "words"},
      {Language::English, R"({"a":["DAMN,0,2"],"d":["DAM,0,2"],"o":"4,3,NMAD"})", "offensive"},
      {Language::English, R"({"a":["CAT,0,8"],"d":["CAR,0,8"],"o":"3,9,TCAR"})", "grid-size"},
      {Language::English, R"({"a":["KİT,0,2"],"d":["KİR,0,2"],"o":"3,3,TKİR"})", "alphabet"},
      // Turkish: ı left lower case by an English upper-casing, and İ written as I plus a
      // combining dot, as a decomposed form gives it.
      {Language::Turkish, R"({"a":["KıŞ,0,2"],"d":["KIR,0,2"],"o":"3,3,ŞKIRı"})", "case"},
      {Language::Turkish, "{\"a\":[\"KI\xCC\x87T,0,2\"],\"d\":[\"KIR,0,2\"],\"o\":\"4,3,TKI\xCC\x87R\"}", "alphabet"},
      {Language::Turkish, R"({"a":["KİT,0,1"],"d":["KIR,1,2"],"o":"3,3,TKİRI"})", "crossing"},
      {Language::Turkish, R"({"a":["KÖTÜ,0,2"],"d":["KÖR,0,2"],"o":"4,3,TÜRÖK"})", "offensive"},
      // Ş is C5 9E; a record cut inside the letter.
      {Language::Turkish, "{\"a\":[\"KI\xC5,0,2\"],\"d\":[\"KIR,0,2\"],\"o\":\"3,3,TKIR\"}", "utf8"},
      // Valid JSON, but an escaped İ is not the compact form the tools write.
      {Language::Turkish, R"({"a":["ŞIK,0,2"],"d":["Ş\u0130Ş,0,2"],"o":"3,3,İKŞIŞ"})", "compact"},
  };
  for (const auto& c : cases) {
    auto faults = check(c.lang, c.line);
    // Guards the faults[0] reads below. As an ASSERT it ends the whole test, so the cases after a
    // record that wrongly passes are not tried.
    ASSERT_FALSE(faults.empty()) << c.line;
    // Comparing sets lets one rule fire several times, as "case" may for cat and car, while a
    // second rule beside the expected one still fails.
    EXPECT_EQ(rules_of(faults), std::set<std::string>{c.rule}) << c.line << "\nfirst: " << faults[0].rule
                                                                 << ": " << faults[0].detail;
    EXPECT_EQ(faults[0].line, 7);
  }
}

TEST_F(ValidatorTest, ListFaultsCarryLineNumbersRepeatsAndCount) {
  std::istringstream in(
      "{\"a\":[\"CAT,0,2\"],\"d\":[\"CAR,0,2\"],\"o\":\"3,3,TCAR\"}\n"
      "{\"a\":[\"CAT,0,2\"],\"d\":[\"CAR,0,2\"],\"o\":\"3,3,TCA\"}\n"
      "{\"a\":[\"CAT,0,2\"],\"d\":[\"CAR,0,2\"],\"o\":\"3,3,RCAT\"}\n");
  LevelValidator v(Language::English, en_block_);
  // The 5 is the number of levels expected; the list has three, which adds the "count" fault after
  // those of the lines.
  auto faults = v.check_list(in, 5);
  // The exact number must hold before the fixed indexes below are read.
  ASSERT_EQ(faults.size(), 4u);
  EXPECT_EQ(faults[0].line, 2);
  EXPECT_EQ(faults[0].rule, "wheel");
  EXPECT_EQ(faults[1].line, 2);
  EXPECT_EQ(faults[1].rule, "repeat");
  EXPECT_EQ(faults[2].line, 3);
  EXPECT_EQ(faults[2].rule, "repeat");
  EXPECT_EQ(faults[3].rule, "count");
}

TEST(Blocklist, TheShippedListsDenyTheWordsTheyNameAndNothingElse) {
  // These are the game's real lists, found through a path set at build time, so an edit to them
  // can change this test's result.
  const std::string deny = std::string(WORDGAME_SOURCE_DIR) + "/assets/levels/deny";
  Blocklist en(Language::English), tr(Language::Turkish);
  std::string err;
  // Loading has to succeed first: with an empty list the checks that a word is not blocked would
  // pass without testing anything.
  ASSERT_TRUE(en.load_folder(deny, levels::DenyTier::Never, &err)) << err;
  ASSERT_TRUE(tr.load_folder(deny, levels::DenyTier::Never, &err)) << err;
  // The forms a line names are denied with its word; a longer word that only begins with an
  // entry is another word (PAS and PASS, CUR and CURED, SPIC and SPICY, BUTT and BUTTER).
  for (const char32_t* w : {U"DAMN", U"DAMNED", U"ASS", U"ASSES"}) EXPECT_TRUE(en.blocks(w)) << text::encode(w);
  for (const char32_t* w : {U"PASS", U"CLASS", U"CURED", U"CURES", U"MASS", U"BUTTER", U"BRASS", U"SPICY", U"SPICES", U"STUDY"}) {
    EXPECT_FALSE(en.blocks(w)) << text::encode(w);
  }
  EXPECT_TRUE(tr.blocks(U"OROSPU"));
  // A folder that does not exist must be reported by the return value alone, since the caller may
  // pass nullptr when it wants no error text.
  EXPECT_FALSE(tr.load_folder("/nonexistent", levels::DenyTier::Never, nullptr));
}

}  // namespace
