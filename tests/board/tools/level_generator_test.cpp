/*
 * Generates levels from a small English word list and checks that they are repeatable, valid and
 * harder towards the end. The suite loads the vocabulary once, and each run builds a new index and
 * generator over it, so a result can depend only on the seed and the count. Generated records are
 * written as text and then read back through the validator and the parser, as a stored list would
 * be. The index is also tested alone on a handful of words.
 */
#include "board/tools/level_generator.h"

#include <gtest/gtest.h>

#include "board/tools/level_validator.h"

namespace {

using namespace levels;

class GeneratorTest : public ::testing::Test {
 protected:
  // Runs once before the first test, because the vocabulary is only read afterwards. blocked_ must
  // exist by then, since loading filters through it.
  static void SetUpTestSuite() {
    auto r = load_plain_vocabulary(Language::English, std::string(BOARD_TOOLS_FIXTURES) + "/words-en.txt",
                                   *blocked_);
    ASSERT_TRUE(r.vocab) << r.error;
    vocab_ = new Vocabulary(std::move(*r.vocab));
  }
  static void TearDownTestSuite() {
    delete vocab_;
    vocab_ = nullptr;
  }
  // Returns the levels as text, so two runs can be compared line by line.
  static std::vector<std::string> lines(std::uint64_t seed, int count) {
    WordIndex index(*vocab_);
    GeneratorOptions o;
    o.seed = seed;
    o.count = count;
    LevelGenerator g(index, o);
    std::vector<std::string> out;
    for (const auto& rec : g.generate()) out.push_back(board::write_lev_word(rec));
    return out;
  }
  static inline Blocklist* blocked_ = new Blocklist(Language::English);
  static inline Vocabulary* vocab_ = nullptr;
};

TEST_F(GeneratorTest, SameSeedGivesTheSameFirstFiftyLevels) {
  auto first = lines(42, 50);
  ASSERT_EQ(first.size(), 50u);
  EXPECT_EQ(lines(42, 50), first);
  auto longer = lines(42, 60);
  // Has to stop the test when it fails, because std::equal reads as many lines from longer as
  // first holds.
  ASSERT_GE(longer.size(), 50u);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), longer.begin()))
      << "a longer run starts with the same levels";
  EXPECT_NE(lines(43, 50), first);
}

TEST_F(GeneratorTest, EveryLevelPassesTheValidatorAndDifficultyRises) {
  auto out = lines(7, 50);
  ASSERT_EQ(out.size(), 50u);
  LevelValidator v(Language::English, *blocked_);
  std::size_t first_letters = 0, last_letters = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto faults = v.check_record(out[i], static_cast<int>(i + 1));
    EXPECT_TRUE(faults.empty()) << out[i] << " -> " << faults[0].rule << ": " << faults[0].detail;
    auto rec = board::parse_lev_word(out[i]);
    auto grid = board::parse_grid_field(rec.record->o);
    std::size_t n = text::length(grid.value->letters).value_or(0);
    // The first five and the last five levels are summed, so both totals cover the same number of
    // levels and can be compared directly.
    if (i < 5) {
      first_letters += n;
      EXPECT_LE(n, 4u) << "the first levels have three letters, four when anagrams run out";
    }
    if (i >= 45) last_letters += n;
  }
  EXPECT_LT(first_letters, last_letters);
}

TEST(WordIndexTest, FindsEveryWordTheLettersSpellAndNoOther) {
  Vocabulary v;
  for (const char32_t* w : {U"CAT", U"ACT", U"CAR", U"ART", U"TAR", U"CART", U"TACT", U"DOG"}) {
    v.words.push_back(VocabWord{w, text::encode(std::u32string(w)), 1, 0});
  }
  rank_vocabulary(v);
  WordIndex index(v);
  std::vector<std::u32string> found;
  for (int i : index.spellable(U"TRAC", 3)) found.push_back(v.words[i].text);
  // Sorted here so that the test does not depend on the order in which the index returns its
  // matches.
  std::sort(found.begin(), found.end());
  // TACT is missing because TRAC has only one T: a letter may be used only as often as it occurs.
  EXPECT_EQ(found, (std::vector<std::u32string>{U"ACT", U"ART", U"CAR", U"CART", U"CAT", U"TAR"}));
  // With a minimum of four letters only CART is left.
  EXPECT_EQ(index.spellable(U"TRAC", 4).size(), 1u);
  EXPECT_EQ(index.spellable(U"TTAC", 3).size(), 3u) << "ACT, CAT and TACT";
}

}  // namespace
