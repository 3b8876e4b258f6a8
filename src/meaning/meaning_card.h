#pragma once
// The meaning card, on "GUI": a tap on a cell of a found word (outside a fire flight) or on a word
// of the bonus panel opens the card P_meaning over the level with the word, its part of speech,
// up to three senses and the source; a word without one says "No meaning found". The card's
// panel covers the screen, so the level behind it takes no tap while it is open; any tap on it
// (the card itself or outside it) or Back closes it. The book is read on the first card; while
// the page is still fetching it the card says "Loading…" and fills itself in when it arrives.
#include <memory>
#include <string>
#include <vector>

#include "board/cell_meaning.h"
#include "meaning/meaning_book.h"
#include "meaning/meaning_shelf.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace game {

class read_Data;

class meaning_card : public eng::ComponentOf<meaning_card, cell_meaning> {
 public:
  eng::Ref<read_Data> Read_Data;          // the board: its words, their cells, those still to find
  eng::ObjectId P_meaning;                // the panel over the level; a tap on it closes the card
  eng::Ref<eng::Text> word_text, pos_text, senses_text, source_text;  // the card's texts (scene)
  std::string no_meaning_text;            // the senses' text for a word without one (scene)
  std::string loading_text;               // the senses' text while the book is fetched (scene)
  std::string source_format;              // "Source: {}" (scene)
  std::shared_ptr<MeaningShelf> shelf;    // the books; null: no meanings at all

  /// The found word whose cells include `cell` (the first of two found words that cross there);
  /// nothing for a cell of words not found yet.
  void cell_tapped(const std::string& cell) override;
  /// Opens the card for `word` (upper case, in the level's language).
  void show_meaning(const std::string& word);
  /// Closes the card (op "close_meaning", the panel's button).
  void close_meaning();

  bool is_open() const;
  /// What the card shows: the word, the part of speech's English name ("" without a meaning),
  /// the senses (empty without a meaning or while loading), whether it waits for its book.
  const std::string& shown_word() const { return word_; }
  const std::string& shown_pos() const { return pos_; }
  const std::vector<std::string>& shown_senses() const { return senses_; }
  bool loading() const { return loading_; }

  /// Back, and the fill-in of a card waiting for its book (a flag test while the card is shut).
  void update() override;
  bool wants_update() const override { return true; }
  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override;

 private:
  /// Looks the word up (or waits for the book) and writes the card's texts.
  void fill();

  std::string word_, pos_;
  std::vector<std::string> senses_;
  int32_t lang_ = 1;  // the language of the word shown
  bool loading_ = false;
};

/// The found word of the board whose cells include `cell`, or "" (a rule without a scene: the
/// board's words in build order, their position strings joined, the words still to find).
std::string found_word_at(const std::vector<std::string>& level_words, const std::string& joined_positions,
                          const std::vector<std::string>& remaining, const std::string& cell, char sep);

}  // namespace game
