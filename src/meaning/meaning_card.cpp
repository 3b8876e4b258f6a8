/*
 * Shows the meaning of a word already found on the board. A tapped cell goes through found_word_at
 * to a word, show_meaning stores that word and the level's language, and fill looks them up and
 * writes the card's texts. While the shelf still reports the book as loading, update calls fill
 * again on each frame the card is open. Closing clears the stored word and results.
 */
#include "meaning/meaning_card.h"

#include <algorithm>

#include "board/lev_word.h"
#include "board/read_data.h"
#include "platform/input/key_input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/text/utf8.h"

namespace game {

// The joined names list the cells word after word, in the order of level_words, so each word owns
// the next run of its length. With ',' as separator, ",a,b,c" and words of 2 and 1 letters give
// the first word a and b, the second c.
std::string found_word_at(const std::vector<std::string>& level_words, const std::string& joined_positions,
                          const std::vector<std::string>& remaining, const std::string& cell, char sep) {
  const std::vector<std::string> cells = board::split_plain(joined_positions, sep);
  std::size_t next = 1;  // cells[0] is the empty name before the first separator
  for (const std::string& word : level_words) {
    const std::size_t n = text::length(word).value_or(0);
    // Too few cells left for this word: stopping here keeps the search below from running past the
    // end of the list.
    if (next + n > cells.size()) break;
    const auto begin = cells.begin() + static_cast<std::ptrdiff_t>(next);
    const bool here = std::find(begin, begin + static_cast<std::ptrdiff_t>(n), cell) != begin + static_cast<std::ptrdiff_t>(n);
    next += n;
    // A cell where two words cross is in both runs. If the first word is still to be found, the
    // loop goes on and can return the second; when both are found, the earlier in level order
    // wins.
    if (here && std::find(remaining.begin(), remaining.end(), word) == remaining.end()) return word;
  }
  return {};
}

void meaning_card::cell_tapped(const std::string& cell) {
  const read_Data* data = Read_Data.get(scene());
  if (!data) return;
  std::string word = found_word_at(data->level_words, data->cell_position, data->word_list, cell,
                                   static_cast<char>(data->posSeperator));
  if (!word.empty()) show_meaning(word);
}

void meaning_card::show_meaning(const std::string& word) {
  eng::Scene& s = scene();
  eng::GameObject* panel = s.get(P_meaning);
  if (!panel || word.empty()) return;
  const read_Data* data = Read_Data.get(s);
  // Stored before fill, which reads both, and kept so that update can repeat the look-up. Without
  // level data the language falls back to 1, English.
  word_ = word;
  lang_ = data ? data->lang : 1;
  fill();
  panel->set_active(true);
}

void meaning_card::close_meaning() {
  if (eng::GameObject* panel = scene().get(P_meaning)) panel->set_active(false);
  word_.clear();
  pos_.clear();
  senses_.clear();
  loading_ = false;
}

bool meaning_card::is_open() const {
  const eng::GameObject* panel = scene().get(P_meaning);
  return panel && panel->active_self();
}

// Rewrites every text on each call, so nothing from an earlier word or from the loading state
// stays on the card. A missing shelf counts as a missing book and shows the no-meaning text.
void meaning_card::fill() {
  eng::Scene& s = scene();
  std::shared_ptr<const MeaningBook> book;
  const MeaningShelf::Status status = shelf ? shelf->book(lang_, book) : MeaningShelf::Status::Missing;
  loading_ = status == MeaningShelf::Status::Loading;
  const std::optional<Meaning> m = book ? book->find(word_) : std::nullopt;
  pos_ = m ? std::string(part_of_speech_name(m->pos)) : "";
  senses_.clear();
  std::string list;
  if (m)
    for (std::size_t i = 0; i < m->sense_count; ++i) {
      // Copied out of the book, since the views in m are valid only while the book lives and this
      // function holds it just until it returns.
      senses_.emplace_back(m->senses[i]);
      list += (i ? "\n" : "") + std::to_string(i + 1) + ". " + senses_.back();
    }
  std::string title = word_;
  // Only a form has another headword, so the title reads like "CATS → CAT" for it and is the plain
  // word otherwise.
  if (m && m->headword != word_) title += " → " + std::string(m->headword);
  if (eng::Text* t = word_text.get(s)) t->set_text(title);
  if (eng::Text* t = pos_text.get(s)) t->set_text(loading_ ? loading_text : m ? pos_ : no_meaning_text);
  if (eng::Text* t = senses_text.get(s)) t->set_text(list);
  std::string source = book ? std::string(book->source()) : "";
  if (eng::Text* t = source_text.get(s)) {
    std::string line = source_format;
    if (std::size_t at = line.find("{}"); at != std::string::npos) line.replace(at, 2, source);
    t->set_text(source.empty() ? "" : line);
  }
}

void meaning_card::update() {
  if (!is_open()) return;
  if (scene().keys().went_down(eng::Key::Back)) {
    close_meaning();
    return;
  }
  if (loading_) fill();  // the page's fetch may have brought the book since the last frame
}

eng::OpTable meaning_card::ops() const {
  static const eng::OpEntry t[] = {
      eng::op<&meaning_card::show_meaning>("show_meaning"),
      eng::op<&meaning_card::close_meaning>("close_meaning"),
  };
  return t;
}

void meaning_card::remap_refs(const eng::RefRemap& remap) {
  for (eng::ObjectId* id : {&P_meaning, &Read_Data.id, &word_text.id, &pos_text.id, &senses_text.id, &source_text.id})
    *id = remap(*id);
}

}  // namespace game
