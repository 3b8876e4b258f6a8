#pragma once
// The bonus jar, on "Game_Manager" beside the word-entry controller: judges a spelled text that
// is not a remaining level word against the dictionary of the level's language, counts a new
// bonus word into the jar (its letters fly there), pays the jar at 10, and shows the jar's count
// and the panel P_bonus with the bonus words found on this level.
//
// What it stores (keys in flow/pref_keys.h) changes in one save with the word that changed it:
// the word's dictionary index, the found count and the jar, and at 10 the coins as well, so a
// kill at any moment neither loses a word nor pays twice.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/language_table.h"
#include "bonus/bonus_pages.h"
#include "bonus/word_dictionary.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace game {

class read_Data;

class bonus_words : public eng::ComponentOf<bonus_words> {
 public:
  static constexpr int32_t kJarSize = 10;    // bonus words that fill the jar
  static constexpr int32_t kJarCoins = 25;   // what a full jar pays

  // By language (null: no bonus words in it), and in the language table's order.
  std::shared_ptr<const WordDictionary> dict_en, dict_tr, dict_de, dict_es, dict_fr;
  static constexpr std::shared_ptr<const WordDictionary> bonus_words::*kDictionaries[] = {
      &bonus_words::dict_en, &bonus_words::dict_tr, &bonus_words::dict_de, &bonus_words::dict_es,
      &bonus_words::dict_fr};
  static_assert(std::size(kDictionaries) == board::kLanguageCount, "a language row without its dictionary");
  std::shared_ptr<const WordDictionary>& dictionary_of(board::Language lang) {
    return this->*kDictionaries[static_cast<std::size_t>(lang)];
  }
  // The languages whose dictionary is on its way (the page fetches it after the first frame):
  // a text spelled meanwhile is held and judged when it arrives.
  std::array<bool, board::kLanguageCount> dict_coming{};
  eng::Ref<read_Data> Read_Data;          // the level: its words, wheel letters and language
  eng::ObjectId gui;                      // carries GUI_Manager (the wallet) and Audio_Manager
  eng::ObjectId btn_bonus;                // the jar; the letters of a bonus word fly to it
  eng::Ref<eng::Text> jar_count;          // the jar's count
  eng::ObjectId P_bonus;                  // the panel listing this level's bonus words
  eng::Ref<bonus_pages> bonus_list;       // the panel's list, a page at a time
  eng::ObjectId effect;                   // spark template (carries move_tiles)

  /// The word check's step after a text was found not to be a remaining level word: true when
  /// it was a bonus word or one found already (cue, jar, sparks from `letters`), false when it
  /// stays an error.
  bool check_bonus_word(const std::string& word, const std::vector<eng::Vec3>& letters);

  /// Bonus words in the jar now.
  int32_t jar() const;
  /// The bonus words found on the level on the board, in the order found.
  std::vector<std::string> found_words() const;
  /// The dictionary of the level's language (null when it has none).
  const WordDictionary* dictionary() const;
  /// Takes the dictionary of `lang` that has just arrived and judges the texts spelled on this
  /// board while it was on its way; true when there were any.
  bool dictionary_arrived(board::Language lang, std::shared_ptr<const WordDictionary> dict);

  /// Opens (true) or closes the panel P_bonus; opening fills its list.
  void Show_P_bonus(bool b);
  /// Writes the jar's count.
  void show_jar();

  void start() override { show_jar(); }
  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override;

 private:
  /// Which slot and level the board is: the slot's prefix, the record + 1 and the language.
  struct LevelKey {
    const char* slot = nullptr;
    int32_t level = 0;
    int32_t lang = 0;
  };
  LevelKey level_key() const;
  /// The dictionary indices found on `key`'s level (empty when the slot holds another level).
  std::vector<int32_t> found_on(const LevelKey& key) const;
  /// Counts a new bonus word: slot, jar and (at 10) the coins, in one save.
  void count_bonus(const LevelKey& key, int32_t index);
  void fly_to_jar(const std::vector<eng::Vec3>& letters);

  // The found list of the level last judged, so a release reads no store (refreshed when the
  // board's level changes or a word is counted).
  mutable LevelKey cached_key_;
  mutable std::vector<int32_t> cached_found_;
  mutable bool cached_ = false;

  // Texts spelled while the level's dictionary was on its way, with their board and letters.
  struct Held {
    std::string word;
    std::vector<eng::Vec3> letters;
    LevelKey key;
  };
  std::vector<Held> held_;
};

}  // namespace game
