// The screens on any screen shape: every control a finger must hit has a hit area of at least
// 44 x 44 CSS px on a 360 x 640 phone (read from the console's "hit" rectangles, as a script
// would), the play screen uses a tall screen's whole height and puts the board and the wheel side
// by side on a wide one, a resize lays everything out again at once, and a wheel of up to eight
// letters keeps a clear gap between neighbouring buttons.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/scene/pointer_input.h"
#include "scene/game_fixture.h"
#include "scene/screen_layout.h"

namespace {

using scene_test::Game;

constexpr float kMinTouchPx = 44;

struct ScreenBox {
  float x0, y0, x1, y1;
  float w() const { return x1 - x0; }
  float h() const { return y1 - y0; }
  float cx() const { return (x0 + x1) * 0.5f; }
  float cy() const { return (y0 + y1) * 0.5f; }
};

bool overlap(const ScreenBox& a, const ScreenBox& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

ScreenBox hit_of(Game& g, const std::string& name) {
  const nlohmann::json j = nlohmann::json::parse(g.run("find " + name));
  EXPECT_TRUE(j.contains("hit")) << name << " takes no pointer";
  if (!j.contains("hit")) return {0, 0, 0, 0};
  return {j["hit"][0], j["hit"][1], j["hit"][2], j["hit"][3]};
}

// Every active object in the dump that takes the pointer, except whole-screen layers (backdrops,
// the home screen, the tap-blocking panel, full-screen adverts) and the board's cells (their size
// is the board's: an eight-column board has narrower cells).
void collect_controls(const nlohmann::json& o, eng::Vec2 screen, std::vector<std::pair<std::string, ScreenBox>>& out) {
  if (!o.value("active", false)) return;
  if (o.contains("hit")) {
    const ScreenBox b{o["hit"][0], o["hit"][1], o["hit"][2], o["hit"][3]};
    const bool whole_screen = b.w() >= screen.x * 0.9f && b.h() >= screen.y * 0.5f;
    const std::string tag = o.value("tag", "");
    if (!whole_screen && tag != "cell_on" && tag != "cell_off") out.emplace_back(o.value("name", ""), b);
  }
  if (o.contains("children"))
    for (const auto& c : o["children"]) collect_controls(c, screen, out);
}

// Dumps the scene and checks each control's hit area; returns how many it checked.
int expect_controls_touchable(Game& g, const std::string& screen_name) {
  const eng::Vec2 screen = g.scene().camera().screen_size();
  std::vector<std::pair<std::string, ScreenBox>> controls;
  for (const auto& root : nlohmann::json::parse(g.run("dump"))) collect_controls(root, screen, controls);
  for (const auto& [name, b] : controls) {
    EXPECT_GE(b.w(), kMinTouchPx - 0.01f) << screen_name << ": " << name << " is " << b.w() << " px wide";
    EXPECT_GE(b.h(), kMinTouchPx - 0.01f) << screen_name << ": " << name << " is " << b.h() << " px tall";
  }
  return static_cast<int>(controls.size());
}

void at_screen(Game& g, float w, float h) { g.host->set_screen_size({w, h}); }

TEST(TouchTargets, EveryControlOfEveryScreenIsAtLeast44PxOnA360x640Phone) {
  Game g;
  at_screen(g, 360, 640);
  g.run("pref lev 25");  // every power and the prize wheel open
  g.run("pref lang 1");
  g.run("restart");
  at_screen(g, 360, 640);
  g.frames(2);
  struct Step {
    const char* screen;
    std::vector<std::string> open, close;
    const char* must_have;  // a control the screen shows, so the walk saw it
  };
  const std::vector<Step> steps = {
      {"home and rate prompt", {}, {}, "btn_rate_go"},
      {"language", {"tap btn_lang"}, {"tap btn_lang_close"}, "btn_tr"},
      {"settings", {"tap btn_settings"}, {"tap btn_settings_close"}, "btn_music"},
      {"store", {"tap btn_store"}, {}, "pack_10000"},
      {"payment sheet", {"tap pack_1000", "frames 2"}, {"tap btn_sheet_cancel", "frames 2", "tap btn_store_close"},
       "btn_sheet_buy"},
      {"prize wheel", {"tap btn_wheel"}, {"tap btn_wheel_close"}, "btn_wheel_close"},
      {"play", {"tap btn_play", "wait 1"}, {}, "btn_power_3"},
      {"power box", {"pref power_dice 0", "tap btn_power_0", "frames 2"}, {"tap btn_power_box_close", "wait 0.5"},
       "Buy_btn"},
      {"advert offer", {"tap btn_ads_offer", "frames 2"}, {"tap btn_ads_box_close", "wait 0.5"}, "btn_watch_ad"},
  };
  for (const Step& st : steps) {
    for (const std::string& c : st.open) g.run(c);
    g.run("wait 0.3");  // past a card's pop-in
    EXPECT_TRUE(g.active(st.must_have)) << st.screen << ": " << st.must_have << " not shown";
    EXPECT_GT(expect_controls_touchable(g, st.screen), 0) << st.screen;
    for (const std::string& c : st.close) g.run(c);
  }
  // The level-complete panel: every word of the level spelled.
  for (const std::string& w : g.state()["word_list"].get<std::vector<std::string>>())
    if (!w.empty()) {
      EXPECT_EQ(g.run("spell " + w), "ok") << w;
      g.run("wait 1.3");  // past the found word's reveal
    }
  g.run("wait 1");
  ASSERT_TRUE(g.active("btn_next")) << g.state().dump();
  expect_controls_touchable(g, "level complete");
  // The full-screen adverts and the banner, shown as their network shows them.
  for (const char* name : {"ad_banner", "ad_interstitial", "ad_rewarded"}) {
    eng::GameObject* ad = g.find(name);
    ASSERT_TRUE(ad) << name;
    ad->set_active(true);
    for (eng::ObjectId kid : ad->children())
      if (eng::GameObject* k = g.scene().get(kid)) k->set_active(true);
    expect_controls_touchable(g, name);
    ad->set_active(false);
  }
}

// The wheel's letters and the board's extent on the screen, from their hit areas.
struct PlayGeometry {
  ScreenBox board{1e9f, 1e9f, -1e9f, -1e9f};
  ScreenBox ring{1e9f, 1e9f, -1e9f, -1e9f};
  ScreenBox home, coins;
  float smallest_letter = 1e9f;
};

void grow(ScreenBox& b, const ScreenBox& r) {
  b = {std::min(b.x0, r.x0), std::min(b.y0, r.y0), std::max(b.x1, r.x1), std::max(b.y1, r.y1)};
}

PlayGeometry play_geometry(Game& g) {
  PlayGeometry p;
  const eng::Scene& s = g.scene();
  auto box = [&s](eng::ObjectId id) {
    const eng::Rect r = eng::hit_rect(s, *s.get(id));
    return ScreenBox{r.x0, r.y0, r.x1, r.y1};
  };
  for (eng::ObjectId id : s.find_all_with_tag("cell_on")) grow(p.board, box(id));
  for (std::size_t i = 0; i < g.state()["letters"].size(); ++i) {
    const ScreenBox l = hit_of(g, "L_" + std::to_string(i));
    grow(p.ring, l);
    p.smallest_letter = std::min({p.smallest_letter, l.w(), l.h()});
  }
  p.home = hit_of(g, "btn_home");
  p.coins = box(s.find("coin_pill"));
  return p;
}

Game playing(float w, float h, int level = 1226) {
  Game g;
  g.run("pref lang 1");
  g.run("pref lev " + std::to_string(level));
  g.run("restart");
  at_screen(g, w, h);
  g.play();
  g.run("wait 1");
  return g;
}

TEST(ScreenLayout, PortraitPutsTheBoardAboveTheWheelAndUsesTheWholeHeight) {
  for (eng::Vec2 screen : {eng::Vec2{390, 844}, eng::Vec2{360, 640}}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    Game g = playing(screen.x, screen.y);
    const PlayGeometry p = play_geometry(g);
    EXPECT_GT(p.board.y0, p.ring.y1);                    // the board above the wheel
    EXPECT_LT(p.ring.y0, screen.y * 0.2f);               // the wheel in the bottom fifth...
    EXPECT_GT(p.board.y1, screen.y * 0.6f);              // ...and the board reaching the upper part
    EXPECT_GT(p.home.y1, screen.y - 20);                 // the top bar at the top edge
    EXPECT_LT(p.home.x0, 15);                            // home at the left edge, coins at the right
    EXPECT_GT(p.coins.x1, screen.x - 15);
    EXPECT_GE(p.smallest_letter, kMinTouchPx);
  }
}

TEST(ScreenLayout, LandscapePutsTheBoardAndTheWheelSideBySide) {
  Game g = playing(844, 390);
  const PlayGeometry p = play_geometry(g);
  EXPECT_LT(p.board.x1, p.ring.x0);                          // board on the left, wheel on the right
  EXPECT_TRUE(p.board.y0 < p.ring.y1 && p.ring.y0 < p.board.y1);  // at the same height
  EXPECT_GT(p.board.w(), 844 * 0.25f);                       // each with a good share of the width
  EXPECT_GT(p.ring.w(), 844 * 0.2f);
  EXPECT_GE(p.smallest_letter, kMinTouchPx + 5);             // not 28 px as a letterboxed column
  EXPECT_GT(p.coins.x1, 844 - 15);
  for (const char* control : {"btn_power_0", "btn_power_2", "btn_shuffle", "btn_ads_offer"}) {
    const ScreenBox b = hit_of(g, control);
    EXPECT_TRUE(b.x0 >= 0 && b.x1 <= 844 && b.y0 >= 0 && b.y1 <= 390) << control << " off the screen";
    EXPECT_FALSE(overlap(b, p.board)) << control << " over the board";
  }
  // On its side too a finger finds every control of the play screen and of the adverts.
  for (const char* control : {"btn_home", "btn_power_0", "btn_shuffle", "btn_ads_offer", "btn_ad_close", "btn_ad_skip"}) {
    const ScreenBox b = hit_of(g, control);
    EXPECT_GE(std::min(b.w(), b.h()), kMinTouchPx) << control;
    EXPECT_TRUE(b.y0 >= 0 && b.y1 <= 390) << control << " off the screen";
  }
}

TEST(ScreenLayout, AResizeLaysOutAgainAtOnceAndComesBackTheSame) {
  Game g = playing(360, 640, 1);
  const ScreenBox before = hit_of(g, "L_0"), home_before = hit_of(g, "btn_home");
  at_screen(g, 844, 390);  // no frame stepped: the layout is there before any drawing
  const PlayGeometry wide = play_geometry(g);
  EXPECT_LT(wide.board.x1, wide.ring.x0);
  EXPECT_GT(wide.home.y1, 390 - 20);
  at_screen(g, 360, 640);
  const ScreenBox after = hit_of(g, "L_0"), home_after = hit_of(g, "btn_home");
  EXPECT_NEAR(after.cx(), before.cx(), 0.01f);
  EXPECT_NEAR(after.cy(), before.cy(), 0.01f);
  EXPECT_NEAR(home_after.cy(), home_before.cy(), 0.01f);
}

TEST(ScreenLayout, PanelsFitAShortScreen) {
  Game g;
  g.run("pref lev 25");
  g.run("pref lang 1");
  g.run("restart");
  at_screen(g, 844, 390);
  for (const char* open : {"tap btn_wheel", "tap btn_store", "tap btn_settings"}) {
    g.run(open);
    g.run("wait 0.5");  // past the pop-in
    for (const char* close : {"btn_wheel_close", "btn_store_close", "btn_settings_close"}) {
      if (!g.active(close)) continue;
      const ScreenBox b = hit_of(g, close);
      EXPECT_TRUE(b.y1 <= 390 && b.y0 >= 0 && b.x1 <= 844) << close << " off the screen";
      g.run(std::string("tap ") + close);
    }
  }
}

TEST(ScreenLayout, NoLetterReachesTheTopFifthWhereAFullScreenAdvertKeepsItsClose) {
  for (eng::Vec2 screen : {eng::Vec2{390, 844}, eng::Vec2{360, 640}, eng::Vec2{844, 390}}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    Game g = playing(screen.x, screen.y);
    EXPECT_LT(play_geometry(g).ring.y1, screen.y * 0.8f);
  }
}

TEST(LetterWheel, NeighboursKeepAClearGapFromThreeToEightLetters) {
  Game g;
  g.play();
  for (const char* word : {"ABC", "ABCD", "ABCDE", "ABCDEF", "ABCDEFG", "ABCDEFGH"}) {
    g.data().clear_old_cells();
    g.frames(1);
    g.data().Genrate_Letter_circle(word);
    const std::vector<eng::ObjectId>& buttons = g.data()._list_letters;
    ASSERT_EQ(buttons.size(), std::strlen(word));
    const eng::Vec3 centre = g.scene().get(g.data().letter_parent)->position();
    float radius = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const eng::GameObject* a = g.scene().get(buttons[i]);
      const eng::GameObject* b = g.scene().get(buttons[(i + 1) % buttons.size()]);
      const eng::Vec3 p = a->position(), q = b->position();
      const float width = a->size().x / eng::Camera::kPanelPerWorld;  // world units
      const float gap = std::hypot(p.x - q.x, p.y - q.y) - width;
      EXPECT_GE(gap, 0.15f * width) << word << ": letters " << i << " and " << (i + 1) % buttons.size();
      const float r = std::hypot(p.x - centre.x, p.y - centre.y);
      if (radius < 0) radius = r;
      EXPECT_NEAR(r, radius, 1e-4f) << word << ": every letter on one circle";
    }
  }
}

}  // namespace
