// The bonus dictionary file and the daily list: the dictionary's format rules, the list checks
// against a dictionary and against the main list's letter sets, and daily generation that
// keeps clear of the main list.
#include <gtest/gtest.h>

#include <sstream>

#include "board/tools/bonus_dictionary.h"
#include "board/tools/level_generator.h"
#include "board/tools/level_validator.h"

namespace {

using namespace levels;

// The words go in unsorted with ZAR twice, and must come out once each behind the two header
// lines. The text written is then fed to the checker and the reader, so writer, checker and reader
// have to agree on one format.
TEST(BonusDictionary, WritesSortedByBytesWithoutRepeatsAndPassesItsOwnCheck) {
  std::ostringstream out;
  write_bonus_dictionary(out, {"Bonus words", "second line"},
                         {U"ŞEKER", U"ZAR", U"ÇAY", U"ARI", U"ZAR", U"İNCİ", U"IŞIK"});
  // UTF-8 byte order puts every two-byte letter (Ç C3 87, Ş C5 9E, İ C4 B0) after Z.
  EXPECT_EQ(out.str(), "# Bonus words\n# second line\nARI\nIŞIK\nZAR\nÇAY\nİNCİ\nŞEKER\n");
  std::istringstream in(out.str());
  Blocklist none(Language::Turkish);
  EXPECT_TRUE(check_bonus_dictionary(in, Language::Turkish, none).empty());
  // Reading uses up a stream, so the reader gets a fresh one over the same text. Its set holds the
  // six words and neither of the "# " header lines.
  std::istringstream again(out.str());
  EXPECT_EQ(read_bonus_dictionary(again), (std::unordered_set<std::string>{"ARI", "IŞIK", "ZAR", "ÇAY", "İNCİ", "ŞEKER"}));
}

// Each file breaks one rule only, so a fault names its cause without doubt. The length cases
// bracket the range from both sides: AT has 2 letters, ELEPHANTS 9. İNCİLERİM also has 9 letters
// but 12 bytes. A repeated word counts as an order fault, since each word must sort strictly after
// the one before.
TEST(BonusDictionary, CheckNamesEachBrokenRule) {
  Blocklist en(Language::English), tr(Language::Turkish);
  en.add(U"DAMN");
  struct Case {
    Language lang;
    std::string file;
    std::string rule;
    int line;
  };
  const Case cases[] = {
      {Language::English, "# h\nCAT\nDOg\n", "dict-case", 3},
      {Language::Turkish, "KIz\n", "dict-case", 1},
      {Language::English, "CAT\nÇAY\n", "dict-alphabet", 2},
      {Language::Turkish, "WEB\n", "dict-alphabet", 1},
      {Language::English, "AT\nCAT\n", "dict-length", 1},
      {Language::English, "CAT\nELEPHANTS\n", "dict-length", 2},
      {Language::Turkish, "ÇAY\nİNCİLERİM\n", "dict-length", 2},
      {Language::English, "DOG\nCAT\n", "dict-order", 2},
      {Language::English, "CAT\nCAT\n", "dict-order", 2},
      {Language::English, "CAT\n# late\nDOG\n", "dict-comment", 2},
      {Language::English, "CAT\nDAMN\n", "offensive", 2},
      {Language::English, "CAT\nD\xC3G\n", "dict-utf8", 2},
      {Language::English, "CAT\r\nDOG\n", "dict-alphabet", 1},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.file);
    auto faults = check_bonus_dictionary(in, c.lang, c.lang == Language::English ? en : tr);
    // Stops the test before faults[0] is read from an empty result, and shows that one bad line
    // does not set off a second rule.
    ASSERT_EQ(faults.size(), 1u) << c.file;
    EXPECT_EQ(faults[0].rule, c.rule) << c.file << " -> " << faults[0].detail;
    EXPECT_EQ(faults[0].line, c.line) << c.file;
  }
}

TEST(DailyListCheck, ReportsWordsMissingFromTheDictionaryAndMainLetterSets) {
  Blocklist none(Language::English);
  LevelValidator v(Language::English, none);
  const std::string main_list = R"({"a":["CAT,0,2"],"d":["CAR,0,2"],"o":"3,3,TCAR"})" "\n"
                                R"({"a":["DOG,0,2"],"d":["DIG,0,2"],"o":"3,3,GODI"})" "\n";
  std::istringstream main_in(main_list);
  auto main_sets = read_letter_sets(main_in);
  EXPECT_EQ(main_sets.size(), 2u);
  // The key is the wheel's letters in sorted order, TCAR giving ACRT, and the value is the line
  // the record stands on.
  EXPECT_EQ(main_sets.at(U"ACRT"), 1);

  // Line 1 uses main line 2's letters in another order; line 2 has its own letters.
  std::istringstream daily(R"({"a":["GOD,0,2"],"d":["GID,0,2"],"o":"3,3,IDOG"})" "\n"
                           R"({"a":["TEN,0,2"],"d":["TOE,0,2"],"o":"3,3,NETO"})" "\n");
  std::unordered_set<std::string> dict{"GOD", "GID", "TEN"};
  ListCheckOptions o;
  // The options keep pointers, so the sets and the dictionary must outlive the check_list call.
  o.other_letter_sets = &main_sets;
  o.dictionary = &dict;
  auto faults = v.check_list(daily, o);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0].rule, "main-letters");
  EXPECT_EQ(faults[0].line, 1);
  EXPECT_NE(faults[0].detail.find("line 2"), std::string::npos) << faults[0].detail;
  EXPECT_EQ(faults[1].rule, "dictionary");
  EXPECT_EQ(faults[1].line, 2);
  EXPECT_NE(faults[1].detail.find("TOE"), std::string::npos) << faults[1].detail;

  std::istringstream main_again(main_list);
  EXPECT_TRUE(v.check_list(main_again, ListCheckOptions{}).empty()) << "no options, no such faults";
}

TEST(DailyGeneration, KeepsClearOfTheMainListAndPassesTheValidator) {
  Blocklist none(Language::English);
  auto r = load_plain_vocabulary(Language::English, std::string(BOARD_TOOLS_FIXTURES) + "/words-en.txt", none);
  ASSERT_TRUE(r.vocab) << r.error;
  WordIndex index(*r.vocab);
  // Takes the options by value and builds a new generator for each call, so daily_o can be run
  // twice and no generator state carries over.
  auto run = [&](GeneratorOptions o) {
    LevelGenerator g(index, std::move(o));
    std::string text;
    for (const auto& rec : g.generate()) text += board::write_lev_word(rec) + "\n";
    return text;
  };
  GeneratorOptions main_o;
  main_o.count = 30;
  std::string main_list = run(main_o);
  std::istringstream main_in(main_list);
  auto main_sets = read_letter_sets(main_in);
  // Records with the same letters would share one key, so 30 entries need 30 different wheels.
  ASSERT_EQ(main_sets.size(), 30u);

  GeneratorOptions daily_o;
  daily_o.count = 15;
  daily_o.daily = true;
  for (const auto& [key, line] : main_sets) daily_o.avoid_letter_sets.insert(key);
  std::string daily = run(daily_o);
  EXPECT_EQ(run(daily_o), daily) << "the same seed gives the same daily list";

  std::istringstream daily_in(daily);
  ListCheckOptions o;
  // Equal to the count asked for, so a list that came out short would be a fault too.
  o.min_levels = 15;
  o.other_letter_sets = &main_sets;
  auto faults = LevelValidator(Language::English, none).check_list(daily_in, o);
  // The message is evaluated only when the expectation fails, so faults[0] is not touched on an
  // empty list.
  EXPECT_TRUE(faults.empty()) << faults[0].line << " " << faults[0].rule << ": " << faults[0].detail;

  // Daily levels are middling from the first day: no three-letter wheels.
  std::istringstream first(daily);
  std::string line;
  std::getline(first, line);
  auto grid = board::parse_grid_field(board::parse_lev_word(line).record->o);
  // A length that cannot be determined becomes 0 and fails the check as well.
  EXPECT_GE(text::length(grid.value->letters).value_or(0), 5u) << line;
}

}  // namespace
