// Saves that fail on a full disk: the player is told while they fail, the coin store sells
// nothing meanwhile, and what was shown as banked reaches the disk once there is room again,
// by a timed retry or at the latest when the game quits.
#include <string>

#include "flow/save_watch.h"
#include "platform/services/local_store.h"
#include "platform/time/wait.h"
#include "scene/full_disk_files.h"
#include "scene/game_fixture.h"

namespace {

using scene_test::FullDiskFiles;
using scene_test::Game;

int frames_of(float seconds) { return static_cast<int>(eng::wait_frames(seconds)); }

// The music switch, flipped through the settings card: one change and its save.
void flip_music(Game& g) {
  ASSERT_EQ(g.run("tap btn_settings"), "ok");
  ASSERT_EQ(g.run("tap btn_music"), "ok");
  ASSERT_EQ(g.run("tap btn_settings_close"), "ok");
}

TEST(FailingSaves, TheNoticeStaysWhileSavesFailTheStoreRefusesAndARetryBanksTheChange) {
  FullDiskFiles files;
  Game g([&files](game::GameOptions& o) { o.files = &files; });
  ASSERT_EQ(g.run("tap btn_lang_close"), "ok");
  g.frames(eng::LocalStore::kInitFrames);
  EXPECT_FALSE(g.state()["saves"]["notice"].get<bool>());

  files.full = true;
  flip_music(g);
  g.frames(1);
  EXPECT_EQ(g.prefs().get("music"), 0);
  EXPECT_TRUE(g.state()["saves"]["failing"].get<bool>());
  EXPECT_TRUE(g.active("save_notice"));
  EXPECT_EQ(g.text("save_notice_text"), "Progress cannot be saved");

  // The store does not open its sheet while nothing it sells could be kept.
  ASSERT_EQ(g.run("tap btn_store"), "ok");
  ASSERT_EQ(g.run("tap pack_1000"), "ok");
  EXPECT_FALSE(g.state()["store"]["sheet"].get<bool>());
  EXPECT_TRUE(g.logged_part("store: not selling while progress cannot be saved"));
  EXPECT_TRUE(g.active("save_notice"));

  // Retries on a disk still full change nothing and log nothing more.
  const std::size_t lines = g.host->log().recorded().size();
  g.frames(frames_of(3 * game::save_watch::kRetrySeconds));
  EXPECT_TRUE(g.active("save_notice"));
  EXPECT_EQ(g.host->log().recorded().size(), lines);

  // Room again: the next retry saves, the notice goes and the store sells.
  files.full = false;
  g.frames(frames_of(game::save_watch::kRetrySeconds + 0.5f));
  EXPECT_FALSE(g.state()["saves"]["failing"].get<bool>());
  EXPECT_FALSE(g.active("save_notice"));
  ASSERT_EQ(g.run("tap pack_1000"), "ok");
  EXPECT_TRUE(g.state()["store"]["sheet"].get<bool>());

  g.launch(false);
  EXPECT_EQ(g.prefs().get("music"), 0);
}

TEST(FailingSaves, AChangeLeftByFailedSavesIsSavedAtQuit) {
  FullDiskFiles files;
  Game g([&files](game::GameOptions& o) { o.files = &files; });
  ASSERT_EQ(g.run("tap btn_lang_close"), "ok");
  files.full = true;
  flip_music(g);
  files.full = false;
  g.launch(false);  // the game quits with no frame in between, and starts again
  EXPECT_EQ(g.prefs().get("music"), 0);
  EXPECT_FALSE(g.state()["saves"]["notice"].get<bool>());
}

}  // namespace
