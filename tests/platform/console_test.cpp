// Console replies for good and bad commands; no line can crash it.
#include <gtest/gtest.h>

#include "platform/console/console.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "test_scene.h"

using namespace eng;

namespace {
// Feeds command lines to a Console and checks the one-line replies, good and bad. Host overrides
// only scene(), so commands that need a letter wheel, a window or a restart answer with an error.
// Commands act on the TestScene that Host owns, so time, preferences and log entries carry over
// from one line to the next within a test.
struct Host : ConsoleHost {
  TestScene t;
  Scene& scene() override { return t.scene; }
};

// Presses and clicks are counted apart, so a tap can be shown to give exactly one of each.
class Clicks : public ComponentOf<Clicks> {
 public:
  int pressed = 0, clicked = 0;
  bool handles_pointer() const override { return true; }
  void pointer_pressed(const PointerEvent&) override { ++pressed; }
  void pointer_clicked(const PointerEvent&) override { ++clicked; }
};
}  // namespace

TEST(Console, RepliesOneLineToEachCommand) {
  Host h;
  ObjectId canvas = h.t.scene.create("Canvas");
  h.t.scene.get(canvas)->set_local_scale({1 / 192.0f, 1 / 192.0f, 1});
  ObjectId b = h.t.scene.create("btn_play", canvas);
  h.t.scene.get(b)->add<Image>().set_raycast_target(true);
  h.t.scene.get(b)->add<Text>().set_text("PLAY");
  auto& clicks = h.t.scene.get(b)->add<Clicks>();
  h.t.scene.launch();
  Console c(h);
  // The cases share one console and scene, so their order matters. A frame lasts 1/60 s: after 2
  // frames, 0.5 s adds 30 and reaches frame 32, and 0.01 s, shorter than a frame, still runs one
  // and reaches 33. The prefs line prints what the two pref lines before it stored.
  struct Case {
    const char* line;
    const char* reply;
  } cases[] = {
      {"frames 2", "ok frame=2 time=0.033333"},
      {"wait 0.5", "ok frame=32 time=0.533333"},
      {"wait 0.01", "ok frame=33 time=0.550000"},
      {"tap btn_play", "ok"},
      {"pref coins 350", "ok"},
      {"pref lev -7", "ok"},
      {"prefs", "{\"coins\":350,\"lev\":-7}"},
      {"find nothing_here", "null"},
      {"state", "{}"},
      {"spell CAT", "error: no letter wheel"},
      {"screenshot /tmp/x.png", "error: screenshot needs a window"},
      {"", "error: empty command"},
      {"jump", "error: unknown command jump"},
      {"frames", "error: frames takes 1 argument"},
      {"frames -1", "error: frames takes a whole number from 0 to 1000000"},
      {"frames 1e3", "error: frames takes a whole number from 0 to 1000000"},
      {"wait abc", "error: wait takes seconds from 0 to 10000"},
      {"wait nan", "error: wait takes seconds from 0 to 10000"},
      {"press nobody", "error: no active object named nobody"},
      {"drag btn_play nobody", "error: no active object named nobody"},
      {"pref lev 99999999999", "error: pref takes a key and a 32-bit whole number"},
      {"pref lev", "error: pref takes 2 arguments"},
      {"dump a b", "error: dump takes at most one object name"},
      {"restart", "error: restart is not available"},
      {"quit", "ok"},
  };
  for (const auto& k : cases) EXPECT_EQ(c.execute(k.line), k.reply) << k.line;
  // The single press comes from the tap: the refused drag delivered none, although its first name
  // exists.
  EXPECT_EQ(clicks.pressed, 1);
  EXPECT_EQ(clicks.clicked, 1);
  EXPECT_TRUE(c.quit_requested());
}

TEST(Console, FindAndDumpDescribeObjectsAsJson) {
  Host h;
  ObjectId canvas = h.t.scene.create("Canvas");
  ObjectId label = h.t.scene.create("lev_Display", canvas);
  h.t.scene.get(label)->add<Text>().set_text("LEVEL: 1");
  h.t.scene.get(label)->set_position({1, 2, 0});
  Console c(h);
  auto j = nlohmann::json::parse(c.execute("find lev_Display"));
  EXPECT_EQ(j["name"], "lev_Display");
  EXPECT_EQ(j["text"], "LEVEL: 1");
  EXPECT_EQ(j["active"], true);
  EXPECT_NEAR(j["position"][0].get<double>(), 1.0, 1e-5);
  EXPECT_FALSE(j.contains("children"));
  auto d = nlohmann::json::parse(c.execute("dump Canvas"));
  EXPECT_EQ(d["children"][0]["name"], "lev_Display");
  h.t.log.line("GOOD");
  // Reading the log also empties it, so the second call finds nothing.
  EXPECT_EQ(c.execute("log"), "[\"GOOD\"]");
  EXPECT_EQ(c.execute("log"), "[]");
}

TEST(Console, SurvivesArbitraryBytes) {
  Host h;
  Console c(h);
  // The explicit length keeps the zero byte in the string; a plain literal would end there and
  // become the valid line "frames 1".
  std::string junk[] = {"\xff\xfe", "frames \x80", std::string("frames 1\0 2", 10), "drag", "tap"};
  for (const auto& line : junk) EXPECT_EQ(c.execute(line).rfind("error: ", 0), 0u) << line;
  EXPECT_EQ(c.execute("pref \xc3 1"), "ok") << "keys are bytes; the store takes any";
  // The byte c3 opens a two-byte UTF-8 sequence that is never completed, so it is printed as the
  // replacement character U+FFFD, bytes ef bf bd.
  EXPECT_EQ(c.execute("prefs"), "{\"\xef\xbf\xbd\":1}") << "printed as valid UTF-8";
}

// A reply that names a command's words quotes at most a short, printable prefix of each.
TEST(Console, RepliesQuoteAShortPrefixOfLongWords) {
  Host h;
  Console c(h);
  // Just over a million characters with a newline at the end, tried below as a command, an object
  // name and a number.
  const std::string word = std::string(1 << 20, 'x') + "\n";
  for (const std::string& line : {word, "press " + word, "tap " + word, "drag " + word, "dump " + word,
                                  "frames " + word + " 2", word + " 1 2 3"}) {
    const std::string reply = c.execute(line);
    EXPECT_EQ(reply.rfind("error: ", 0), 0u) << reply.substr(0, 200);
    EXPECT_LT(reply.size(), 200u) << reply.substr(0, 200);
    EXPECT_EQ(reply.find('\n'), std::string::npos);
  }
  EXPECT_EQ(c.execute("jump"), "error: unknown command jump");
}
