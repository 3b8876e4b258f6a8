// Purchases and level ends on a disk that fills up at each moment of their saves in turn. After
// the next launch, with room again, the balance is the old one or the new one: never paid twice,
// never lost (a payment whose credit did not reach the disk is delivered again), and no
// temporary file is left behind.
#include <filesystem>
#include <string>

#include "platform/services/local_store.h"
#include "platform/time/wait.h"
#include "scene/full_disk_files.h"
#include "scene/game_fixture.h"

namespace {

using scene_test::FullDiskFiles;
using scene_test::Game;

int leftover_temporary_files(const std::string& dir) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) n += e.path().extension() == ".tmp";
  return n;
}

TEST(FullDisk, APurchaseIsCreditedOnceOrNotTakenWhicheverChangeFails) {
  bool declined_seen = false, later_seen = false;
  for (int n = 1;; ++n) {
    SCOPED_TRACE("change " + std::to_string(n) + " of the purchase fails");
    FullDiskFiles files;
    Game g([&files](game::GameOptions& o) { o.files = &files; });
    ASSERT_EQ(g.run("tap btn_lang_close"), "ok");
    ASSERT_EQ(g.run("tap btn_store"), "ok");
    g.frames(eng::LocalStore::kInitFrames);
    ASSERT_EQ(g.run("tap pack_1000"), "ok");
    files.fail_at = files.changes + n;
    ASSERT_EQ(g.run("tap btn_sheet_buy"), "ok");
    const bool hit = files.failed();
    const int32_t credited = g.prefs().get("coins");
    const bool credit_unsaved = g.logged_part("ProcessPurchase: the credit could not be saved");
    // The player is told exactly when the purchase waits for the next launch.
    EXPECT_EQ(g.active("info_" + std::to_string(game::GUI_Manager::kInfoPurchaseLater)), credit_unsaved);
    if (credited == 200) {
      EXPECT_TRUE(g.logged_part("could not be recorded; nothing was charged"));
      declined_seen = true;
    }
    later_seen = later_seen || credit_unsaved;
    EXPECT_EQ(leftover_temporary_files(g.dir.path), 0);

    files.fail_at = -1;
    for (int launch = 0; launch < 2; ++launch) {
      g.launch(false);
      g.frames(eng::LocalStore::kInitFrames);
      EXPECT_EQ(g.prefs().get("coins"), credited) << "launch " << launch;
      EXPECT_EQ(g.state()["store"]["unacknowledged"], 0);
    }
    if (!hit) break;  // past the purchase's last change
  }
  EXPECT_TRUE(declined_seen && later_seen);
}

TEST(FullDisk, ALevelsPayIsSavedWithItsMarkOrNotAtAll) {
  for (int n = 1;; ++n) {
    SCOPED_TRACE("change " + std::to_string(n) + " of the pay fails");
    FullDiskFiles files;
    Game g([&files](game::GameOptions& o) { o.files = &files; });
    g.play();
    const std::vector<std::string> words = g.data().word_list;
    for (const std::string& w : words) {
      ASSERT_EQ(g.run("spell " + w), "ok");
      g.frames(static_cast<int>(eng::wait_frames(1.2f)));
    }
    ASSERT_TRUE(g.active("Lev_panel"));
    files.fail_at = files.changes + n;
    g.frames(static_cast<int>(eng::wait_frames(3.0f)));
    const bool hit = files.failed();
    EXPECT_EQ(leftover_temporary_files(g.dir.path), 0);
    files.fail_at = -1;
    g.launch(false);  // quit on the level-complete panel
    const int32_t pay = 10 * static_cast<int32_t>(words.size());
    const auto s = g.state();
    if (g.prefs().get("coins") == 200) {
      EXPECT_EQ(g.prefs().get("lev"), 1);  // the pay is still to come
    } else {
      EXPECT_EQ(g.prefs().get("coins"), 200 + pay);
      EXPECT_EQ(g.prefs().get("lev"), 2);  // paid: the next level, never the same pay again
    }
    if (!hit) {
      EXPECT_EQ(g.prefs().get("coins"), 200 + pay);
      break;
    }
  }
}

}  // namespace
