// The letter-grid input (games_manager4) in its own scene, driven from the console as the
// headless front end drives it: highlights, the collected names and positions, the marker and
// the rubber-band line, the enter sound and the operations the scene's buttons may call.
#include <gtest/gtest.h>

#include "economy/active_move.h"
#include "entry/games_manager4.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/polyline.h"
#include "scene/game_fixture.h"
#include "scene/theme.h"

namespace {

using scene_test::Game;
namespace we = theme::word_entry;

struct Grid : Game {
  Grid() : Game(Tweak([](game::GameOptions& o) { o.scene = game::GameOptions::kGridScene; })) {}
  eng::Image& image(const std::string& name) { return *find(name)->get<eng::Image>(); }
  eng::Color shadow(const std::string& name) { return find(name)->get<eng::Shadow>()->effect_color(); }
  eng::Color letter(const std::string& name) { return find(name)->child_object(0)->get<eng::Text>()->color(); }
  eng::AudioSource& move_sound() { return *find("move")->get<eng::AudioSource>(); }
  const game::games_manager4::Shared& shared() { return *host->grid().shared; }
};

TEST(GridInput, PressDragBackAndOnCollectsNamesPositionsAndColours) {
  Grid g;
  EXPECT_EQ(g.state(), (nlohmann::json{{"scene", "grid"}, {"frame", 1}, {"words", ""}, {"pos_letter", 0}, {"pressed", false}}));
  ASSERT_EQ(g.run("press A"), "ok");
  g.run("frames 1");
  EXPECT_EQ(g.state()["pressed"], true);
  for (const char* name : {"B", "A", "C"}) ASSERT_EQ(g.run(std::string("move ") + name), "ok");
  ASSERT_EQ(g.run("release"), "ok");
  const nlohmann::json s = g.state();
  EXPECT_EQ(s["words"], "A-B-C");
  EXPECT_EQ(s["pos_letter"], 4);
  EXPECT_EQ(s["pressed"], false);
  std::vector<eng::Vec3> expected;
  for (const char* name : {"A", "B", "A", "C"}) expected.push_back(g.find(name)->position());
  EXPECT_EQ(g.shared().pos_letter, expected);
  for (const char* name : {"A", "B", "C"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(g.image(name).color(), we::kButtonOn);
    EXPECT_EQ(g.shadow(name), we::kShadowOn);
    EXPECT_EQ(g.letter(name), we::kLetterOn);
  }
  EXPECT_EQ(g.image("D").color(), theme::kLetterButton);
  EXPECT_EQ(g.letter("D"), theme::kLetterText);
  // A second gesture adds to what was touched, its first name kept apart from the last.
  g.run("press D");
  g.run("frames 1");
  g.run("release");
  EXPECT_EQ(g.state()["words"], "A-B-C-D");
  EXPECT_EQ(g.state()["pos_letter"], 5);
}

TEST(GridInput, MarkerAndLineFollowTheFingerDuringAPress) {
  Grid g;
  eng::GameObject& marker = *g.find("mouse")->child_object(0);
  const auto& line = *g.find("Line")->get<eng::Polyline>();
  EXPECT_FALSE(marker.active_self());
  g.run("press A");
  g.run("frames 1");
  const eng::Vec3 a = g.find("A")->position();
  EXPECT_TRUE(marker.active_self());
  EXPECT_NEAR(line.points()[0].x, a.x, 1e-4);
  EXPECT_NEAR(line.points()[0].y, a.y, 1e-4);
  EXPECT_EQ(g.find("Line")->local_position(), g.find("A")->local_position());
  g.run("move E");
  g.run("frames 1");
  const eng::Vec3 e = g.find("E")->position();
  EXPECT_NEAR(g.find("mouse")->position().x, e.x, 1e-4);
  EXPECT_NEAR(g.find("mouse")->position().y, e.y, 1e-4);
  EXPECT_NEAR(line.points()[1].x, e.x, 1e-4);
  EXPECT_NEAR(line.points()[1].y, e.y, 1e-4);
  EXPECT_NEAR(line.points()[0].x, a.x, 1e-4) << "the line starts where the press was";
  g.run("release");
  g.run("frames 1");
  EXPECT_FALSE(marker.active_self());
  // An idle grid moves nothing: no frame is busy.
  g.run("frames 2");
  EXPECT_FALSE(g.scene().busy());
}

TEST(GridInput, EnterSoundOnlyWithMusicPlayAndStoppedOnLeaving) {
  Grid g;
  g.move_sound().play();
  g.run("press A");
  g.run("move B");  // leaving A stops it; entering B does not start it
  EXPECT_FALSE(g.move_sound().is_playing()) << "\"music_play\" absent";
  EXPECT_EQ(g.state()["words"], "A-B");
  g.run("release");
  g.run("pref music_play 2");
  g.run("press A");
  g.run("move B");
  EXPECT_FALSE(g.move_sound().is_playing()) << "\"music_play\" not 1";
  g.run("release");
  g.run("pref music_play 1");
  g.run("press C");
  g.run("move D");
  EXPECT_TRUE(g.move_sound().is_playing());
  EXPECT_EQ(g.move_sound().last_started(), g.move_sound().clip()->name);
  g.run("release");
  g.run("move title");  // leaving D with no press in progress stops it as well
  EXPECT_FALSE(g.move_sound().is_playing());
}

TEST(GridInput, OperationsForTheSceneButtons) {
  Grid g;
  auto& input = *g.find("A")->get<game::games_manager4>();
  input.enable_buuton("C");
  EXPECT_EQ(g.find("C")->size(), (eng::Vec2{100, 100}));
  input.enable_buuton("A-B-F");
  EXPECT_EQ(g.find("F")->size(), (eng::Vec2{100, 100}));
  EXPECT_NE(g.find("B")->size(), (eng::Vec2{100, 100}));
  input.enable_buuton("A-nothing");  // a name the scene lacks: one line, nothing resized
  EXPECT_TRUE(g.scene().log().contains("enable_buuton: no object named \"nothing\""));
  input.enable_images();
  for (int k = 1; k <= 7; ++k) EXPECT_FALSE(g.image("img" + std::to_string(k)).enabled()) << k;
  EXPECT_TRUE(g.image("A").enabled());
  g.scene().log().clear();
  EXPECT_TRUE(input.call("return_node"));
  EXPECT_TRUE(g.scene().log().contains("*"));
  // move_active switches on the active_move of the nearest ancestor that has one.
  auto& mover = g.find("grid")->add<game::active_move>();
  mover.set_enabled(false);
  EXPECT_TRUE(input.call("move_active"));
  EXPECT_TRUE(mover.enabled());
  EXPECT_TRUE(input.call("level_end"));
  EXPECT_TRUE(input.call("animation_end"));
}

TEST(GridInput, ARestartStartsFromNothing) {
  Grid g;
  g.run("press A");
  g.run("move B");
  g.run("release");
  ASSERT_EQ(g.run("restart"), "ok");
  EXPECT_EQ(g.state()["words"], "");
  EXPECT_EQ(g.state()["pos_letter"], 0);
  EXPECT_EQ(g.image("A").color(), theme::kLetterButton);
}

}  // namespace
