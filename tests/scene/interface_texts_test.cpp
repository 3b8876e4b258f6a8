// The interface in the player's language through the real scene: what each held text draws in
// English and Turkish, the language buttons switching every screen at once, a launch drawing the
// stored language from its first frame, every drawn text a row of the table or the level's content, and the power
// box's "/n" drawn as a line break while the game keeps its own text.
#include <set>

#include "platform/render/font_atlas.h"
#include "platform/services/local_store.h"
#include "platform/text/utf8.h"
#include "platform/test_scene.h"
#include "scene/game_fixture.h"
#include "scene/interface_language.h"
#include "scene/screen_tour.h"

namespace {

using game::InterfaceTexts;
using game::Language;
using scene_test::Game;

const InterfaceTexts& texts(Game& g) {
  return g.scene().component<game::interface_language>(g.host->roots().gui)->texts();
}

// What the object named `name` (or its child named `child`) draws.
std::string drawn(Game& g, const std::string& name, const std::string& child = "") {
  eng::GameObject* o = g.find(name);
  if (o && !child.empty()) {
    eng::GameObject* found = nullptr;
    for (eng::ObjectId c : o->children())
      if (eng::GameObject* co = g.scene().get(c); co && co->name() == child) found = co;
    o = found;
  }
  const eng::Text* t = o ? o->get<eng::Text>() : nullptr;
  return t ? t->drawn() : "<no text " + name + "/" + child + ">";
}

// Every text element of the scene, active or not, depth first.
void each_text(eng::Scene& s, eng::ObjectId id, const std::function<void(const eng::GameObject&, const eng::Text&)>& f) {
  const eng::GameObject* o = s.get(id);
  if (!o) return;
  if (const eng::Text* t = o->get<eng::Text>()) f(*o, *t);
  for (eng::ObjectId c : o->children()) each_text(s, c, f);
}
void each_text(Game& g, const std::function<void(const eng::GameObject&, const eng::Text&)>& f) {
  for (eng::ObjectId root : g.scene().roots()) each_text(g.scene(), root, f);
}

// Words the player reads: anything but numbers, prices and symbols.
bool has_words(const std::string& s) {
  int letters = 0;
  for (unsigned char c : s) letters += std::isalpha(c) != 0;
  return letters >= 2;
}

TEST(InterfaceTexts, DrawEachHeldTextInTheChosenLanguage) {
  struct Case {
    const char* held;
    const char* english;
    const char* turkish;
  };
  const Case cases[] = {
      {"PLAY", "PLAY", "OYNA"},
      {"LOCKED /n NEED LEVEL UP 5", "LOCKED\nNEED LEVEL UP 5", "KİLİTLİ\n5. SEVİYEDE AÇILIR"},
      {"LEVEL: 12", "LEVEL: 12", "SEVİYE: 12"},
      {"word:1/3", "word:1/3", "kelime:1/3"},
      {"Buy 5000 coins?", "Buy 5000 coins?", "5000 altın satın alınsın mı?"},  // its part is a text too
      {"Buy p_9?", "Buy p_9?", "p_9 satın alınsın mı?"},                        // a part with no entry stays
      {"1200", "1200", "1200"},
      {"no entry /n here", "no entry\nhere", "no entry\nhere"},
  };
  TestScene ts;
  InterfaceTexts locale;
  for (Language lang : {Language::English, Language::Turkish}) {
    locale.set_language(lang, ts.scene);
    for (const Case& c : cases) {
      std::string out = "untouched";
      const bool changed = locale.drawn(c.held, out);
      const std::string expected = lang == Language::English ? c.english : c.turkish;
      EXPECT_EQ(changed ? out : std::string(c.held), expected) << c.held;
      if (!changed) {
        EXPECT_EQ(out, "untouched") << c.held;
      }
    }
  }
}

TEST(InterfaceTexts, TheTableIsUnambiguousCompleteAndInTheFont) {
  const std::u32string glyphs = eng::FontAtlas::game_glyph_set();
  std::set<std::string> ids, english;
  for (const game::InterfaceText& t : game::interface_text_table()) {
    EXPECT_TRUE(ids.insert(t.id).second) << "two rows with the id " << t.id;
    // Texts are found by their English: two rows with one English could not both be drawn.
    EXPECT_TRUE(english.insert(t.en).second) << "two rows with the English " << t.en;
    // Every language has its form (an empty one does not compile), with the English's "{}".
    for (const auto& row : board::kLanguages) {
      const char* form = t.form(row.id);
      SCOPED_TRACE(std::string(t.id) + " " + std::string(row.code));
      EXPECT_STRNE(form, "");
      EXPECT_EQ(std::string(t.en).find("{}") == std::string::npos, std::string(form).find("{}") == std::string::npos);
      auto decoded = text::decode(form);
      ASSERT_TRUE(decoded);
      for (char32_t c : *decoded) EXPECT_NE(glyphs.find(c), std::u32string::npos) << " U+" << std::hex << int(c);
    }
  }
}

TEST(InterfaceLanguage, TheLanguageButtonsSwitchEveryScreenAtOnce) {
  Game g;
  ASSERT_TRUE(g.active("P_lang"));
  // One text of each screen and panel, shown or not: {object, child, Turkish}.
  struct Spot {
    const char* object;
    const char* child;
    const char* turkish;
  };
  const Spot spots[] = {
      {"P_home", "title", "KELİME HALKASI"},
      {"btn_play", "caption", "OYNA"},
      {"btn_store_label", "", "Mağaza"},
      {"rate_text", "", "Oyunu sevdin mi? Puan ver, 500 altın kazan"},
      {"settings_card", "title", "AYARLAR"},
      {"music_on_caption", "", "AÇIK"},
      {"sounds_off_caption", "", "KAPALI"},
      {"lang_card", "title", "DİL"},
      {"store_card", "title", "ALTIN MAĞAZASI"},
      {"pack_10000", "caption", "10000 altın"},
      {"wheel_card", "title", "ŞANS ÇARKI"},
      {"btn_spin", "caption", "ÇEVİR"},
      {"lev_card", "title", "SEVİYE TAMAMLANDI!"},
      {"btn_next", "caption", "SONRAKİ"},
      {"info_5", "", "Şans çarkı 20. seviyede açılır"},
      {"buy_power_card", "title", "GÜÇ"},
      {"offer_txt", "", "100 altın kazanmak için bir video izle"},
      {"sheet_card", "title", "ÖDEME"},
      {"btn_sheet_cancel", "caption", "Vazgeç"},
      {"ad_rewarded_text", "", "Ödüllü video"},
      {"btn_ad_skip", "caption", "Geç"},
  };
  std::map<std::string, std::string> english;
  for (const Spot& s : spots) english[std::string(s.object) + "/" + s.child] = drawn(g, s.object, s.child);
  ASSERT_EQ(g.run("tap btn_tr"), "ok");  // one frame: the switch is in it
  EXPECT_EQ(g.prefs().get("lang"), 2);
  for (const Spot& s : spots) EXPECT_EQ(drawn(g, s.object, s.child), s.turkish) << s.object << "/" << s.child;
  // The game keeps its own words: the texts it holds have not changed.
  EXPECT_EQ(g.text("rate_text"), "Enjoying the game? Rate it and get 500 coins");

  ASSERT_EQ(g.run("tap btn_en"), "ok");
  for (const Spot& s : spots)
    EXPECT_EQ(drawn(g, s.object, s.child), english[std::string(s.object) + "/" + s.child]) << s.object;
  EXPECT_EQ(drawn(g, "P_home", "title"), "WORD RING");
  // The same on the play screen, whose texts the game sets as it goes.
  ASSERT_EQ(g.run("tap btn_lang_close"), "ok");
  ASSERT_EQ(g.run("tap btn_play"), "ok");
  EXPECT_EQ(drawn(g, "lev_Display"), "LEVEL: 1");
  ASSERT_EQ(g.run("tap btn_home"), "ok");
  ASSERT_EQ(g.run("tap btn_lang"), "ok");
  ASSERT_EQ(g.run("tap btn_tr"), "ok");
  EXPECT_EQ(drawn(g, "lev_Display"), "SEVİYE: 1");
  EXPECT_EQ(drawn(g, "word_Display"), "kelime:0/2");
  EXPECT_EQ(g.state()["level_label"], "LEVEL: 1");
  EXPECT_EQ(g.state()["counter"], "word:0/2");
}

TEST(InterfaceLanguage, ALaunchDrawsTheStoredLanguageFromItsFirstFrame) {
  struct Case {
    int32_t lang;
    const char* title;
  };
  for (Case c : {Case{0, "WORD RING"}, Case{1, "WORD RING"}, Case{2, "KELİME HALKASI"}, Case{7, "WORD RING"}}) {
    Game g;
    g.prefs().set("lang", c.lang);
    ASSERT_TRUE(g.prefs().save());
    g.launch(false);
    EXPECT_EQ(drawn(g, "P_home", "title"), c.title) << c.lang;
  }
  // Turkish from the first frame of the play screen too, with the game's own texts underneath.
  Game g;
  g.prefs().set("lang", 2);
  ASSERT_TRUE(g.prefs().save());
  g.launch(false);
  ASSERT_EQ(g.run("tap btn_play"), "ok");
  EXPECT_EQ(drawn(g, "lev_Display"), "SEVİYE: 1");
  EXPECT_EQ(g.text("lev_Display"), "LEVEL: 1");
}

// Content is what the level gives: its letters, the player's word, its bonus words. Each letter
// of a content text is one of the wheel's (a blank or line break between words aside).
bool is_level_content(const std::string& text, const std::u32string& wheel) {
  auto cps = text::decode(text);
  if (!cps) return false;
  for (char32_t c : *cps)
    if (c != U' ' && c != U'\n' && wheel.find(c) == std::u32string::npos) return false;
  return true;
}

// Every active text that draws words is a row of the table (or a pattern of one) or the level's
// content; `where` names the screen for the message. `wheel` gathers the letters of the wheels
// seen (a finished level's word stays on show after its wheel has gone). Returns how many it
// checked.
int expect_drawn_texts_known(Game& g, const std::string& where, std::u32string& wheel) {
  const InterfaceTexts& locale = texts(g);
  const nlohmann::json state = g.state();
  for (const auto& l : state["letters"]) wheel += text::decode(l.get<std::string>()).value_or(U"");
  int checked = 0;
  each_text(g, [&](const eng::GameObject& o, const eng::Text& t) {
    if (!o.active_in_hierarchy() || !has_words(t.drawn())) return;
    ++checked;
    if (t.interface_text())
      EXPECT_NE(locale.entry_for(t.text()), nullptr) << where << ": " << o.name() << " draws \"" << t.drawn()
                                                     << "\", no row of the text table";
    else
      EXPECT_TRUE(is_level_content(t.text(), wheel)) << where << ": " << o.name() << " draws \"" << t.drawn()
                                                     << "\" as content, not the letters " << text::encode(wheel);
  });
  return checked;
}

TEST(InterfaceLanguage, EveryDrawnTextIsARowOfTheTableOrTheLevelsContent) {
  for (const char* lang : {"1", "2"}) {
    SCOPED_TRACE(std::string("lang ") + lang);
    Game g;
    std::u32string wheel;
    g.run(std::string("pref lang ") + lang);
    g.run("pref lev 25");  // every power and the wheel open
    g.run("pref power_rocket 2");
    g.run("pref power_hint 2");
    g.run("restart");
    g.frames(eng::LocalStore::kInitFrames);
    for (const scene_test::TourStep& st : scene_test::screen_tour()) {
      for (const std::string& c : st.commands) EXPECT_NE(g.run(c).rfind("error", 0), 0u) << st.screen << ": " << c;
      g.run("wait 0.3");
      EXPECT_GT(expect_drawn_texts_known(g, st.screen, wheel), 0) << st.screen;
    }
    g.run("tap btn_ads_box_close");
    g.run("wait 0.5");
    // The power box's reasons, as the powers give them: locked, nothing left to reveal.
    const char* cat = R"({"a":["CAT,0,0"],"d":[],"o":"3,1,CAT"})";
    g.use_levels({cat}, {cat});
    g.run("tap btn_home");
    g.run("tap btn_play");
    g.run("pref power_dice 1");
    g.gui().Use_by_index_power(0);  // the dice take every cell; the level waits for its word
    g.run("wait 0.5");
    g.gui().Use_by_index_power(3);
    EXPECT_EQ(g.state()["power_box"]["text"], "No hidden letters left");
    expect_drawn_texts_known(g, "power box, no hidden letter", wheel);
    g.run("tap btn_power_box_close");
    g.run("wait 0.5");
    ASSERT_EQ(g.run("spell CAT"), "ok");
    g.gui().Use_by_index_power(2);
    EXPECT_EQ(g.state()["power_box"]["text"], "No words left to find");
    expect_drawn_texts_known(g, "power box, no word", wheel);
    g.run("tap btn_power_box_close");
    g.run("wait 3");
    EXPECT_TRUE(g.active("btn_next"));
    expect_drawn_texts_known(g, "level complete", wheel);
    // The texts the game puts in as it goes.
    const InterfaceTexts& locale = texts(g);
    for (const char* runtime : {"Buy 1000 coins?", "LEVEL: 1", "word:0/2", "this Power Need 3 Letters", "Reward earned!"})
      EXPECT_NE(locale.entry_for(runtime), nullptr) << runtime;
    for (int i = 0; i < 4; ++i) EXPECT_NE(locale.entry_for(g.gui().Get_power_info(i)), nullptr) << i;
  }
}

TEST(PowerBox, ALockedPowersTextKeepsItsSlashNAndDrawsALineBreak) {
  Game g;
  g.play();
  ASSERT_EQ(g.run("tap btn_power_3"), "ok");
  EXPECT_EQ(g.state()["power_box"]["text"], "LOCKED /n NEED LEVEL UP 5");
  EXPECT_EQ(g.text("info_txt"), "LOCKED /n NEED LEVEL UP 5");
  EXPECT_EQ(drawn(g, "info_txt"), "LOCKED\nNEED LEVEL UP 5");
}

}  // namespace
