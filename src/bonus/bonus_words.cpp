/*
 * Judges a spelled text against the dictionary of the board's language and, for a new bonus word,
 * records its index, raises the jar and plays the cue. check_bonus_word is the entry point: it
 * takes the level from level_key, the earlier finds from found_on and the verdict from
 * judge_bonus, then hands a new word to count_bonus. A text spelled while its dictionary is still
 * coming goes into held_, and dictionary_arrived sends it through the same check later. The found
 * list lives in the preference store under a slot prefix, with a copy cached for the level last
 * read.
 */
#include "bonus/bonus_words.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>

#include "board/auto_levels.h"
#include "board/read_data.h"
#include "bonus/bonus_rule.h"
#include "economy/move_tiles.h"
#include "flow/gui_manager.h"
#include "flow/pref_keys.h"
#include "flow/stored_values.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "sound/audio_manager.h"

namespace game {

namespace {
// Both overloads build keys under one slot prefix: the fields are "level", "lang" and "n", and the
// list entries are plain numbers from 0, so the two kinds cannot collide.
std::string slot_key(const char* slot, const char* field) { return std::string(slot) + field; }
std::string slot_key(const char* slot, int32_t i) { return std::string(slot) + std::to_string(i); }
}  // namespace

// Returns a borrowed pointer: the component's shared_ptr owns the dictionary, and
// dictionary_arrived may replace it, so don't keep the result across calls. Null covers a missing
// read_Data, an unknown stored language and a dictionary that is not set.
const WordDictionary* bonus_words::dictionary() const {
  const read_Data* data = Read_Data.get(scene());
  if (!data) return nullptr;
  // The language of the board on screen, as its build took it.
  const auto lang = board::language_from_stored(data->lang);
  if (!lang) return nullptr;
  if (const auto* lists = data->object().get<Auto_levels>()) lists->need(*lang);
  return (this->*kDictionaries[static_cast<std::size_t>(*lang)]).get();
}

bool bonus_words::dictionary_arrived(board::Language lang, std::shared_ptr<const WordDictionary> dict) {
  dictionary_of(lang) = std::move(dict);
  // Cleared before the held texts are judged; if `dict` is null, check_bonus_word then rejects
  // them instead of holding them again.
  dict_coming[static_cast<std::size_t>(lang)] = false;
  std::vector<Held> held;
  // The list is swapped out first because the loop, and check_bonus_word inside it, can append to
  // held_.
  held.swap(held_);
  const LevelKey now = level_key();
  const int32_t stored = board::language_row(lang).stored;
  bool judged = false;
  for (Held& h : held) {
    // Only a text of the board still on screen: the words of a board left since are dropped.
    if (h.key.slot != now.slot || h.key.level != now.level || h.key.lang != now.lang || h.key.lang != stored) {
      // A text in another language keeps waiting for its own dictionary; one in this language but
      // from another level or slot is dropped.
      if (h.key.lang != stored) held_.push_back(std::move(h));
      continue;
    }
    check_bonus_word(h.word, h.letters);
    judged = true;
  }
  return judged;
}

// The level is the record plus one, so record 0 gives level 1, and level 0 with a null slot is
// left to mean that there is no board.
bonus_words::LevelKey bonus_words::level_key() const {
  const read_Data* data = Read_Data.get(scene());
  if (!data) return {};
  return {data->playing_daily() ? keys::bonus_daily_slot : keys::bonus_main_slot, data->built_record() + 1, data->lang};
}

// Callers check that dictionary() is not null first: without one the result is empty, and that
// empty list would be cached for the key.
std::vector<int32_t> bonus_words::found_on(const LevelKey& key) const {
  // Slots are compared as pointers, not as text, which works because level_key takes them from the
  // same two constants.
  if (cached_ && cached_key_.slot == key.slot && cached_key_.level == key.level && cached_key_.lang == key.lang)
    return cached_found_;
  const eng::PrefStore& prefs = scene().prefs();
  std::vector<int32_t> found;
  const WordDictionary* dict = dictionary();
  if (dict && key.slot && key.level > 0 && read_stored(prefs, slot_key(key.slot, "level")) == key.level &&
      read_stored(prefs, slot_key(key.slot, "lang")) == key.lang) {
    // The count is checked before anything is read by it: a level cannot hold more bonus words
    // than its dictionary has, and the list stops at the first index that is not stored or names
    // no word of the dictionary (an edited store, or a shorter dictionary shipped since). An
    // index listed twice counts once.
    const int32_t stored_n = read_stored(prefs, slot_key(key.slot, "n"));
    const int32_t n = std::min(stored_n, dict->size());
    std::unordered_set<int32_t> seen;
    for (int32_t i = 0; i < n; ++i) {
      const std::optional<int32_t> index = read_entry(prefs, slot_key(key.slot, i), 0, dict->size() - 1);
      if (!index) break;
      if (seen.insert(*index).second) found.push_back(*index);
    }
    // With n stored as 3 and entries 4, 9, 9 the list is 4, 9: two words against a count of three,
    // which is logged.
    if (static_cast<int32_t>(found.size()) != stored_n)
      log().line(std::string("bonus words: ") + key.slot + "n is " + std::to_string(stored_n) + " but " +
                 std::to_string(found.size()) + " words are stored; the level keeps those");
  }
  cached_key_ = key;
  cached_found_ = found;
  cached_ = true;
  return found;
}

bool bonus_words::check_bonus_word(const std::string& word, const std::vector<eng::Vec3>& letters) {
  eng::Scene& s = scene();
  const WordDictionary* dict = dictionary();
  const read_Data* data = Read_Data.get(s);
  if (!data) return false;
  if (!dict) {
    const auto lang = board::language_from_stored(data->lang);
    // Only a dictionary marked as coming justifies holding the text; a language without one gives
    // false at once, so the text stays an error.
    const bool coming = lang && dict_coming[static_cast<std::size_t>(*lang)];
    if (!coming) return false;
    log().line("bonus: " + word + " waits for the dictionary");
    held_.push_back({word, letters, level_key()});
    // True although nothing is judged yet, so that the caller does not treat the waiting text as
    // an error.
    return true;
  }
  const LevelKey key = level_key();
  // found_on is called here for its effect on cached_found_, which judge_bonus then reads by
  // reference without a copy.
  if (!cached_ || cached_key_.slot != key.slot || cached_key_.level != key.level || cached_key_.lang != key.lang)
    found_on(key);
  const BonusJudgement j = judge_bonus(*dict, word, data->level_words, data->_list_letter, cached_found_);
  Audio_Manager* audio = s.component<Audio_Manager>(gui);  // a scene without sound plays silently
  if (j.verdict == BonusVerdict::kNotBonus) return false;
  if (j.verdict == BonusVerdict::kAlreadyFound) {
    log().line("BONUS again " + word);
    if (audio) audio->bonus_again();
    return true;
  }
  log().line("BONUS " + word);
  if (audio) audio->bonus_word();
  // Counting comes before show_jar, which reads the jar back from the store.
  count_bonus(key, j.index);
  fly_to_jar(letters);
  show_jar();
  return true;
}

void bonus_words::count_bonus(const LevelKey& key, int32_t index) {
  eng::PrefStore& prefs = scene().prefs();
  // Read before the level and language marks are rewritten: once they name this level, a cache
  // miss would take the former level's entries for this one's.
  std::vector<int32_t> found = found_on(key);
  if (read_stored(prefs, slot_key(key.slot, "level")) != key.level || read_stored(prefs, slot_key(key.slot, "lang")) != key.lang) {
    prefs.set(slot_key(key.slot, "level"), key.level);
    prefs.set(slot_key(key.slot, "lang"), key.lang);
  }
  // The list is append-only: with two words found, the index goes to entry 2 and n becomes 3. On a
  // new level it goes to entry 0 with n at 1, which hides whatever entries the former level left
  // beyond it.
  prefs.set(slot_key(key.slot, static_cast<int32_t>(found.size())), index);
  found.push_back(index);
  prefs.set(slot_key(key.slot, "n"), static_cast<int32_t>(found.size()));
  // found_on has already set cached_key_ to this key, so only the list needs replacing.
  cached_found_ = found;

  const int32_t filled = jar() + 1;
  auto* wallet = scene().component<GUI_Manager>(gui);
  // A jar at 9 becomes 10, pays 25 coins and restarts at 0. Without a wallet nothing is paid and
  // the raised count is stored instead.
  if (filled >= kJarSize && wallet) {
    prefs.set(keys::bonus_jar, 0);
    log().line("bonus jar full: " + std::to_string(kJarCoins) + " coins");
    wallet->add_coins(kJarCoins);  // its save takes the word and the emptied jar along
    wallet->Update_Display_coins();
    return;
  }
  prefs.set(keys::bonus_jar, filled);
  prefs.save();
}

void bonus_words::fly_to_jar(const std::vector<eng::Vec3>& letters) {
  eng::Scene& s = scene();
  if (!s.get(effect) || !s.get(btn_bonus)) return;
  // One spark starts at each letter's position and heads for the jar button.
  for (const eng::Vec3& at : letters) {
    eng::ObjectId spark = s.instantiate(effect, {}, at, eng::Quat::identity());
    if (auto* mover = s.component<move_tiles>(spark)) mover->active_move(btn_bonus);
  }
}

int32_t bonus_words::jar() const { return read_stored(scene().prefs(), keys::bonus_jar); }

std::vector<std::string> bonus_words::found_words() const {
  std::vector<std::string> words;
  const WordDictionary* dict = dictionary();
  if (!dict) return words;
  // The indices were bounded by the dictionary's size when read or came from a look-up in it, as
  // word() requires.
  for (int32_t index : found_on(level_key())) words.emplace_back(dict->word(index));
  return words;
}

void bonus_words::show_jar() {
  if (eng::Text* t = jar_count.get(scene())) t->set_text(std::to_string(jar()));
}

void bonus_words::Show_P_bonus(bool b) {
  eng::Scene& s = scene();
  eng::GameObject* panel = s.get(P_bonus);
  if (!panel) return;
  // The list is filled before the panel becomes active, and only on opening; closing leaves it as
  // it was.
  if (b)
    if (bonus_pages* list = bonus_list.get(s)) list->show(found_words());
  panel->set_active(b);
  if (auto* audio = s.component<Audio_Manager>(gui)) audio->Play_Box_FX(b);
}

eng::OpTable bonus_words::ops() const {
  static const eng::OpEntry t[] = {
      eng::op<&bonus_words::Show_P_bonus>("Show_P_bonus"),
      eng::op<&bonus_words::show_jar>("show_jar"),
  };
  return t;
}

void bonus_words::remap_refs(const eng::RefRemap& remap) {
  // Each ObjectId the component holds, including those inside Ref fields, has to be listed here;
  // one left out would keep its old id after a remap.
  for (eng::ObjectId* id : {&gui, &btn_bonus, &P_bonus, &effect, &jar_count.id, &bonus_list.id, &Read_Data.id})
    *id = remap(*id);
}

}  // namespace game
