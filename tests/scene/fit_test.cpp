// Every screen on four screen shapes, in every language of the text table, with the longest
// numbers a player meets (999,999 coins, the last level): each text is drawn inside its card,
// pill or button (or the screen), and no text, control, icon or card runs into another one drawn
// on the same layer, nor under the advert banner. Texts are measured as the renderer lays them
// out, with the game's font.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "bonus/bonus_pages.h"
#include "bonus/bonus_words.h"
#include "platform/render/text_layout.h"
#include "platform/text/utf8.h"
#include "platform/scene/scene.h"
#include "platform/services/local_store.h"
#include "platform/ui/image.h"
#include "render/baked_font.h"
#include "scene/game_fixture.h"
#include "scene/interface_texts.h"
#include "scene/screen_tour.h"

namespace {

using scene_test::Game;

// A text keeps this much room (screen pixels) from its box's edges and from other pieces.
constexpr float kClearPx = 2;

struct Box {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  bool empty() const { return x1 < x0; }
  void grow(eng::Vec2 p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  bool inside(const Box& o, float inset) const {
    return x0 >= o.x0 + inset - 0.01f && y0 >= o.y0 + inset - 0.01f && x1 <= o.x1 - inset + 0.01f &&
           y1 <= o.y1 - inset + 0.01f;
  }
  bool near(const Box& o, float gap) const {
    return x0 < o.x1 + gap && o.x0 < x1 + gap && y0 < o.y1 + gap && o.y0 < y1 + gap;
  }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "[" << b.x0 << ", " << b.y0 << ", " << b.x1 << ", " << b.y1 << "]";
}

// A rectangle of `o`'s local units on the screen, in pixels.
Box on_screen(const eng::Scene& s, const eng::GameObject& o, eng::Vec2 lo, eng::Vec2 hi) {
  Box b;
  const eng::Mat4& m = o.world_matrix();
  for (float x : {lo.x, hi.x})
    for (float y : {lo.y, hi.y}) b.grow(s.camera().world_to_screen(m.transform_point({x, y, 0})));
  return b;
}
Box rect_of(const eng::Scene& s, const eng::GameObject& o) { return on_screen(s, o, o.size() * -0.5f, o.size() * 0.5f); }

// What a text draws, as the renderer lays it out: the box of its letters' outlines (a glyph's
// quad less the distance field's padding).
Box ink_of(const eng::Scene& s, const eng::GameObject& o, const eng::Text& t) {
  eng::TextBlock block;
  eng::layout_text(baked_font(), t.drawn(), t.font_size(), t.align(), o.size(), block);
  const float pad = eng::FontAtlas::kSpread / eng::FontAtlas::kEmPixels * block.size;
  Box b;
  for (const eng::PlacedGlyph& g : block.glyphs) {
    const Box q = on_screen(s, o, {g.lo.x + pad, g.lo.y + pad}, {g.hi.x - pad, g.hi.y - pad});
    b.grow({q.x0, q.y0});
    b.grow({q.x1, q.y1});
  }
  return b;
}

struct Piece {
  std::string name;
  Box box;
  std::vector<eng::ObjectId> path;  // the piece and its ancestors, up to the root
  bool text = false;
};

// Whether `o` spans the screen's width (and, for a layer, at least half its height).
bool spans(const eng::Scene& s, const eng::GameObject& o, float height_share) {
  const Box b = rect_of(s, o);
  const eng::Vec2 screen = s.camera().screen_size();
  return b.x1 - b.x0 >= screen.x * 0.99f && b.y1 - b.y0 >= screen.y * height_share;
}
bool covers_screen(const eng::Scene& s, const eng::GameObject& o) {
  const eng::Image* img = o.get<eng::Image>();
  return img && img->raycast_target() && spans(s, o, 0.5f);
}

// Drawn pieces by layer: each layer begins at a panel or screen that covers the canvas and takes
// every tap (what is drawn before it lies under it). The board's cells, the wheel's letters and
// the prize wheel's turning face have their own layout tests.
struct Walk {
  const eng::Scene& s;
  eng::Vec2 screen;
  std::vector<std::vector<Piece>> layers{1};
  std::vector<std::string> faults;
  std::vector<eng::ObjectId> path;

  // The card, pill or button a piece sits in: its nearest ancestor with a picture, short of a
  // whole-screen layer; the screen itself when there is none.
  Box box_of(std::size_t depth) const {
    for (std::size_t i = depth; i-- > 0;) {
      const eng::GameObject* a = s.get(path[i]);
      if (!a || !a->get<eng::Image>() || spans(s, *a, 0)) continue;  // a layer, or a bar across it
      return rect_of(s, *a);
    }
    return Box{0, 0, screen.x, screen.y};
  }

  void visit(eng::ObjectId id) {
    const eng::GameObject* o = s.get(id);
    // What is not drawn: inactive, being removed, a template, or faded out (a box once closed).
    if (!o || !o->active_in_hierarchy() || o->pending_removal() || o->is_template() || o->group_alpha() <= 0) return;
    static const char* const kOwnTests[] = {"parent_cells", "letter_parent", "glow_layer", "lines_layer",
                                            "power_slots",  "_Wheel", "celebration", "hand_hint"};
    for (const char* skip : kOwnTests)
      if (o->name() == skip) return;
    if (covers_screen(s, *o)) layers.emplace_back();
    path.push_back(id);
    Piece p;
    p.name = o->name();
    const eng::Image* img = o->get<eng::Image>();
    if (const eng::Text* t = o->get<eng::Text>(); t && t->drawn().find_first_not_of(" \n") != std::string::npos) {
      p.box = ink_of(s, *o, *t);
      p.text = true;
      const Box room = box_of(path.size() - 1);
      if (!p.box.empty() && !p.box.inside(room, kClearPx))
        faults.push_back(o->name() + " \"" + t->drawn() + "\" " + to_string(p.box) + " outside its box " + to_string(room));
    } else if (img && !covers_screen(s, *o) &&
               (img->raycast_target() || img->picture().shape == eng::Picture::Shape::Icon ||
                o->name().ends_with("_card"))) {
      p.box = rect_of(s, *o);
      const Box room = box_of(path.size() - 1);
      if (!p.box.inside(room, 0))
        faults.push_back(o->name() + " " + to_string(p.box) + " outside its box " + to_string(room));
    }
    if (!p.box.empty()) {
      p.path = path;
      layers.back().push_back(std::move(p));
    }
    for (eng::ObjectId c : o->children()) visit(c);
    path.pop_back();
  }

  static std::string to_string(const Box& b) {
    std::ostringstream os;
    os << b;
    return os.str();
  }

  static bool related(const Piece& a, const Piece& b) {
    return std::find(a.path.begin(), a.path.end(), b.path.back()) != a.path.end() ||
           std::find(b.path.begin(), b.path.end(), a.path.back()) != b.path.end();
  }

  void check_apart() {
    for (const std::vector<Piece>& layer : layers)
      for (std::size_t i = 0; i < layer.size(); ++i)
        for (std::size_t j = i + 1; j < layer.size(); ++j) {
          const Piece &a = layer[i], &b = layer[j];
          if (related(a, b)) continue;
          const float gap = a.text || b.text ? kClearPx : 0;
          if (a.box.near(b.box, gap))
            faults.push_back(a.name + " " + to_string(a.box) + " runs into " + b.name + " " + to_string(b.box));
        }
  }
};

// The faults of the screen as it is drawn now, after checking that the walk reached its texts.
std::vector<std::string> faults_of(Game& g, const std::string& where) {
  Walk w{g.scene(), g.scene().camera().screen_size()};
  for (eng::ObjectId root : g.scene().roots()) w.visit(root);
  w.check_apart();
  int texts = 0;
  for (const Piece& p : w.layers.back()) texts += p.text;
  EXPECT_GE(texts, 2) << where << ": the walk found the screen's texts";
  return w.faults;
}

// The stored "lang" of each language the text table has.
std::vector<int> stored_languages() {
  std::vector<int> out;
  std::vector<game::Language> seen;
  for (int v = 1; v < 32; ++v) {
    const game::Language l = game::language_of_stored(v);
    if (std::find(seen.begin(), seen.end(), l) == seen.end()) {
      seen.push_back(l);
      out.push_back(v);
    }
  }
  return out;
}

TEST(Fit, EveryTextAndControlKeepsInsideItsBoxAndClearOfTheOthersOnEveryScreen) {
  ASSERT_TRUE(baked_font().loaded());
  for (eng::Vec2 screen : {eng::Vec2{360, 640}, eng::Vec2{390, 844}, eng::Vec2{844, 390}, eng::Vec2{960, 540}})
    for (int lang : stored_languages()) {
      SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << ", lang " << lang);
      Game g;
      g.run("pref lang " + std::to_string(lang));
      g.run("restart");
      const std::size_t last = g.lists().list_of(game::language_of_stored(lang)).size();
      g.run("pref lev " + std::to_string(last));
      g.run("pref coins 999999");
      g.run("pref power_dice 0");
      g.run("restart");
      g.host->set_screen_size(screen);
      g.frames(eng::LocalStore::kInitFrames);
      eng::GameObject* banner = g.find("ad_banner");
      ASSERT_TRUE(banner);
      for (const scene_test::TourStep& st : scene_test::screen_tour()) {
        for (const std::string& c : st.commands) EXPECT_NE(g.run(c).rfind("error", 0), 0u) << st.screen << ": " << c;
        g.run("wait 0.3");  // past a card's pop-in
        banner->set_active(true);
        for (const std::string& f : faults_of(g, st.screen)) ADD_FAILURE() << st.screen << ": " << f;
      }
      g.run("tap btn_ads_box_close");
      g.run("wait 0.5");
      // Each message of the message pill over the board, and each reason the power box gives.
      eng::GameObject* info = g.find("info");
      ASSERT_TRUE(info);
      info->set_active(true);
      for (eng::ObjectId id : info->children()) {
        eng::GameObject* message = g.scene().get(id);
        for (eng::ObjectId other : info->children()) g.scene().get(other)->set_active(other == id);
        g.frames(20);  // past its pop-in
        for (const std::string& f : faults_of(g, message->name())) ADD_FAILURE() << message->name() << ": " << f;
      }
      info->set_active(false);
      g.run("tap btn_power_0");
      g.run("wait 0.3");
      for (int i = 0; i < 4; ++i) {
        g.find("info_txt")->get<eng::Text>()->set_text(g.gui().Get_power_info(i));
        for (const std::string& f : faults_of(g, "power box")) ADD_FAILURE() << "power box, reason " << i << ": " << f;
      }
      g.run("tap btn_power_box_close");
      g.run("wait 0.5");
      for (const std::string& w : g.state()["word_list"].get<std::vector<std::string>>())
        if (!w.empty()) {
          g.run("spell " + w);
          g.run("wait 1.3");
        }
      g.run("wait 1");
      EXPECT_TRUE(g.active("btn_next"));
      banner->set_active(true);
      for (const std::string& f : faults_of(g, "level complete")) ADD_FAILURE() << "level complete: " << f;
    }
}

// The store that could not start says so under its rows, inside its card, in every shape and
// language.
TEST(Fit, TheUnavailableStoresNoteKeepsInsideItsCard) {
  ASSERT_TRUE(baked_font().loaded());
  for (eng::Vec2 screen : {eng::Vec2{360, 640}, eng::Vec2{390, 844}, eng::Vec2{844, 390}, eng::Vec2{960, 540}})
    for (int lang : stored_languages()) {
      SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << ", lang " << lang);
      Game g;
      g.run("pref lang " + std::to_string(lang));
      g.run("restart");
      ASSERT_EQ(g.run("service store-init-fail AppNotKnown"), "ok");
      g.host->set_screen_size(screen);
      g.frames(eng::LocalStore::kInitFrames);
      ASSERT_NE(g.state()["store"]["note"], "");
      ASSERT_EQ(g.run("tap btn_store"), "ok");
      g.run("wait 0.3");
      for (const std::string& f : faults_of(g, "store unavailable")) ADD_FAILURE() << f;
    }
}

// Stores `n` bonus words of five letters as found on the level on the board, as the jar keeps
// them; returns them in the order found.
std::vector<std::string> store_found_words(Game& g, int n) {
  auto& bonus = *g.scene().component<game::bonus_words>(g.host->roots().game_manager);
  const game::WordDictionary* dict = bonus.dictionary();
  std::vector<std::string> words;
  if (!dict) return words;
  eng::PrefStore& prefs = g.prefs();  // set together and saved once, as one save of the jar would
  prefs.set("bonus_main_level", g.data().built_record() + 1);
  prefs.set("bonus_main_lang", g.data().lang);
  for (int32_t i = 0; i < dict->size() && static_cast<int>(words.size()) < n; ++i) {
    const std::string word(dict->word(i));
    if (text::decode(word).value_or(U"").size() != 5) continue;
    prefs.set("bonus_main_" + std::to_string(words.size()), i);
    words.push_back(word);
  }
  prefs.set("bonus_main_n", static_cast<int32_t>(words.size()));
  EXPECT_TRUE(prefs.save());
  return words;
}

// Any number of bonus words stays inside the panel's card, a page at a time: none, one, a page
// and a bit, 40 and 156 (the counts that once spilt over the card's title and the screen).
TEST(Fit, TheBonusPanelShowsAnyNumberOfWordsInsideItsCardAPageAtATime) {
  ASSERT_TRUE(baked_font().loaded());
  for (eng::Vec2 screen : {eng::Vec2{360, 640}, eng::Vec2{390, 844}, eng::Vec2{844, 390}})
    for (int lang : stored_languages())
      for (int n : {0, 1, 22, 40, 156}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << ", lang " << lang << ", " << n << " words");
        Game g;
        g.run("pref lang " + std::to_string(lang));
        g.run("restart");
        g.host->set_screen_size(screen);
        g.play();
        const std::vector<std::string> stored = store_found_words(g, n);
        ASSERT_EQ(static_cast<int>(stored.size()), n);
        g.run("restart");  // read from the store, as after a relaunch
        g.host->set_screen_size(screen);
        g.play();
        ASSERT_EQ(g.run("tap btn_bonus"), "ok");
        g.run("wait 0.3");
        auto& pages = *g.scene().component<game::bonus_pages>(g.scene().find("bonus_card"));
        const int per = static_cast<int>(pages.slots.size());
        EXPECT_EQ(pages.pages(), std::max(1, (n + per - 1) / per));
        EXPECT_EQ(g.active("bonus_none"), n == 0);
        EXPECT_EQ(g.active("bonus_page"), n > per);
        // Every page in turn: its words in the order found, each inside the card, clear of the
        // title, the close button, the pager and each other.
        std::vector<std::string> seen;
        for (int page = 0; page < pages.pages(); ++page) {
          if (page > 0) {
            ASSERT_EQ(g.run("tap btn_bonus_next"), "ok") << page;
          }
          EXPECT_EQ(g.text("bonus_page"), std::to_string(page + 1) + "/" + std::to_string(pages.pages()));
          EXPECT_EQ(g.active("btn_bonus_prev"), page > 0);
          EXPECT_EQ(g.active("btn_bonus_next"), page + 1 < pages.pages());
          for (int i = 0; i < per; ++i)
            if (g.active("bonus_word_" + std::to_string(i))) seen.push_back(g.text("bonus_word_" + std::to_string(i)));
          for (const std::string& f : faults_of(g, "bonus panel")) ADD_FAILURE() << "page " << page + 1 << ": " << f;
        }
        EXPECT_EQ(seen, stored);
        if (pages.pages() > 1) {
          ASSERT_EQ(g.run("tap btn_bonus_prev"), "ok");
          EXPECT_EQ(pages.page(), pages.pages() - 2);
        }
        // Closed and opened again, it starts from the first page.
        g.run("tap btn_bonus_close");
        g.run("tap btn_bonus");
        EXPECT_EQ(pages.page(), 0);
      }
}

}  // namespace

// The Settings card laid out from its rows: with 1 to 7 rows (new switches and buttons among the
// game's own) every caption, switch and button stays inside the card, clear of the others and of
// the title, on three phone shapes; a new on/off row works from its one table row.
TEST(Fit, TheSettingsCardFitsAnyNumberOfRows) {
  ASSERT_TRUE(baked_font().loaded());
  using Kind = game::SettingRow::Kind;
  static constexpr game::SettingRow kPool[] = {
      {"btn_left_handed", "left_handed", "left_handed", "settings.music", Kind::Switch, "toggle_setting"},
      game::kSettingRows[0],
      game::kSettingRows[1],
      game::kSettingRows[2],
      {"btn_hints", "hints", "hints", "settings.sounds", Kind::Switch, "toggle_setting"},
      {"btn_more", "more", nullptr, "settings.licences", Kind::Button, "Show_P_notices"},
      {"btn_vibrate", "vibrate", "vibrate", "settings.music", Kind::Switch, "toggle_setting"},
  };
  for (std::size_t n = 1; n <= std::size(kPool); ++n) {
    Game g([n](game::GameOptions& o) { o.settings_rows = std::span(kPool, n); });
    g.run("tap btn_lang_close");
    for (eng::Vec2 screen : {eng::Vec2{360, 640}, eng::Vec2{390, 844}, eng::Vec2{844, 390}}) {
      SCOPED_TRACE(testing::Message() << n << " rows, " << screen.x << "x" << screen.y);
      g.host->set_screen_size(screen);
      ASSERT_EQ(g.run("tap btn_settings"), "ok");
      g.run("wait 0.3");  // past the card's pop-in
      for (std::size_t i = 0; i < n; ++i) EXPECT_TRUE(g.active(kPool[i].name)) << kPool[i].name;
      for (const std::string& f : faults_of(g, "settings")) ADD_FAILURE() << f;
      g.run("tap btn_settings_close");
    }
  }
  // The new row's switch: off while its key is absent, on and stored at a tap.
  Game g([](game::GameOptions& o) { o.settings_rows = std::span(kPool, 2); });
  g.run("tap btn_lang_close");
  g.run("tap btn_settings");
  EXPECT_TRUE(g.active("left_handed_off"));
  ASSERT_EQ(g.run("tap btn_left_handed"), "ok");
  EXPECT_EQ(g.prefs().get("left_handed"), 1);
  EXPECT_TRUE(g.active("left_handed_on"));
  EXPECT_FALSE(g.active("left_handed_off"));
}
