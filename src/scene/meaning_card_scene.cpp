// The meaning card P_meaning over the level (built after the boxes, so it draws over the bonus
// panel it can be opened from), its component on "GUI", and the board cells' way to it.
#include "board/animation_cell.h"
#include "meaning/meaning_card.h"
#include "meaning/meaning_shelf.h"
#include "platform/scene/scene.h"
#include "platform/services/file_fetcher.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scene/game_options.h"
#include "scene/scene_parts.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"

namespace game {

namespace {
namespace mc = theme::meaning;
}  // namespace

MeaningCard build_meaning_card(const BuildContext& c) {
  eng::Scene& s = c.scene;
  MeaningCard m;
  // Any tap on the panel, on the card or outside it, closes the card.
  eng::GameObject& panel = ui::backdrop_panel(s, c.canvas, "P_meaning");
  panel.add<eng::Button>().bind(c.gui, "close_meaning");
  eng::GameObject& card = ui::card(s, panel.id(), "card_meaning", {0, 0}, mc::kCard, "", false);
  m.word = ui::as_content(ui::text(s, card.id(), "meaning_word", {0, mc::kWordY}, mc::kWordSize, "",
                                   theme::kHeadingFont, theme::kCardText))
               .id();
  m.pos = ui::text(s, card.id(), "meaning_pos", {0, mc::kPosY}, mc::kPosSize, "", mc::kPosFont, mc::kPosColor).id();
  eng::GameObject& senses = ui::as_content(
      ui::text(s, card.id(), "meaning_senses", {0, mc::kSensesY}, mc::kSensesSize, "", mc::kSensesFont, theme::kCardText));
  senses.get<eng::Text>()->set_align(eng::Text::Align::Left);
  senses.get<eng::Text>()->set_bold(false);
  m.senses = senses.id();
  m.source = ui::text(s, card.id(), "meaning_source", {0, mc::kSourceY}, mc::kSourceSize, "", mc::kSourceFont,
                      mc::kSourceColor)
                 .id();
  panel.set_active(false);
  m.P_meaning = panel.id();
  return m;
}

void wire_meaning_card(eng::Scene& s, const MeaningCard& m, eng::ObjectId gui, eng::ObjectId main_camera,
                       eng::ObjectId cell_template, const GameOptions& options) {
  auto& card = s.get(gui)->add<meaning_card>();
  card.Read_Data = {main_camera};
  card.P_meaning = m.P_meaning;
  card.word_text = {m.word};
  card.pos_text = {m.pos};
  card.senses_text = {m.senses};
  card.source_text = {m.source};
  card.no_meaning_text = "No meaning found";
  card.loading_text = "Loading…";
  card.source_format = "Source: {}";
  card.shelf = options.meanings ? options.meanings
                                : std::make_shared<MeaningShelf>(std::make_shared<eng::FolderFetcher>(options.assets_dir),
                                                                 "levels/", s.log());
  if (auto* spin = s.component<animation_cell>(cell_template)) spin->meaning_card = gui;
}

}  // namespace game
