/*
 * Checks level generation, and the word lookup beneath it, on finished output. A fixture
 * vocabulary is loaded once and shared by the generator tests, which build a fresh index and
 * generator for a run and look at the records that come out. Those records are parsed back or
 * handed to the validator, so the tests judge levels as a player's list would hold them and not
 * the generator's inner state. A test that needs other word data alters its own copy or builds a
 * small vocabulary by hand.
 */
#include "board/tools/level_generator.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "board/tools/level_validator.h"

namespace {

using namespace levels;

class GeneratorTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. A failed ASSERT only leaves this function, with
  // vocab_ still null; the teardown copes with that, as deleting null does nothing.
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
  static std::vector<std::string> lines(std::uint64_t seed, int count,
                                        std::optional<CurveValues> curve = std::nullopt) {
    // Index and generator are built anew on each call, so two calls have only the vocabulary in
    // common and runs with equal arguments can be compared line by line.
    WordIndex index(*vocab_);
    GeneratorOptions o;
    o.seed = seed;
    o.count = count;
    o.curve = curve;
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
  // std::equal takes its length from first and reads 50 elements of longer, so a shorter list has
  // to end the test here before it is read past its end.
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
    // gtest evaluates the streamed message only when the check fails, so faults[0] is not touched
    // while the list is empty.
    EXPECT_TRUE(faults.empty()) << out[i] << " -> " << faults[0].rule << ": " << faults[0].detail;
    auto rec = board::parse_lev_word(out[i]);
    auto grid = board::parse_grid_field(rec.record->o);
    std::size_t n = text::length(grid.value->letters).value_or(0);
    if (i < 5) {
      first_letters += n;
      EXPECT_LE(n, 4u) << "the first levels have three letters, four when anagrams run out";
    }
    if (i >= 45) last_letters += n;
  }
  // Five levels are summed at each end of the fifty, so the totals compare without averaging:
  // wheels of three letters give 15, and the limit of four above keeps the first sum at 20 or
  // less.
  EXPECT_LT(first_letters, last_letters);
}

// The wheel length of each level: a language's curve row decides it, not the generator.
std::vector<std::size_t> wheel_lengths(const std::vector<std::string>& records) {
  std::vector<std::size_t> out;
  for (const auto& line : records) {
    auto grid = board::parse_grid_field(board::parse_lev_word(line).record->o);
    out.push_back(text::length(grid.value->letters).value_or(0));
  }
  return out;
}

TEST_F(GeneratorTest, TheLanguagesCurveRowSetsTheWheelsAndWords) {
  EXPECT_EQ(lines(5, 30), lines(5, 30, curve_values(Language::English)))
      << "with no curve given, the vocabulary's language row is used";
  // A curve that starts at five letters and steps to six at level 10 (no shorter or longer wheels
  // mixed in after it), with four words throughout.
  static constexpr CurveStep kSteps[] = {{0, 5}, {10, 6}};
  static constexpr WordsPoint kWords[] = {{0, 4.0}, {30, 4.0}};
  CurveValues c = curve_values(Language::English);
  c.steps = kSteps;
  c.words = kWords;
  c.mix = {};
  c.shorter_share_from = c.shorter_share_to = c.eight_share_to = 0;
  auto out = lines(5, 30, c);
  ASSERT_EQ(out.size(), 30u);
  auto lengths = wheel_lengths(out);
  int six = 0, later = 0;  // levels past the step that are no breathers
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    if (i < 10) EXPECT_GE(lengths[i], 5u) << "level " << i + 1 << " is below the first step";
    if (i >= 10 && !(i % 7 == 6)) {  // every seventh level is a breather with fewer letters
      ++later;
      six += lengths[i] == 6;
    }
  }
  // Levels 11 to 30 are twenty, of which indexes 13, 20 and 27 are breathers, so 17 levels are
  // counted and all 17 need six letters.
  EXPECT_EQ(six, later) << "past the second step the wheels have six letters";
  auto default_lengths = wheel_lengths(lines(5, 30));
  EXPECT_LT(default_lengths[0], 5u) << "English starts on short wheels";
}

TEST_F(GeneratorTest, ARareWordIsOnlyALevelsBaseAndKeepsToItsShare) {
  // A copy, because the flags set below would otherwise reach the other tests through the shared
  // vocabulary. Words 0, 3, 6 and so on become rare.
  Vocabulary v = *vocab_;
  for (std::size_t w = 0; w < v.words.size(); ++w) v.words[w].rare = w % 3 == 0;
  WordIndex index(v);
  GeneratorOptions o;
  o.count = 120;
  LevelGenerator g(index, o);
  auto out = g.generate();
  ASSERT_EQ(out.size(), 120u);
  std::unordered_set<std::string> rare;
  for (const auto& w : v.words) {
    if (w.rare) rare.insert(w.utf8);
  }
  int uses = 0, rare_uses = 0;
  for (const auto& rec : out) {
    auto wheel = board::parse_grid_field(rec.o).value->letters;
    for (const auto* list : {&rec.a, &rec.d}) {
      for (const auto& e : *list) {
        auto word = board::parse_word_entry(e).value->word;
        ++uses;
        if (!rare.count(word)) continue;
        ++rare_uses;
        // An answer as long as the wheel uses up all its letters, which is what makes it the base.
        // The sizes are bytes, which equal letters here because English answers are plain A to Z.
        EXPECT_EQ(word.size(), wheel.size()) << word << " is a rare answer that is not the base " << wheel;
      }
    }
  }
  // Without this check a generator that dropped rare words altogether would pass the other two.
  EXPECT_GT(rare_uses, 0) << "rare words still make bases";
  // The share holds over the list so far; the level that crosses it may overshoot by its base.
  EXPECT_LE(rare_uses, curve_values(Language::English).rare_share * uses + 1);
}

TEST(WordIndexTest, FindsEveryWordTheLettersSpellAndNoOther) {
  Vocabulary v;
  for (const char32_t* w : {U"CAT", U"ACT", U"CAR", U"ART", U"TAR", U"CART", U"TACT", U"DOG"}) {
    v.words.push_back(VocabWord{w, text::encode(std::u32string(w)), 1, 0});
  }
  // The index hands back positions in v.words, so ranking comes before it is built and the list
  // must not be reordered afterwards.
  rank_vocabulary(v);
  WordIndex index(v);
  std::vector<std::u32string> found;
  for (int i : index.spellable(U"TRAC", 3)) found.push_back(v.words[i].text);
  // Sorted so that the test does not depend on the order in which the index finds words.
  std::sort(found.begin(), found.end());
  // TACT is left out because TRAC has a single T: a letter counts as often as the wheel holds it.
  // The second argument is the shortest length wanted, so asking for 4 leaves only CART.
  EXPECT_EQ(found, (std::vector<std::u32string>{U"ACT", U"ART", U"CAR", U"CART", U"CAT", U"TAR"}));
  EXPECT_EQ(index.spellable(U"TRAC", 4).size(), 1u);
  EXPECT_EQ(index.spellable(U"TTAC", 3).size(), 3u) << "ACT, CAT and TACT";
}

}  // namespace
