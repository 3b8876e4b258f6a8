// The meaning card's texts fit it: every sense of both shipped files takes one or two lines at the
// card's width and three of them fit its senses box (laid out with the game's font as the
// renderer does), and the card with its texts stays on the screen at 360x640, 390x844 and
// 844x390 in English and Turkish.
#include <algorithm>

#include "meaning/meaning_book.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "platform/render/font_atlas.h"
#include "platform/render/text_layout.h"
#include "platform/text/utf8.h"
#include "scene/game_fixture.h"
#include "scene/theme.h"

namespace {

using scene_test::Game;
namespace mc = theme::meaning;

const eng::FontAtlas& game_font() {
  static eng::FontAtlas font;
  static bool baked = [] {
    eng::Log log;
    if (!font.load_file(eng::FontAtlas::kDefaultFont, log)) return false;
    font.bake(eng::FontAtlas::game_glyph_set());
    return true;
  }();
  EXPECT_TRUE(baked) << "no font at " << eng::FontAtlas::kDefaultFont;
  return font;
}

std::shared_ptr<const game::MeaningBook> shipped_book(const std::string& code) {
  eng::DataFolder assets(WORDGAME_TEST_ASSETS);
  auto text = assets.read_text("/levels/meanings-" + code + ".txt");
  EXPECT_TRUE(text.has_value()) << code;
  return game::MeaningBook::parse(text.value_or(""));
}

float lines_of(const eng::TextBlock& b, float font) { return b.extent.y / (1.2f * font); }

TEST(MeaningFit, EverySenseOfTheShippedFilesTakesAtMostTwoLinesAndThreeFitTheBox) {
  const eng::FontAtlas& font = game_font();
  ASSERT_TRUE(font.loaded());
  eng::TextBlock block;
  for (const char* code : {"en", "tr"}) {
    auto book = shipped_book(code);
    ASSERT_GT(book->size(), 10000u) << code;
    std::size_t checked = 0;
    for (std::size_t i = 0; i < book->size(); ++i) {
      auto m = book->find(book->word_at(i));
      if (!m || m->headword != book->word_at(i)) continue;  // a form shows its headword's senses
      std::string all;
      for (std::size_t k = 0; k < m->sense_count; ++k) {
        const std::string line = std::to_string(k + 1) + ". " + std::string(m->senses[k]);
        eng::layout_text(font, line, mc::kSensesFont, eng::Text::Align::Left, mc::kSensesSize, block);
        EXPECT_LE(lines_of(block, mc::kSensesFont), 2.01f) << code << " " << book->word_at(i) << ": " << line;
        all += (k ? "\n" : "") + line;
      }
      eng::layout_text(font, all, mc::kSensesFont, eng::Text::Align::Left, mc::kSensesSize, block);
      // At the card's own font size: nothing had to shrink to fit.
      EXPECT_EQ(block.size, mc::kSensesFont) << code << " " << book->word_at(i);
      EXPECT_LE(block.extent.y, mc::kSensesSize.y) << code << " " << book->word_at(i);
      EXPECT_LE(block.extent.x, mc::kSensesSize.x + 0.5f) << code << " " << book->word_at(i);
      ++checked;
    }
    EXPECT_GT(checked, 10000u) << code;
  }
}

struct ScreenBox {
  float x0, y0, x1, y1;
  bool inside(const ScreenBox& o, float slack = 0.5f) const {
    return x0 >= o.x0 - slack && y0 >= o.y0 - slack && x1 <= o.x1 + slack && y1 <= o.y1 + slack;
  }
};

// Where an object's UI rectangle lands on the screen, in pixels.
ScreenBox on_screen(Game& g, const std::string& name) {
  eng::GameObject* o = g.find(name);
  EXPECT_NE(o, nullptr) << name;
  if (!o) return {0, 0, 0, 0};
  ScreenBox b{1e9f, 1e9f, -1e9f, -1e9f};
  const eng::Vec2 half = o->size() * 0.5f;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      const eng::Vec2 p = g.scene().camera().world_to_screen(o->world_matrix().transform_point({sx * half.x, sy * half.y, 0}));
      b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    }
  return b;
}

TEST(MeaningFit, TheCardAndItsTextsStayOnTheScreenAtThreeSizesInBothLanguages) {
  struct Lang {
    int lang;
    const char* word;  // three senses, the longest words of the card's lines
    const char* level;
  };
  const Lang langs[] = {
      {1, "RUN", R"({"a":["RUN,0,1","UR,0,0"],"d":[],"o":"3,2,RUN"})"},
      {2, "GELDİ", R"({"a":["GELDİ,0,1","EG,0,0"],"d":[],"o":"5,2,GELDİ"})"},
  };
  const eng::Vec2 sizes[] = {{360, 640}, {390, 844}, {844, 390}};
  Game g;
  for (const Lang& l : langs) {
    g.run("pref lang " + std::to_string(l.lang));
    g.run("restart");
    if (l.lang == 1)
      g.use_levels({l.level});
    else
      g.use_levels({}, {l.level});
    g.play();
    ASSERT_EQ(g.run(std::string("spell ") + l.word), "ok");
    g.run("wait 1.5");
    for (eng::Vec2 size : sizes) {
      g.host->set_screen_size(size);
      ASSERT_EQ(g.run("tap 0_1"), "ok");
      g.run("wait 0.5");  // past the pop-in
      ASSERT_EQ(g.state()["meaning"]["word"], l.word);
      EXPECT_EQ(g.state()["meaning"]["senses"].size(), 3u);
      const ScreenBox screen{0, 0, size.x, size.y};
      const ScreenBox card = on_screen(g, "card_meaning");
      const std::string at = std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) + " " + l.word;
      EXPECT_TRUE(card.inside(screen)) << at << ": the card leaves the screen";
      for (const char* text : {"meaning_word", "meaning_pos", "meaning_senses", "meaning_source"})
        EXPECT_TRUE(on_screen(g, text).inside(card)) << at << ": " << text << " leaves the card";
      ASSERT_EQ(g.run("tap P_meaning"), "ok");
      ASSERT_TRUE(g.state()["meaning"].is_null());
    }
  }
}

}  // namespace
