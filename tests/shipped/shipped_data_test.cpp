// The page's data arriving after the first frame, through a fetcher that answers when the test
// says: the index, the order of the fetches, lists filled in place, a failure asked again, and
// the real scene playing only a level whose part is here and judging a bonus word spelled before
// its dictionary came.
#include <deque>
#include <map>

#include "bonus/bonus_words.h"
#include "platform/services/file_fetcher.h"
#include "scene/game_fixture.h"
#include "shipped/shipped_data.h"

namespace {

using game::ShippedData;
using scene_test::Game;

// Holds every request until the test answers it.
struct HeldFetcher : eng::FileFetcher {
  struct Request {
    std::string name;
    Done done;
  };
  std::deque<Request> waiting;
  std::vector<std::string> asked;
  std::map<std::string, std::string> files;  // what the server holds

  void fetch(const std::string& name, Done done) override {
    asked.push_back(name);
    waiting.push_back({name, std::move(done)});
  }
  /// Answers the oldest request: the file, or no connection.
  std::string answer(bool online = true) {
    Request r = std::move(waiting.front());
    waiting.pop_front();
    Result res;
    auto it = files.find(r.name);
    res.ok = online && it != files.end();
    if (res.ok) res.bytes = it->second;
    else res.error = "no connection";
    r.done(std::move(res));
    return r.name;
  }
  void answer_all() {
    while (!waiting.empty()) answer();
  }
};

eng::Log quiet_log;

std::vector<ShippedData::Language> index_of(const char* text) {
  std::string error;
  auto index = ShippedData::parse_index(text, &error);
  EXPECT_TRUE(index) << error;
  return index ? *index : std::vector<ShippedData::Language>{};
}

// Record n of the fixture list: a 3x3 board of one word across and one down on E, A, R.
std::string record(int n) {
  const char* boards[] = {R"({"a":["EAR,0,0"],"d":["ARE,0,2"],"o":"3,3,ERA"})",
                          R"({"a":["OWN,0,1"],"d":["NOW,0,2"],"o":"3,3,WNO"})",
                          R"({"a":["ITS,0,1"],"d":["SIT,0,2"],"o":"3,3,IST"})"};
  return boards[n % 3];
}

TEST(ShippedIndex, ReadsEachLanguageAndRefusesAMalformedLine) {
  auto index = index_of("# code records part dictionary daily\nen 10000 250 1 1000\ntr 5000 250 0 0\n");
  ASSERT_EQ(index.size(), 2u);
  EXPECT_EQ(index[0].code, "en");
  EXPECT_EQ(index[0].records, 10000);
  EXPECT_EQ(index[0].part, 250);
  EXPECT_TRUE(index[0].dictionary);
  EXPECT_EQ(index[1].daily, 0);
  EXPECT_FALSE(index[1].dictionary);
  for (const char* bad : {"en 10 5 1", "en 10 5 2 0", "EN 10 5 1 0", "en x 5 1 0", "en 10 0 1 0", "en -1 5 1 0",
                          "../x 10 5 1 0", "en 10 5 1 0 9"}) {
    std::string error;
    EXPECT_FALSE(ShippedData::parse_index(std::string("en 1 1 0 0\n") + bad + "\n", &error)) << bad;
    EXPECT_EQ(error, "line 2 is not \"CODE RECORDS PART DICTIONARY DAILY\"") << bad;
  }
}

TEST(ShippedData, ThePlayersPartFirstThenTheDictionaryTheDailyListAndTheRestFromThere) {
  HeldFetcher f;
  for (const char* name : {"en-0", "en-1", "en-2", "en-3", "en-4", "dict-en", "daily-en", "tr-0", "tr-1", "dict-tr"})
    f.files[std::string("data/") + name + ".txt"] = record(0) + "\n";
  ShippedData d(index_of("en 10 2 1 3\ntr 4 2 1 0\n"), f, quiet_log);
  d.want("en", 7, 0);  // record 7 is in part 3
  EXPECT_EQ(f.asked, (std::vector<std::string>{"data/en-3.txt", "data/dict-en.txt"}));  // two at a time
  f.answer_all();  // each answer starts the next in line
  f.answer_all();
  f.answer_all();
  EXPECT_EQ(f.asked, (std::vector<std::string>{"data/en-3.txt", "data/dict-en.txt", "data/daily-en.txt",
                                               "data/en-4.txt", "data/en-0.txt", "data/en-1.txt", "data/en-2.txt"}));
  // Nothing of Turkish until it is the language in play.
  f.asked.clear();
  d.want("tr", 0, 1);
  f.answer_all();
  f.answer_all();
  EXPECT_EQ(f.asked, (std::vector<std::string>{"data/tr-0.txt", "data/dict-tr.txt", "data/tr-1.txt"}));
}

TEST(ShippedData, APartFillsTheListsHandedOutAndAFailedOneIsAskedAgainAfterAWait) {
  HeldFetcher f;
  f.files["data/en-1.txt"] = record(2) + "\n" + record(0) + "\n";
  ShippedData d(index_of("en 5 2 0 0\n"), f, quiet_log);
  const game::LevelList given = d.levels("en");  // as the scene holds it, before anything came
  ASSERT_EQ(given.size(), 5u);
  int changes = 0;
  d.on_change = [&] { ++changes; };
  d.want("en", 2, 10.0);
  EXPECT_EQ(f.answer(), "data/en-1.txt");
  EXPECT_TRUE(given.has(2) && given.has(3));
  EXPECT_EQ(given[2], record(2));
  EXPECT_FALSE(given.has(0) || given.has(4));
  EXPECT_EQ(f.answer(/*online=*/false), "data/en-2.txt");  // the answer started part 2 beside part 0
  f.answer(false);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(d.status("en").failures, 2);
  EXPECT_TRUE(f.waiting.empty());
  d.want("en", 2, 10.0 + ShippedData::kRetrySeconds / 2);
  EXPECT_TRUE(f.waiting.empty()) << "asked again too soon";
  d.want("en", 2, 10.0 + ShippedData::kRetrySeconds);
  ASSERT_EQ(f.waiting.size(), 2u);
  EXPECT_EQ(f.waiting[0].name, "data/en-2.txt");
  const ShippedData::Status s = d.status("en");
  EXPECT_EQ(s.parts, 3);
  EXPECT_EQ(s.parts_here, 1);
}

// A game whose level lists, dictionary and daily list come through `f`.
struct ShippedGame : Game {
  explicit ShippedGame(ShippedData& d)
      : Game([&d](game::GameOptions& o) { o.shipped = &d; }) {
    if (active("P_lang")) run("tap btn_lang_close");
  }
};

TEST(ShippedScene, PlayStartsOnlyALevelWhosePartIsHereAndSaysSoWhenItIsNot) {
  HeldFetcher f;
  for (int k = 0; k < 3; ++k) f.files[ShippedData::part_file("en", k)] = record(2 * k) + "\n" + record(2 * k + 1) + "\n";
  ShippedData d(index_of("en 6 2 0 0\ntr 6 2 0 0\n"), f, quiet_log);
  ShippedGame g(d);
  g.run("pref lev 3");
  g.run("restart");
  // Play waits a moment for the record on its way, then says it has not come.
  ASSERT_EQ(g.run("tap btn_play"), "ok");
  g.run("wait 1");
  EXPECT_TRUE(g.active("P_home")) << "no board without its record";
  EXPECT_FALSE(g.active("info_8"));
  g.run("wait 1.1");
  EXPECT_TRUE(g.active("P_home"));
  EXPECT_TRUE(g.active("info_8"));
  EXPECT_TRUE(g.state()["word_list"].empty());
  g.run("wait 2");

  // Pressed again, Play starts the level as soon as its part arrives.
  ASSERT_EQ(g.run("tap btn_play"), "ok");
  g.run("wait 0.3");
  d.want("en", 2, 0);  // as the page does after its first frame
  EXPECT_EQ(f.answer(), "data/en-1.txt");
  g.run("wait 0.3");
  EXPECT_FALSE(g.active("P_home"));
  EXPECT_EQ(g.state()["record"], 3);
  EXPECT_EQ(g.state()["word_list"], (std::vector<std::string>{"ITS", "SIT"}));
}

TEST(ShippedScene, TheDailyPuzzleWaitsForItsListAsPlayDoesForItsLevel) {
  HeldFetcher f;
  f.files["data/en-0.txt"] = record(0) + "\n" + record(1) + "\n";
  f.files["data/daily-en.txt"] = record(0) + "\n" + record(1) + "\n" + record(2) + "\n";
  ShippedData d(index_of("en 2 2 0 3\ntr 2 2 0 0\n"), f, quiet_log);
  ShippedGame g(d);
  // Tapped before the list has come: the home screen stays, with no offline message yet, and
  // the puzzle starts once the list is here.
  ASSERT_EQ(g.run("tap btn_daily"), "ok");
  g.run("wait 0.5");
  EXPECT_TRUE(g.active("P_home"));
  EXPECT_FALSE(g.active("info_8"));
  d.want("en", 0, 0);
  f.answer_all();
  f.answer_all();
  g.run("wait 0.3");
  EXPECT_FALSE(g.active("P_home"));
  EXPECT_TRUE(g.state()["daily"]["playing"].get<bool>());
  EXPECT_FALSE(g.active("info_8"));
}

TEST(ShippedScene, TheDailyPuzzleSaysSoWhenItsListDoesNotCome) {
  HeldFetcher f;
  ShippedData d(index_of("en 2 2 0 3\ntr 2 2 0 0\n"), f, quiet_log);
  ShippedGame g(d);
  ASSERT_EQ(g.run("tap btn_daily"), "ok");
  g.run("wait 2.5");
  EXPECT_TRUE(g.active("P_home"));
  EXPECT_TRUE(g.active("info_8"));
  EXPECT_FALSE(g.state()["daily"]["playing"].get<bool>());
}

TEST(ShippedScene, ABonusWordSpelledBeforeTheDictionaryCameIsCountedWhenItComes) {
  HeldFetcher f;
  f.files["data/en-0.txt"] = record(0) + "\n";
  f.files["data/dict-en.txt"] = "ARE\nERA\n";
  ShippedData d(index_of("en 1 1 1 0\n"), f, quiet_log);
  ShippedGame g(d);
  d.on_change = [&] { game::take_shipped_data(g.scene(), g.host->roots(), d); };
  d.want("en", 0, 0);
  EXPECT_EQ(f.answer(), "data/en-0.txt");
  ASSERT_EQ(g.run("tap btn_play"), "ok");
  ASSERT_EQ(g.state()["word_list"], (std::vector<std::string>{"EAR", "ARE"}));
  ASSERT_EQ(g.run("spell ERA"), "ok");
  EXPECT_EQ(g.state()["bonus"]["jar"], 0);
  EXPECT_NE(g.state()["sound"], "error") << "not judged a fault while the dictionary is on its way";
  EXPECT_EQ(f.answer(), "data/dict-en.txt");
  EXPECT_EQ(g.state()["bonus"]["jar"], 1);
  EXPECT_EQ(g.state()["bonus"]["found"], (std::vector<std::string>{"ERA"}));
  EXPECT_EQ(g.state()["sound"], "bonus");
}

TEST(ShippedScene, ADictionaryReadInSlicesJudgesAHeldBonusWordOnlyOnceItIsWhole) {
  HeldFetcher f;
  f.files["data/en-0.txt"] = record(0) + "\n";
  f.files["data/dict-en.txt"] = "#packed words\n# three words\n0ARE0ERA3S";  // ARE, ERA, ERAS
  ShippedData d(index_of("en 1 1 1 0\n"), f, quiet_log);
  d.set_read_slice(2);
  ShippedGame g(d);
  d.on_change = [&] { game::take_shipped_data(g.scene(), g.host->roots(), d); };
  d.want("en", 0, 0);
  EXPECT_EQ(f.answer(), "data/en-0.txt");
  ASSERT_EQ(g.run("tap btn_play"), "ok");
  ASSERT_EQ(g.run("spell ERA"), "ok");
  EXPECT_EQ(f.answer(), "data/dict-en.txt");
  for (int slice = 0; slice < 2; ++slice) {
    EXPECT_TRUE(d.reading()) << "slice " << slice;
    EXPECT_FALSE(d.status("en").dictionary);
    EXPECT_TRUE(d.dictionary_coming("en"));
    EXPECT_EQ(g.state()["bonus"]["jar"], 0) << "judged before the dictionary was whole";
    d.read_slice();
  }
  EXPECT_FALSE(d.reading());
  EXPECT_TRUE(d.status("en").dictionary);
  ASSERT_TRUE(d.dictionary("en"));
  EXPECT_EQ(d.dictionary("en")->size(), 3);
  EXPECT_TRUE(d.dictionary("en")->contains("ERAS"));
  EXPECT_EQ(g.state()["bonus"]["jar"], 1);
  EXPECT_EQ(g.state()["bonus"]["found"], (std::vector<std::string>{"ERA"}));
}

}  // namespace
