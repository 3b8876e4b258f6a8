// Rules a level list keeps beyond a record's own layout: no covered word, no near-duplicate
// levels close together, no rare word among the answers; deny entries that stand alone; and a
// regenerated list that keeps the levels still sound.
#include <gtest/gtest.h>

#include <set>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/tools/grid_layout.h"
#include "board/tools/level_generator.h"
#include "board/tools/level_validator.h"
#include "fault_rules.h"

namespace {

using namespace levels;

// TEA lies across row 2; SAT and SEA end on its first and last letters and EAT starts on its
// middle one, so every cell of TEA is also another word's: it would fill in by itself.
constexpr const char* kCoveredTea = R"({"a":["TEA,0,2"],"d":["SAT,0,4","EAT,1,2","SEA,2,4"],"o":"3,5,ATSE"})";

TEST(CoveredWords, TheValidatorRefusesAWordOnOtherWordsCellsAndOnlyThat) {
  Blocklist none(Language::English);
  LevelValidator v(Language::English, none);
  auto faults = v.check_record(kCoveredTea, 3);
  EXPECT_EQ(rules_of(faults), (std::set<std::string>{"covered"}));
  ASSERT_FALSE(faults.empty());
  EXPECT_NE(faults[0].detail.find("TEA"), std::string::npos) << faults[0].detail;
  // Without SEA, TEA's last cell is its own: nothing is covered.
  EXPECT_TRUE(v.check_record(R"({"a":["TEA,0,2"],"d":["SAT,0,4","EAT,1,2"],"o":"3,5,ATSE"})", 3).empty());
}

TEST(CoveredWords, FoundByCellsOfTheOtherDirection) {
  // Across word of 3 at row 0; down words cross its cells 0 and 2 only, then all three.
  std::vector<WordCells> two{{0, 0, 3, true}, {0, 2, 3, false}, {2, 2, 3, false}};
  EXPECT_TRUE(covered_words(two).empty());
  std::vector<WordCells> three = two;
  three.push_back({1, 2, 3, false});
  EXPECT_EQ(covered_words(three), std::vector<int>{0});
}

TEST(NearDuplicates, ShareRule) {
  struct Case {
    int shared, a, b;
    bool near;
  };
  const Case cases[] = {
      {4, 5, 5, true},    // 8 of 10 answers are shared ones
      {6, 6, 6, true},    // the same answers
      {4, 7, 7, false},   // 8 of 14: under 60 %
      {3, 3, 3, false},   // fewer than four shared
      {5, 9, 9, false},   // 10 of 18
      {6, 10, 10, true},  // 12 of 20
  };
  for (const auto& c : cases) {
    EXPECT_EQ(near_duplicate(c.shared, c.a, c.b), c.near) << c.shared << " of " << c.a << "+" << c.b;
  }
}

TEST(NearDuplicates, TheValidatorRefusesAPairWithinTwoHundredLevels) {
  Blocklist none(Language::English);
  LevelValidator v(Language::English, none);
  // Lines 1 and 3 share CAT, CAR, ART and TAR: four of their five answers each (the layouts do
  // not matter here, only the near-duplicate faults are looked at).
  const std::string list = R"({"a":["CAT,0,2","CAR,0,0","ART,0,4"],"d":["TAR,1,2","RAT,2,2"],"o":"3,5,TRAC"})" "\n"
                           R"({"a":["DOG,0,2"],"d":["DIG,0,2"],"o":"3,3,GODI"})" "\n"
                           R"({"a":["CAT,0,2","CAR,0,0","ART,0,4"],"d":["TAR,1,2","ARC,2,2"],"o":"3,5,TRAC"})" "\n";
  std::istringstream in(list);
  ListFigures fig;
  auto faults = v.check_list(in, ListCheckOptions{}, &fig);
  std::vector<Fault> near;
  for (const auto& f : faults) {
    if (f.rule == "near-duplicate") near.push_back(f);
  }
  ASSERT_EQ(near.size(), 1u) << (faults.empty() ? "" : faults[0].rule + ": " + faults[0].detail);
  EXPECT_EQ(near[0].line, 3);
  EXPECT_NE(near[0].detail.find("line 1"), std::string::npos) << near[0].detail;
  EXPECT_EQ(fig.near_duplicate_pairs, 1);
  EXPECT_EQ(fig.levels, 3);
  EXPECT_EQ(fig.answer_uses.at("CAT"), 2);
}

TEST(NotAnswerWords, RefusedWithTheirOwnRuleAndOnlyWhenListed) {
  Blocklist none(Language::English), rare(Language::English);
  rare.add(U"CUR");
  const std::string line = R"({"a":["CUR,0,2"],"d":["CUT,0,2"],"o":"3,3,TRUC"})";
  EXPECT_EQ(rules_of(LevelValidator(Language::English, none, rare).check_record(line, 1)),
            (std::set<std::string>{"not-answer"}));
  EXPECT_TRUE(LevelValidator(Language::English, none).check_record(line, 1).empty());
}

// A deny folder's files load by the tier their first line names, for their language only; a
// line's words each match only themselves; a "not an answer" entry takes its word out of "never".
TEST(DenyLists, EachFileCountsForTheTierItsHeaderNames) {
  auto dir = std::filesystem::temp_directory_path() / "wordgame-deny-tiers";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "naughty-en.txt") << "# tier: never\ndamn\n";
  std::ofstream(dir / "never-en.txt") << "# tier: never\n# the forms on the line\nabuse abuses\n";
  std::ofstream(dir / "not-answer-en.txt") << "# tier: not an answer\ninmate inmates\ngay\n";
  std::ofstream(dir / "naughty-fr.txt") << "# tier: never\ngay\n";  // another language's
  std::ofstream(dir / "rare-en.txt") << "# tier: never\ngay\n";
  std::ofstream(dir / "never-tr.txt") << "# tier: never\nkötü\n";
  Blocklist never(Language::English), not_answer(Language::English);
  std::string err;
  ASSERT_TRUE(never.load_folder(dir, DenyTier::Never, &err)) << err;
  ASSERT_TRUE(not_answer.load_folder(dir, DenyTier::NotAnswer, &err)) << err;
  struct Case {
    const char32_t* word;
    bool never, not_answer;
  };
  const Case cases[] = {{U"DAMN", true, false},    {U"DAMNED", false, false}, {U"ABUSE", true, false},
                        {U"ABUSES", true, false},  {U"ABUSED", false, false}, {U"INMATES", false, true},
                        {U"KÖTÜ", false, false},   {U"THE", false, false},    {U"GAY", false, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(never.blocks(c.word), c.never) << text::encode(c.word);
    EXPECT_EQ(not_answer.blocks(c.word), c.not_answer) << text::encode(c.word);
  }

  // A file of the language that names no tier is refused, as is a folder with no "never" file.
  std::ofstream(dir / "extra-en.txt") << "damn\n";
  EXPECT_FALSE(Blocklist(Language::English).load_folder(dir, DenyTier::NotAnswer, &err));
  EXPECT_NE(err.find("extra-en.txt"), std::string::npos) << err;
  std::filesystem::remove(dir / "extra-en.txt");
  std::filesystem::remove(dir / "never-tr.txt");
  EXPECT_FALSE(Blocklist(Language::Turkish).load_folder(dir, DenyTier::Never, &err));
  std::filesystem::remove_all(dir);
}

TEST(KeepList, ARegeneratedListKeepsItsSoundLevelsAndReplacesTheOthers) {
  Blocklist none(Language::English);
  auto r = load_plain_vocabulary(Language::English, std::string(BOARD_TOOLS_FIXTURES) + "/words-en.txt", none);
  ASSERT_TRUE(r.vocab) << r.error;
  auto run = [&](const Vocabulary& vocab, std::vector<std::string> keep) {
    WordIndex index(vocab);
    GeneratorOptions o;
    o.count = 40;
    o.keep = std::move(keep);
    LevelGenerator g(index, o);
    std::vector<std::string> out;
    for (const auto& rec : g.generate()) out.push_back(board::write_lev_word(rec));
    return std::make_pair(out, g.stats().kept);
  };
  auto [first, none_kept] = run(*r.vocab, {});
  ASSERT_EQ(first.size(), 40u);
  EXPECT_EQ(none_kept, 0);

  // The same pool keeps nearly every level it made (a level whose plan has moved by more than
  // a letter or a word is made anew), and the same keep list always gives the same list.
  auto [again, most_kept] = run(*r.vocab, first);
  EXPECT_GE(most_kept, 30);
  EXPECT_EQ(run(*r.vocab, first).first, again);

  Vocabulary smaller = *r.vocab;
  std::erase_if(smaller.words, [](const VocabWord& w) { return w.text == U"THE"; });
  rank_vocabulary(smaller);
  auto [changed, kept] = run(smaller, first);
  ASSERT_EQ(changed.size(), 40u);
  int with_the = 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    bool had = first[i].find("\"THE,") != std::string::npos;
    with_the += had;
    EXPECT_EQ(changed[i].find("\"THE,"), std::string::npos) << "level " << i + 1;
  }
  EXPECT_GT(with_the, 0) << "the fixture must use THE somewhere";
  EXPECT_LE(kept, 40 - with_the);
  EXPECT_GE(kept, 40 - with_the - 10) << "most levels without THE stay";
}

}  // namespace
