// The dictionary's parse and look-up, the bonus-word rule and the calendar's day arithmetic.
#include <gtest/gtest.h>

#include "bonus/bonus_rule.h"
#include "bonus/daily_puzzle.h"
#include "bonus/word_dictionary.h"
#include "platform/core/calendar.h"

namespace {

using game::BonusVerdict;
using game::WordDictionary;

TEST(WordDictionary, ParsesCommentsLineEndsOrderAndRepeats) {
  // Comments first, a CRLF line, a blank line, an unsorted tail and a repeat.
  const auto parsed = WordDictionary::parse("# words\n# more\nARE\r\nEAR\n\nZOO\nÇAY\nBEE\nEAR\n");
  const WordDictionary& d = *parsed.dictionary;
  EXPECT_EQ(d.size(), 5);
  EXPECT_EQ(parsed.dropped, 4);
  struct Case {
    const char* word;
    bool in;
  };
  const Case cases[] = {{"ARE", true}, {"BEE", true}, {"EAR", true}, {"ZOO", true},  {"ÇAY", true},
                        {"AR", false}, {"AREA", false}, {"are", false}, {"", false}, {"EAR\r", false}};
  for (const Case& c : cases) EXPECT_EQ(d.contains(c.word), c.in) << c.word;
  for (int32_t i = 0; i < d.size(); ++i) EXPECT_EQ(d.index_of(d.word(i)), i);
  EXPECT_TRUE(WordDictionary::parse("").dictionary->empty());
  EXPECT_FALSE(WordDictionary::parse("").dictionary->contains(""));
  // The same words sorted, as the shipped files are, take the one-pass road to the same result.
  const auto sorted = WordDictionary::parse("# words\n# more\nARE\r\nBEE\n\nEAR\nZOO\nÇAY");
  ASSERT_EQ(sorted.dictionary->size(), d.size());
  EXPECT_EQ(sorted.dropped, 3);
  for (int32_t i = 0; i < d.size(); ++i) EXPECT_EQ(sorted.dictionary->word(i), d.word(i));
  // Built a word at a time (a list read in slices), in order or not, the same dictionary.
  for (const std::vector<const char*>& words : std::vector<std::vector<const char*>>{
           {"ARE", "BEE", "EAR", "ZOO", "ÇAY"}, {"ARE", "EAR", "", "ZOO", "ÇAY", "BEE", "EAR"}}) {
    WordDictionary::Builder builder;
    for (const char* w : words) builder.add(w);
    const auto built = builder.finish();
    ASSERT_EQ(built.dictionary->size(), d.size());
    EXPECT_EQ(built.dropped, static_cast<int32_t>(words.size()) - d.size());
    for (int32_t i = 0; i < d.size(); ++i) EXPECT_EQ(built.dictionary->word(i), d.word(i));
  }
}

TEST(BonusRule, JudgesLevelWordsDictionaryWheelAndFound) {
  const auto d = WordDictionary::parse("ARE\nEAR\nERA\nERE\nİKİ\nKİM\n").dictionary;
  const std::vector<std::string> level = {"EAR", "RAE"};  // RAE is no dictionary word
  const std::vector<std::string> wheel = {"E", "R", "A"};
  // Found words are passed as dictionary indexes, so they mean something only with the dictionary
  // that gave them.
  const int32_t era = d->index_of("ERA");
  struct Case {
    const char* word;
    std::vector<std::string> wheel;
    std::vector<int32_t> found;
    BonusVerdict verdict;
  };
  // A found index blocks that word alone: ARE still counts after ERA. Each wheel entry serves one
  // letter, so ERE passes only once a second E is there.
  const Case cases[] = {
      {"ERA", wheel, {}, BonusVerdict::kBonus},
      {"ERA", wheel, {era}, BonusVerdict::kAlreadyFound},
      {"ARE", wheel, {era}, BonusVerdict::kBonus},
      {"EAR", wheel, {}, BonusVerdict::kNotBonus},   // a level word, though in the dictionary
      {"RAE", wheel, {}, BonusVerdict::kNotBonus},   // a level word not in the dictionary
      {"AER", wheel, {}, BonusVerdict::kNotBonus},   // no word
      {"ERE", wheel, {}, BonusVerdict::kNotBonus},   // a word, but one E on the wheel
      {"ERE", {"E", "R", "E", "A"}, {}, BonusVerdict::kBonus},
      {"İKİ", {"K", "İ", "İ"}, {}, BonusVerdict::kBonus},
      {"KİM", {"K", "I", "M"}, {}, BonusVerdict::kNotBonus},  // dotless I is another letter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(game::judge_bonus(*d, c.word, level, c.wheel, c.found).verdict, c.verdict);
  }
}

TEST(Calendar, DaysRoundTripAndStrictParse) {
  struct Day {
    eng::CivilDate date;
    int32_t days;
  };
  // Days count from 1970-01-01 and go negative before it. 2100 is no leap year, so its March 1
  // comes 31 + 28 = 59 days after January 1: 47482 + 59 = 47541.
  const Day days[] = {{{1970, 1, 1}, 0}, {{1969, 12, 31}, -1}, {{2000, 2, 29}, 11016}, {{2026, 1, 1}, 20454},
                      {{2100, 3, 1}, 47541}};
  for (const Day& d : days) {
    EXPECT_EQ(eng::days_from_civil(d.date), d.days) << eng::format_date(d.date);
    EXPECT_EQ(eng::civil_from_days(d.days), d.date) << d.days;
  }
  EXPECT_EQ(eng::parse_date("2024-02-29"), (eng::CivilDate{2024, 2, 29}));
  for (const char* bad : {"2026-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "2026-1-01", "26-01-01",
                          "2026/01/01", "2026-01-01x", "", "abcd-ef-gh"})
    EXPECT_FALSE(eng::parse_date(bad)) << bad;
  eng::Calendar c;
  c.set_today(eng::CivilDate{2026, 3, 4});
  EXPECT_EQ(eng::format_date(c.today()), "2026-03-04");
}

TEST(DailyPuzzle, DayPicksItsLineAndCycles) {
  const int32_t first = eng::days_from_civil(game::daily_puzzle::kFirstDay);
  struct Case {
    int32_t day, lines, line;
  };
  const Case cases[] = {{first, 1000, 0}, {first + 999, 1000, 999}, {first + 1000, 1000, 0},
                        {first - 1, 1000, 999}, {first + 7, 3, 1}, {first, 0, -1}};
  for (const Case& c : cases) EXPECT_EQ(game::daily_puzzle::record_of_day(c.day, c.lines), c.line);
}

}  // namespace
